#include <QApplication>

#include "ui/form1.h"
#include "ui/japanese_font.h"
#include "ui/window_placement.h"
#include "workbook/load_sheet.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Fonts made before this would miss the substitution, so it comes before any widget.
  dosu::InstallJapaneseFontSubstitution();
  dosu::Form1 form(dosu::DataWorkbookPath());
  dosu::ShowMaximizedWindow(form);
  // A workbook named on the command line replaces the one beside the program for this run.
  if (argc > 1) form.OpenWorkbookFile(std::filesystem::path(argv[1]));
  return QApplication::exec();
}
