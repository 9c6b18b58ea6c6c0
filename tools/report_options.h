#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace dosu {

// What dosu-inspect was asked for on its command line.
struct ReportOptions {
  bool isJson = false;
  bool isTable = false;              // --table: the 度数分布表 and representative values
  bool isHistogram = false;          // --histogram: the bars under the polygons
  bool isCumulative = false;         // --cumulative: the cumulative relative frequency polygon
  bool isBoxPlot = false;            // --boxplot: one box plot per series
  bool isCheck = false;              // --check: the data check of the cells as read
  int histogramSeries = 1;           // --series N: whose bars, 1 for the first series
  bool isVertical = false;           // --vertical: standing box plots
  bool showsMean = false;            // --mean: the mean on the box plots
  int relativeDecimals = 2;          // --relative-decimals 2|3
  std::optional<std::string> chart;  // --chart OUT.png|OUT.svg|OUT.pdf: the chart into a file
  bool isRelative = false;           // --relative: the chart in 相対度数
  bool isMonochrome = false;         // --mono: the chart in the style for black and white
  // --start and --width, as a user would type them into the two boxes; absent: the proposals.
  std::optional<std::string> start;
  std::optional<std::string> width;
  std::string workbook;
  std::string sheet;
};

// The options of the arguments after the program's name, or why they are not a valid command
// line: one Japanese sentence (UTF-8), after which the caller prints the usage.
Result<ReportOptions, std::string> ParseReportOptions(std::span<const std::string_view> args);

}  // namespace dosu
