#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "workbook/sheet_cells.h"

namespace dosu {

// A table from outside a workbook: copied from a spreadsheet (tab-separated) or a CSV file
// (comma-separated). Its first row holds the series' names, each column below one series'
// values, laid into the cells of a data sheet from column B on, so that the same reading rule
// and the same data check apply. A field in double quotes may hold the separator, line breaks
// and doubled quotes, as spreadsheets write them.
struct TableCells {
  xlsx::SheetCells cells;
  // Says what of the table was left out (columns past the twelfth, rows past the 500th value);
  // empty when all of it is in.
  std::u16string note;
};

// The table's cells, with the title in A1. A field that is wholly a number (blanks around it
// allowed) becomes a number, as a spreadsheet stores what one types; any other non-empty field
// stays a text. A text without a single field gives the message to show.
Result<TableCells, std::u16string> TableCellsOf(std::u16string_view text, char16_t separator,
                                                std::u16string_view title);

}  // namespace dosu
