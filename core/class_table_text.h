#pragma once

#include <string>

#include "core/report_grid.h"

namespace dosu {

// The text forms of the report grid. Each gives the title, the table with its header and
// 合計 row, the 代表値 with their header and the notes, blocks parted by an empty row; a grid
// without a table gives its title alone.

// Tab-separated, one line per row ending in "\n", for the clipboard: it pastes into a
// spreadsheet or word processor as a table. A cell holding a tab, a line break or a quote is
// quoted as in CSV.
std::u16string ReportTsv(const ReportGrid& report);

// Comma-separated values by RFC 4180: CRLF line ends, a cell holding a comma, a quote or a line
// break in quotes with its quotes doubled.
std::u16string ReportCsv(const ReportGrid& report);

// ReportCsv as the bytes of a file: UTF-8 behind a byte-order mark, so that spreadsheet
// programs read the Japanese headers correctly.
std::string ReportCsvFileBytes(const ReportGrid& report);

// Columns padded with blanks for a terminal in a monospaced font, a full-width character
// counting as two columns; the first column left-aligned, the others right-aligned.
std::u16string ReportPlainText(const ReportGrid& report);

}  // namespace dosu
