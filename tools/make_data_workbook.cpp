// Builds the data workbook from the sheet files of data/:
//   dosu-make-workbook OUTPUT.xlsx SHEETFILE...
// The sheets appear in the order of the files; the first one is the active sheet.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/path_text.h"
#include "tools/sheet_file.h"
#include "tools/workbook_writer.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs(
        "usage: dosu-make-workbook OUTPUT.xlsx SHEETFILE...\n"
        "使い方: dosu-make-workbook 作るブック シートのファイル...\n",
        stderr);
    return 2;
  }
  std::vector<dosu::SheetData> sheets;
  for (int i = 2; i < argc; ++i) {
    auto result = dosu::ReadSheetFile(dosu::PathFromUtf8(argv[i]));
    if (!result.ok()) {
      std::fprintf(stderr, "%s\n", result.error().message.c_str());
      return 1;
    }
    sheets.push_back(std::move(result.value()));
  }
  if (const auto written = dosu::WriteDataWorkbook(dosu::PathFromUtf8(argv[1]), sheets);
      !written.ok()) {
    std::fprintf(stderr, "%s\n", written.error().c_str());
    return 1;
  }
  return 0;
}
