// Shows what the load command would read from one sheet of a workbook:
//   dosu-inspect [--json] WORKBOOK SHEET
// On a failure the reader's message goes to stderr and the exit status is 1; bad usage gives 2.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/lesson.h"
#include "core/utf.h"
#include "tools/sheet_report.h"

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
  // The same lesson as the window's, fresh each run, so that nothing but this sheet shows.
  dosu::Lesson lesson(workbook);
  lesson.ChooseSheet(sheet);
  const dosu::LessonOutcome load = lesson.Load();
  if (!load.message.empty()) {
    std::fprintf(stderr, "%s\n", dosu::Utf16ToUtf8(load.message).c_str());
    return 1;
  }
  std::string report;
  if (json) {
    report = dosu::JsonReport(lesson.store());
  } else {
    report = dosu::PlainReport(lesson.store(), workbook, sheet);
    if (dosu::HasPresentSeries(lesson.store())) {
      const dosu::LessonOutcome draw = lesson.Draw(
          load.text1.value_or(u""), load.text2.value_or(u""), dosu::FrequencyMode::Absolute);
      report += dosu::DrawCheckReport(lesson, load, draw);
    }
  }
  std::fwrite(report.data(), 1, report.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
