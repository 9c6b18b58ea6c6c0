#include "tools/report_options.h"

#include <vector>

namespace dosu {

namespace {

bool IsOptionWithValue(std::string_view arg) {
  return arg == "--chart" || arg == "--relative-decimals" || arg == "--start" || arg == "--width";
}

}  // namespace

Result<ReportOptions, std::string> ParseReportOptions(std::span<const std::string_view> args) {
  ReportOptions options;
  std::vector<std::string_view> operands;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--json") {
      options.isJson = true;
    } else if (arg == "--table") {
      options.isTable = true;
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
  const bool hasClasses = options.start || options.width;
  const bool hasChartOptions = options.isRelative || options.isMonochrome;
  if (options.isTable && options.chart)
    return std::string("--table と --chart は一緒に使えません。");
  if (hasClasses && !options.isTable && !options.chart) {
    return std::string("--start と --width は --table か --chart と使います。");
  }
  if (options.relativeDecimals != 2 && !options.isTable) {
    return std::string("--relative-decimals は --table と使います。");
  }
  if (hasChartOptions && !options.chart) {
    return std::string("--relative と --mono は --chart と使います。");
  }
  if (options.chart && options.isJson) return std::string("--chart と --json は一緒に使えません。");
  options.workbook = std::string(operands[0]);
  options.sheet = std::string(operands[1]);
  return options;
}

}  // namespace dosu
