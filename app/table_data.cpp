#include "app/table_data.h"

#include <algorithm>
#include <utility>

#include "workbook/sheet_layout.h"

namespace dosu {
namespace {

// A table's column j stands where a data sheet has series j: column B onwards; its row r
// stands in the sheet's row r.
constexpr int kFirstSeriesColumn = 2;

std::u16string Quoted(std::u16string_view source) { return u"「" + std::u16string(source) + u"」"; }

std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

Result<void, std::u16string> CheckTableHasSeries(const TextTable& table,
                                                 std::u16string_view source) {
  const bool namesAny =
      !table.rows.empty() && std::any_of(table.rows.front().begin(), table.rows.front().end(),
                                         [](const std::u16string& name) { return !name.empty(); });
  if (namesAny) return {};
  return Quoted(source) +
         u"には系列の名前がありません。1行目に系列の名前（A組、B組など）、2行目から下にその値を"
         u"並べた表を使ってください。";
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
    read.unreadNote += Quoted(source) + u"には" + Number(table.columnCount) +
                       u"列あります。読み込んだのは左から" + Number(kSeriesCount) + u"列（" +
                       Number(kSeriesCount) + u"系列）までです。";
  }
  if (table.rowCount > xlsx::kKeptRows) {
    read.unreadNote += Quoted(source) + u"の" + Number(xlsx::kKeptRows + 1) +
                       u"行目から下は読み込んでいません（1つの系列は" +
                       Number(kMaxValuesPerSeries) + u"個の値まで）。";
  }
  return read;
}

}  // namespace dosu
