#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/series_report.h"

namespace dosu {

// A column header of the report: the column's own name and, where several series stand side
// by side, the series it belongs to (empty for a single series and for 階級 and 階級値).
struct ReportHeader {
  std::u16string column;
  std::u16string series;
  friend bool operator==(const ReportHeader&, const ReportHeader&) = default;
};

// The 度数分布表 and the 代表値 as every front end shows them: the window, the clipboard, the
// CSV and the JSON render this one grid and add nothing of their own. One report gives the
// columns 階級, 階級値, 度数, 相対度数, 累積度数, 累積相対度数; several (of one draw, so with the
// same classes) stand side by side, the four frequency columns repeated for each series, and
// one column of representative values for each series.
struct ReportGrid {
  std::u16string title;  // 「度数分布表（A組）」, 「度数分布表」, or why there is no table
  std::vector<ReportHeader> classHeaders;
  std::vector<std::vector<std::u16string>> classRows;  // one per class
  std::vector<std::u16string> totalRow;                // 合計
  std::vector<ReportHeader> valueHeaders;              // 代表値, then each series
  std::vector<std::vector<std::u16string>> valueRows;  // a label, then each series' value
  // valueRows with each value in full (15 significant digits), for a tooltip and for scripts.
  std::vector<std::vector<std::u16string>> fullValueRows;
  // How the table rounds and why numbers are missing, one sentence each, by one rule for every
  // front end: the rounding note when some series has values; for each series without values
  // the reason its relative frequencies are missing; how quartiles are found; then each
  // series' note on its representative values; how they are rounded, where some were. A note
  // of one series among several is headed by the series' name.
  std::vector<std::u16string> notes;

  bool hasTable() const { return !classHeaders.empty(); }
};

// The grid of the reports; no report gives a grid without a table whose title says so.
ReportGrid BuildReportGrid(std::span<const SeriesReport> reports);

// A header as one line of text: 「度数（A組）」.
std::u16string HeaderText(const ReportHeader& header);

}  // namespace dosu
