// Shows what the load command would read from one sheet of a workbook, or draws its chart:
//   dosu-inspect [--json] WORKBOOK SHEET
//   dosu-inspect --chart OUT.png|OUT.svg|OUT.pdf [--relative] [--start S] [--width W] [--mono]
//                WORKBOOK SHEET
// On a failure the reader's message goes to stderr and the exit status is 1; bad usage gives 2.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lesson.h"
#include "core/utf.h"
#include "tools/chart_render.h"
#include "tools/sheet_report.h"

namespace {

int Usage() {
  std::fputs(
      "usage: dosu-inspect [--json] WORKBOOK SHEET\n"
      "       dosu-inspect --chart OUT.png|OUT.svg|OUT.pdf [--relative] [--start S] [--width W]"
      " [--mono] WORKBOOK SHEET\n"
      "使い方: dosu-inspect [--json] ブックのファイル シート名\n"
      "        dosu-inspect --chart 出力.png|出力.svg|出力.pdf [--relative] [--start 最初の値]"
      " [--width 階級の幅] [--mono] ブックのファイル シート名\n",
      stderr);
  return 2;
}

struct Arguments {
  bool json = false;
  std::optional<std::string> chart;
  bool relative = false;
  bool mono = false;
  std::optional<std::string> start;
  std::optional<std::string> width;
  std::vector<std::string_view> positional;
};

// Options come before the workbook and the sheet; a value may be negative, as a class start
// can be.
std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (!args.positional.empty()) {
      args.positional.push_back(arg);
    } else if (arg == "--json") {
      args.json = true;
    } else if (arg == "--relative") {
      args.relative = true;
    } else if (arg == "--mono") {
      args.mono = true;
    } else if (arg == "--chart" && hasValue) {
      args.chart = argv[++i];
    } else if (arg == "--start" && hasValue) {
      args.start = argv[++i];
    } else if (arg == "--width" && hasValue) {
      args.width = argv[++i];
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      args.positional.push_back(arg);
    }
  }
  if (args.positional.size() != 2 || args.positional[0].empty() || args.positional[1].empty()) {
    return std::nullopt;
  }
  const bool isChartOnly = args.relative || args.mono || args.start || args.width;
  if (args.chart ? args.json : isChartOnly) return std::nullopt;
  return args;
}

int Report(const Arguments& args) {
  const std::filesystem::path workbook(args.positional[0]);
  const std::u16string sheet = dosu::Utf8ToUtf16(args.positional[1]);
  // The same lesson as the window's, fresh each run, so that nothing but this sheet shows.
  dosu::Lesson lesson(workbook);
  lesson.ChooseSheet(sheet);
  const dosu::LessonOutcome load = lesson.Load();
  if (!load.message.empty()) {
    std::fprintf(stderr, "%s\n", dosu::Utf16ToUtf8(load.message).c_str());
    return 1;
  }
  std::string report;
  if (args.json) {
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

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> args = Parse(argc, argv);
  if (!args) return Usage();
  if (!args->chart) return Report(*args);
  if (!dosu::IsChartOutputName(*args->chart)) {
    std::fputs("出力ファイルの名前は .png、.svg、.pdf のどれかで終わらせてください。\n", stderr);
    return Usage();
  }
  dosu::ChartRequest request;
  request.output = *args->chart;
  request.workbook = std::filesystem::path(args->positional[0]);
  request.sheet = dosu::Utf8ToUtf16(args->positional[1]);
  if (args->start) request.start = dosu::Utf8ToUtf16(*args->start);
  if (args->width) request.width = dosu::Utf8ToUtf16(*args->width);
  request.mode = args->relative ? dosu::FrequencyMode::Relative : dosu::FrequencyMode::Absolute;
  request.isMonochrome = args->mono;
  return dosu::RenderChartFile(request, argc, argv);
}
