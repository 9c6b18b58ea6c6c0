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
  dosu::Form1 form(dosu::FindDataWorkbook(dosu::ProgramFolder()).path);
  dosu::ShowMaximizedWindow(form);
  return QApplication::exec();
}
