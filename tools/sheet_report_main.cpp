// Shows what the load command would read from one sheet of a workbook:
//   dosu-inspect [--json] WORKBOOK SHEET
// On a failure the reader's message goes to stderr and the exit status is 1; bad usage gives 2.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "core/series_store.h"
#include "core/utf.h"
#include "tools/sheet_report.h"
#include "workbook/load_sheet.h"

namespace {

int Usage() {
  std::fputs(
      "usage: dosu-inspect [--json] WORKBOOK SHEET\n"
      "使い方: dosu-inspect [--json] ブックのファイル シート名\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool json = false;
  int first = 1;
  if (argc > 1 && std::string_view(argv[1]) == "--json") {
    json = true;
    first = 2;
  }
  if (argc - first != 2) return Usage();
  const std::string_view workbookArg = argv[first];
  const std::string_view sheetArg = argv[first + 1];
  if (workbookArg.empty() || workbookArg.starts_with("--") || sheetArg.empty()) return Usage();

  const std::filesystem::path workbook(workbookArg);
  const std::u16string sheet = dosu::Utf8ToUtf16(sheetArg);
  // A fresh store each run, so that nothing but this sheet shows in the report.
  auto store = std::make_unique<dosu::SeriesStore>();
  if (const auto error = dosu::LoadSheet(workbook, sheet, *store)) {
    std::fprintf(stderr, "%s\n", dosu::Utf16ToUtf8(error->message).c_str());
    return 1;
  }
  const std::string report =
      json ? dosu::JsonReport(*store) : dosu::PlainReport(*store, workbook, sheet);
  std::fwrite(report.data(), 1, report.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
