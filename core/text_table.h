#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace dosu {

// A table as spreadsheets hand it over: copied to the clipboard (cells between tabs) or saved
// as CSV (cells between commas). A cell in double quotes may hold the separator, line breaks
// and doubled quotes, as spreadsheets write them. Only the first keptRows rows and keptColumns
// columns are kept, so that a huge paste costs no memory; the counts say how large it was.
struct TextTable {
  std::vector<std::vector<std::u16string>> rows;  // the kept rows, each of its kept cells
  int rowCount = 0;     // every row, kept or not; a line break at the end starts no row
  int columnCount = 0;  // the widest row's cells
};

inline constexpr char16_t kTabSeparator = u'\t';
inline constexpr char16_t kCommaSeparator = u',';

// Splits the text into rows (CR LF, LF or CR end a row) and cells. A byte-order mark at the
// start is passed over.
TextTable SplitTextTable(std::u16string_view text, char16_t separator, int keptRows,
                         int keptColumns);

// A cell's text as a spreadsheet takes it in: nothing for an empty text, a number for a text
// that is exactly a decimal number (an optional sign, digits with at most one point, an optional
// exponent, as spreadsheets write numbers), and otherwise the text itself, which the reading
// rule then reads by its leading number like any text cell.
Value TableCellValue(std::u16string_view text);

}  // namespace dosu
