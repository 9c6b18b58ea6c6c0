/*
 * Turns the command-line arguments into a ReportOptions, or nothing when they are not a valid
 * request. A single pass collects flags, option values and operands in any order; the checks after
 * it refuse combinations that contradict each other. The two operands are copied into the result
 * last, once everything has passed.
 */
#include "tools/report_options.h"

#include <vector>

namespace dosu {

std::optional<ReportOptions> ParseReportOptions(std::span<const std::string_view> args) {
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
      // The next argument is consumed as it stands, even if it begins with dashes; the extra
      // increment keeps it from being read again.
      options.chart = std::string(args[++i]);
    } else if (arg == "--relative-decimals" && hasValue) {
      const std::string_view value = args[++i];
      if (value != "2" && value != "3") return std::nullopt;
      options.relativeDecimals = value == "2" ? 2 : 3;
    } else if (arg == "--start" && hasValue) {
      options.start = std::string(args[++i]);
    } else if (arg == "--width" && hasValue) {
      options.width = std::string(args[++i]);
    } else if (arg.starts_with("--")) {
      // Unknown options end here, and so does a value option with nothing after it.
      return std::nullopt;
    } else {
      operands.push_back(arg);
    }
  }
  if (operands.size() != 2 || operands[0].empty() || operands[1].empty()) return std::nullopt;
  // The classes only mean something for a table or a chart, the decimals for a table, the
  // mode and the style for a chart; a chart is a file, not a report on stdout.
  const bool hasClasses = options.start || options.width;
  const bool hasChartOptions = options.isRelative || options.isMonochrome;
  if (options.isTable && options.chart) return std::nullopt;
  if (hasClasses && !options.isTable && !options.chart) return std::nullopt;
  // Only a value of 3 can be noticed here, since 2 is also the default.
  if (options.relativeDecimals != 2 && !options.isTable) return std::nullopt;
  if (hasChartOptions && !options.chart) return std::nullopt;
  if (options.chart && options.isJson) return std::nullopt;
  options.workbook = std::string(operands[0]);
  options.sheet = std::string(operands[1]);
  return options;
}

}  // namespace dosu
