// Shows what the load command would read from one sheet of a workbook, the 度数分布表 that the
// window would show after a draw, or draws its chart into a file:
//   dosu-inspect [--json] WORKBOOK SHEET
//   dosu-inspect --table [--relative-decimals 2|3] [--start S] [--width W] [--json] WORKBOOK SHEET
//   dosu-inspect --chart OUT.png|OUT.svg|OUT.pdf [--relative] [--start S] [--width W] [--mono]
//                WORKBOOK SHEET
//   dosu-inspect --histogram [--series N] [--relative] [--start S] [--width W]
//                [--json | --chart OUT [--mono]] WORKBOOK SHEET
//   dosu-inspect --cumulative [--start S] [--width W] [--json | --chart OUT [--mono]] WORKBOOK
//   SHEET dosu-inspect --boxplot [--vertical] [--mean] [--json | --chart OUT [--mono]] WORKBOOK
//   SHEET dosu-inspect --check [--json] WORKBOOK SHEET
// On a failure the message goes to stderr and the exit status is 1; bad usage gives 2.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lesson.h"
#include "app/lesson_messages.h"
#include "core/class_table_text.h"
#include "core/series_report.h"
#include "core/utf.h"
#include "platform/path_text.h"
#include "platform/standard_output.h"
#include "tools/chart_render.h"
#include "tools/figure_reports.h"
#include "tools/report_options.h"
#include "tools/sheet_report.h"
#include "tools/table_report.h"

namespace {

int Usage() {
  std::fputs(
      "usage: dosu-inspect [--json] WORKBOOK SHEET\n"
      "       dosu-inspect --table [--relative-decimals 2|3] [--start S] [--width W] [--json]"
      " WORKBOOK SHEET\n"
      "       dosu-inspect --chart OUT.png|OUT.svg|OUT.pdf [--relative] [--start S] [--width W]"
      " [--mono] WORKBOOK SHEET\n"
      "       dosu-inspect --histogram [--series N] [--relative] [--start S] [--width W]"
      " [--json | --chart OUT [--mono]] WORKBOOK SHEET\n"
      "       dosu-inspect --cumulative [--start S] [--width W] [--json | --chart OUT [--mono]]"
      " WORKBOOK SHEET\n"
      "       dosu-inspect --boxplot [--vertical] [--mean] [--json | --chart OUT [--mono]]"
      " WORKBOOK SHEET\n"
      "       dosu-inspect --check [--json] WORKBOOK SHEET\n"
      "使い方: dosu-inspect [--json] ブックのファイル シート名\n"
      "        dosu-inspect --table [--relative-decimals 2|3] [--start 最初の値]"
      " [--width 階級の幅] [--json] ブックのファイル シート名\n"
      "        dosu-inspect --chart 出力.png|出力.svg|出力.pdf [--relative] [--start 最初の値]"
      " [--width 階級の幅] [--mono] ブックのファイル シート名\n",
      stderr);
  return 2;
}

int Fail(std::u16string_view message) {
  std::fprintf(stderr, "%s\n", dosu::Utf16ToUtf8(message).c_str());
  return 1;
}

// Why a draw drew nothing: which box it stopped at, in the words the boxes show, or the
// lesson's message.
std::u16string DrawFailureMessage(const dosu::DrawFailure& failure) {
  if (!failure.boxTexts.any()) return failure.message;
  return u"度数分布表を作れません: " + dosu::BoxErrorWords(failure.boxTexts.start.value_or(u""),
                                                           failure.boxTexts.width.value_or(u""));
}

int Write(const std::string& report) {
  std::fwrite(report.data(), 1, report.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// The chart goes through the window's painter, so it needs Qt; the reports never start it.
int RenderChart(const dosu::ReportOptions& options, int& argc, char** argv) {
  if (!dosu::IsChartOutputName(*options.chart)) {
    std::fputs("出力ファイルの名前は .png、.svg、.pdf のどれかで終わらせてください。\n", stderr);
    return Usage();
  }
  dosu::ChartRequest request;
  request.output = dosu::PathFromUtf8(*options.chart);
  request.workbook = dosu::PathFromUtf8(options.workbook);
  request.sheet = dosu::Utf8ToUtf16(options.sheet);
  if (options.start) request.start = dosu::Utf8ToUtf16(*options.start);
  if (options.width) request.width = dosu::Utf8ToUtf16(*options.width);
  request.mode = options.isRelative ? dosu::FrequencyMode::Relative : dosu::FrequencyMode::Absolute;
  request.isMonochrome = options.isMonochrome;
  if (options.isHistogram) request.kind = dosu::ChartKind::Histogram;
  if (options.isCumulative) request.kind = dosu::ChartKind::Cumulative;
  if (options.isBoxPlot) request.kind = dosu::ChartKind::BoxPlot;
  request.histogramSeries = options.histogramSeries - 1;
  request.boxPlot.isVertical = options.isVertical;
  request.boxPlot.showsMean = options.showsMean;
  return dosu::RenderChartFile(request, argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  dosu::UseBinaryStandardOutput();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  auto parsed = dosu::ParseReportOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s\n", parsed.error().c_str());
    return Usage();
  }
  const dosu::ReportOptions* options = &parsed.value();
  if (options->chart) return RenderChart(*options, argc, argv);

  const std::filesystem::path workbook = dosu::PathFromUtf8(options->workbook);
  const std::u16string sheet = dosu::Utf8ToUtf16(options->sheet);
  // The same lesson as the window's, fresh each run, so that nothing but this sheet shows.
  dosu::Lesson lesson(workbook);
  lesson.ChooseSheet(sheet);
  const dosu::LoadResult load = lesson.Load();
  if (!load.ok()) return Fail(load.error());
  // A sheet without series has nothing to report.
  if (load.value().notice) return Fail(*load.value().notice);

  std::optional<std::u16string> start, width;
  if (options->start) start = dosu::Utf8ToUtf16(*options->start);
  if (options->width) width = dosu::Utf8ToUtf16(*options->width);

  if (options->isCheck) {
    const dosu::DataCheck& check = lesson.dataCheck();
    if (options->isJson) return Write(dosu::CheckJsonReport(check));
    std::string report = dosu::Utf16ToUtf8(dosu::DataCheckText(check));
    if (!check.notice.empty()) report = dosu::Utf16ToUtf8(check.notice) + "\n" + report;
    return Write(report);
  }

  if (options->isBoxPlot) {
    if (!lesson.store().hasAnySeries()) return Fail(dosu::NoSeriesMessage(sheet));
    return Write(options->isJson ? dosu::BoxPlotJsonReport(lesson.store())
                                 : dosu::BoxPlotPlainReport(lesson.store()));
  }

  if (options->isHistogram || options->isCumulative) {
    const int s = options->histogramSeries - 1;
    if (options->isHistogram && !lesson.store().isPresent(s)) {
      return Fail(dosu::NoSeriesInColumnMessage(s + 1, sheet));
    }
    const dosu::FrequencyMode mode =
        options->isRelative ? dosu::FrequencyMode::Relative : dosu::FrequencyMode::Absolute;
    const dosu::DrawResult draw = lesson.DrawProposals(mode, start, width);
    if (!draw.ok()) return Fail(DrawFailureMessage(draw.error()));
    const dosu::DrawnTable& drawn = lesson.drawnTable();
    if (options->isCumulative) {
      return Write(options->isJson ? dosu::CumulativeJsonReport(lesson.store(), drawn.counted)
                                   : dosu::CumulativePlainReport(lesson.store(), drawn.counted));
    }
    return Write(options->isJson
                     ? dosu::HistogramJsonReport(lesson.store(), drawn.counted, s, mode)
                     : dosu::HistogramPlainReport(lesson.store(), drawn.counted, s, mode));
  }

  if (options->isTable) {
    const dosu::DrawResult draw = lesson.DrawProposals(dosu::FrequencyMode::Absolute, start, width);
    if (!draw.ok()) return Fail(DrawFailureMessage(draw.error()));
    const dosu::DrawnTable& drawn = lesson.drawnTable();
    const auto reports = lesson.TableReports(options->relativeDecimals);
    if (options->isJson) {
      return Write(
          dosu::TableJsonReport(reports, drawn.counted.classStart, drawn.counted.classWidth));
    }
    if (reports.empty()) return Fail(dosu::NoSeriesMessage(sheet));
    return Write(dosu::Utf16ToUtf8(dosu::ReportPlainText(dosu::BuildReportGrid(reports))));
  }

  if (options->isJson) return Write(dosu::JsonReport(lesson.store()));
  std::string report = dosu::PlainReport(lesson.store(), workbook, sheet);
  if (lesson.store().hasAnySeries()) {
    const dosu::DrawResult draw = lesson.DrawProposals(dosu::FrequencyMode::Absolute, start, width);
    report += dosu::DrawCheckReport(lesson, load.value(), draw);
  }
  return Write(report);
}
