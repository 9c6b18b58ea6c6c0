#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/series_report.h"

namespace dosu {

// Rows of cells: a title row, the table with its header and 合計 row, the 代表値 with a header,
// and the notes, blocks parted by an empty row. One report gives the columns 階級, 階級値, 度数,
// 相対度数, 累積度数, 累積相対度数; several (of one draw, so with the same classes) stand side by
// side, the four frequency columns repeated for each series with its name in the header, and
// one column of representative values for each series. No report gives a single line saying so.
using TextGrid = std::vector<std::vector<std::u16string>>;
TextGrid ReportGrid(std::span<const SeriesReport> reports);

// Tab-separated, one line per row ending in "\n", for the clipboard: it pastes into a
// spreadsheet or word processor as a table. A cell holding a tab, a line break or a quote is
// quoted as in CSV.
std::u16string ReportTsv(std::span<const SeriesReport> reports);

// Comma-separated values by RFC 4180: CRLF line ends, a cell holding a comma, a quote or a line
// break in quotes with its quotes doubled.
std::u16string ReportCsv(std::span<const SeriesReport> reports);

// ReportCsv as the bytes of a file: UTF-8 behind a byte-order mark, so that spreadsheet
// programs read the Japanese headers correctly.
std::string ReportCsvFileBytes(std::span<const SeriesReport> reports);

// Columns padded with blanks for a terminal in a monospaced font, a full-width character
// counting as two columns; the first column left-aligned, the others right-aligned.
std::u16string ReportPlainText(std::span<const SeriesReport> reports);

}  // namespace dosu
