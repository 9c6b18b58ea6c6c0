#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/series_store.h"
#include "core/text_table.h"
#include "workbook/sheet_cells.h"

namespace dosu {

// The name of the data a pupil pasted, where a file's name would stand in a message.
inline constexpr std::u16string_view kPastedDataName = u"貼り付けたデータ";

// What a table of series does not hold but a data sheet does: the texts that would stand in
// A1..A5. Empty texts leave the cells empty; the presets are typed as into the class boxes.
struct TableExtras {
  std::u16string title;
  std::u16string horizontalUnit;
  std::u16string verticalUnit;
  std::u16string presetStart;
  std::u16string presetWidth;
};

// Splits a table copied from a spreadsheet (tab) or saved as CSV (comma), keeping what a data
// sheet would: the names row and 500 values below it, twelve columns.
TextTable SplitSeriesTable(std::u16string_view text, char16_t separator);

// What a read left unread, as one sentence for the user: columns past the twelfth, rows past the
// 501st; empty when nothing was.
struct TableRead {
  std::u16string unreadNote;
  // The cells as laid out for the reading rule, for the data check; large, so on the heap.
  std::unique_ptr<xlsx::SheetCells> cells;
};

// Whether a table can be read as series: refused, with a message that names the source, when
// its first row names no series.
Result<void, std::u16string> CheckTableHasSeries(const TextTable& table,
                                                 std::u16string_view source);

// Reads a table of series into the store by the reading rule of a data sheet: its first row
// the names of series 0..11 (column by column), the values below, each series ending at its
// first empty cell or after 500 values; the extras where a sheet has A1..A5. A table whose
// first row names no series is refused with a message that names the source (a file's name,
// or kPastedDataName) and the store is left as it was.
Result<TableRead, std::u16string> FillStoreFromTable(const TextTable& table,
                                                     const TableExtras& extras,
                                                     std::u16string_view source,
                                                     SeriesStore& store);

}  // namespace dosu
