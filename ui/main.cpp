#include <QApplication>

#include "platform/program_folder.h"
#include "platform/workbook_place.h"
#include "ui/form1.h"
#include "ui/japanese_font.h"
#include "ui/window_placement.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Fonts made before this would miss the substitution, so it comes before any widget.
  dosu::InstallJapaneseFontSubstitution();
  const dosu::WorkbookPlace place = dosu::FindDataWorkbook(dosu::ProgramFolder());
  // Found nowhere, a load names every place looked in rather than just the first.
  dosu::Form1 form(place.path,
                   place.found ? std::u16string() : dosu::MissingWorkbookMessage(place.searched));
  dosu::ShowMaximizedWindow(form);
  return QApplication::exec();
}
