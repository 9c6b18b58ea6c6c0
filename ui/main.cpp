#include <QApplication>

#include "platform/program_folder.h"
#include "platform/workbook_place.h"
#include "ui/app_settings.h"
#include "ui/form1.h"
#include "ui/japanese_font.h"
#include "ui/japanese_texts.h"
#include "ui/window_placement.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  dosu::InstallApplicationNames(app);
  // Fonts made before this would miss the substitution, so it comes before any widget.
  dosu::InstallJapaneseFontSubstitution();
  dosu::InstallJapaneseQtTexts(app);
  const dosu::WorkbookPlace place = dosu::FindDataWorkbook(dosu::ProgramFolder());
  // Found nowhere, a load names every place looked in rather than just the first.
  dosu::Form1 form(place.path,
                   place.found ? std::u16string() : dosu::MissingWorkbookMessage(place.searched));
  dosu::ShowMaximizedWindow(form);
  // A workbook named on the command line replaces the one beside the program for this run.
  if (argc > 1) form.OpenWorkbookFile(std::filesystem::path(argv[1]));
  return QApplication::exec();
}
