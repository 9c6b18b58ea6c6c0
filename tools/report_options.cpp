/*
 * Turns the command line into ReportOptions in two stages. The loop takes the arguments from left
 * to right and sorts them into flags, values and operands; only then are the combinations tested,
 * so the order of the options does not matter. The first rule that is broken returns its sentence
 * and ends the parse.
 */
#include "tools/report_options.h"

#include <charconv>
#include <system_error>
#include <vector>

#include "core/series_store.h"

namespace dosu {

namespace {

// Keep this list in step with the branches of the loop that ask for hasValue. An option left out
// here would be reported as unknown when its value is missing.
bool IsOptionWithValue(std::string_view arg) {
  return arg == "--chart" || arg == "--relative-decimals" || arg == "--start" || arg == "--width" ||
         arg == "--series";
}

}  // namespace

Result<ReportOptions, std::string> ParseReportOptions(std::span<const std::string_view> args) {
  ReportOptions options;
  std::vector<std::string_view> operands;
  // The default series is 1, so the number alone cannot show whether --series was given. The flag
  // lets the last checks refuse it without --histogram.
  bool seriesGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A value is whatever argument comes next, even one with a leading dash: --start -5 stores
    // "-5".
    const bool hasValue = i + 1 < args.size();
    if (arg == "--json") {
      options.isJson = true;
    } else if (arg == "--table") {
      options.isTable = true;
    } else if (arg == "--histogram") {
      options.isHistogram = true;
    } else if (arg == "--cumulative") {
      options.isCumulative = true;
    } else if (arg == "--boxplot") {
      options.isBoxPlot = true;
    } else if (arg == "--check") {
      options.isCheck = true;
    } else if (arg == "--vertical") {
      options.isVertical = true;
    } else if (arg == "--mean") {
      options.showsMean = true;
    } else if (arg == "--series" && hasValue) {
      const std::string_view value = args[++i];
      int n = 0;
      const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
      // The whole value must be the number. For "2x" the conversion stops at x, so r.ptr is short
      // of the end and the value is refused.
      if (r.ec != std::errc() || r.ptr != value.data() + value.size() || n < 1 ||
          n > kSeriesCount) {
        return "--series は 1 から " + std::to_string(kSeriesCount) + " の番号にしてください（「" +
               std::string(value) + "」）。";
      }
      options.histogramSeries = n;
      seriesGiven = true;
    } else if (arg == "--relative") {
      options.isRelative = true;
    } else if (arg == "--mono") {
      options.isMonochrome = true;
    } else if (arg == "--chart" && hasValue) {
      options.chart = std::string(args[++i]);
    } else if (arg == "--relative-decimals" && hasValue) {
      const std::string_view value = args[++i];
      if (value != "2" && value != "3") {
        return std::string("--relative-decimals は 2 か 3 にしてください（「") +
               std::string(value) + "」）。";
      }
      options.relativeDecimals = value == "2" ? 2 : 3;
    } else if (arg == "--start" && hasValue) {
      options.start = std::string(args[++i]);
    } else if (arg == "--width" && hasValue) {
      options.width = std::string(args[++i]);
    } else if (IsOptionWithValue(arg)) {
      // Reached only when the option is the last argument; otherwise its own branch above has
      // taken it.
      return "「" + std::string(arg) + "」のあとに値がありません。";
    } else if (arg.starts_with("--")) {
      return "「" + std::string(arg) + "」という指定はありません。";
    } else {
      operands.push_back(arg);
    }
  }
  if (operands.size() != 2 || operands[0].empty() || operands[1].empty()) {
    return std::string("ブックのファイルとシート名を1つずつ指定してください。");
  }
  // The classes only mean something for a table or a chart, the decimals for a table, the
  // mode and the style for a chart; a chart is a file, not a report on stdout.
  // One report at a time; the histogram, the cumulative polygon and the box plots are charts
  // too, and their numbers come with --json; a box plot needs no classes.
  const int reports = options.isTable + options.isHistogram + options.isCumulative +
                      options.isBoxPlot + options.isCheck;
  // Each flag counts as 0 or 1, so --table with --check gives 2 and is refused. --chart is not
  // counted, because it may accompany a histogram, a cumulative polygon or box plots.
  if (reports > 1) {
    return std::string(
        "--table、--histogram、--cumulative、--boxplot と --check "
        "はどれか1つだけ指定してください。");
  }
  // Tests whether the options were given, not what they hold; an empty text counts as given.
  const bool hasClasses = options.start || options.width;
  const bool isClassChart = options.isHistogram || options.isCumulative;
  if (options.isTable && options.chart)
    return std::string("--table と --chart は一緒に使えません。");
  if (options.isCheck && options.chart)
    return std::string("--check と --chart は一緒に使えません。");
  // Needed besides the next check, which would let --boxplot --chart a.png --start 0 pass because
  // a chart is present.
  if (hasClasses && options.isBoxPlot) {
    return std::string("--boxplot には --start と --width を使いません。");
  }
  if (hasClasses && !options.isTable && !options.chart && !isClassChart) {
    return std::string(
        "--start と --width は --table、--chart、--histogram か --cumulative と使います。");
  }
  if (options.relativeDecimals != 2 && !options.isTable) {
    return std::string("--relative-decimals は --table と使います。");
  }
  // A chart without a report flag is the polygon chart. With --cumulative or --boxplot, reports is
  // 1, so --relative is refused there.
  const bool isPolygonChart = options.chart && reports == 0;
  if (options.isRelative && !isPolygonChart && !options.isHistogram) {
    return std::string("--relative は多角形の --chart か --histogram と使います。");
  }
  if (options.isMonochrome && !options.chart) return std::string("--mono は --chart と使います。");
  if (options.chart && options.isJson) return std::string("--chart と --json は一緒に使えません。");
  if (seriesGiven && !options.isHistogram) {
    return std::string("--series は --histogram と使います。");
  }
  if ((options.isVertical || options.showsMean) && !options.isBoxPlot) {
    return std::string("--vertical と --mean は --boxplot と使います。");
  }
  // The operands are views into the arguments; copying them lets the options outlive these.
  options.workbook = std::string(operands[0]);
  options.sheet = std::string(operands[1]);
  return options;
}

}  // namespace dosu
