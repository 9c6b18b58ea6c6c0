#include "app/table_data.h"

#include <algorithm>
#include <utility>

#include "app/lesson_messages.h"
#include "workbook/sheet_layout.h"

namespace dosu {
namespace {

// A table's column j stands where a data sheet has series j: column B onwards; its row r
// stands in the sheet's row r.
constexpr int kFirstSeriesColumn = 2;

}  // namespace

Result<void, std::u16string> CheckTableHasSeries(const TextTable& table,
                                                 std::u16string_view source) {
  const bool namesAny =
      !table.rows.empty() && std::any_of(table.rows.front().begin(), table.rows.front().end(),
                                         [](const std::u16string& name) { return !name.empty(); });
  if (namesAny) return {};
  return NoSeriesNamesMessage(source);
}

TextTable SplitSeriesTable(std::u16string_view text, char16_t separator) {
  return SplitTextTable(text, separator, xlsx::kKeptRows, kSeriesCount);
}

Result<TableRead, std::u16string> FillStoreFromTable(const TextTable& table,
                                                     const TableExtras& extras,
                                                     std::u16string_view source,
                                                     SeriesStore& store) {
  if (auto accepted = CheckTableHasSeries(table, source); !accepted.ok()) return accepted.error();

  xlsx::SheetCells cells;
  cells.at(1, 1) = TableCellValue(extras.title);
  cells.at(2, 1) = TableCellValue(extras.horizontalUnit);
  cells.at(3, 1) = TableCellValue(extras.verticalUnit);
  cells.at(4, 1) = TableCellValue(extras.presetStart);
  cells.at(5, 1) = TableCellValue(extras.presetWidth);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    for (std::size_t j = 0; j < row.size() && j < static_cast<std::size_t>(kSeriesCount); ++j) {
      const int sheetRow = static_cast<int>(r) + 1;
      const int sheetColumn = static_cast<int>(j) + kFirstSeriesColumn;
      if (!xlsx::SheetCells::isKept(sheetRow, sheetColumn)) continue;
      // A name is the text as typed, even one that looks like a number: a sheet would hold
      // either, and both name a present series.
      cells.at(sheetRow, sheetColumn) =
          r == 0 ? Value(std::u16string(row[j])) : TableCellValue(row[j]);
    }
  }
  TableRead read;
  read.cells = std::make_unique<xlsx::SheetCells>(cells);
  FillStore(std::move(cells), store);

  if (table.columnCount > kSeriesCount) {
    read.unreadNote += UnreadColumnsNote(source, table.columnCount);
  }
  if (table.rowCount > xlsx::kKeptRows) read.unreadNote += UnreadRowsNote(source);
  return read;
}

}  // namespace dosu
