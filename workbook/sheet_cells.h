#pragma once

#include <cstddef>
#include <vector>

#include "core/series_store.h"
#include "core/value.h"

namespace dosu::xlsx {

// The part of a worksheet that a data sheet uses: the names in row 1 above the values of each
// series (rows 1..501), the fixed cells in column A beside one column per series (A..M).
inline constexpr int kKeptRows = 1 + kMaxValuesPerSeries;
inline constexpr int kKeptColumns = 1 + kSeriesCount;

// The kept cells of one worksheet, 1-based like the sheet; a cell never written is empty.
class SheetCells {
 public:
  SheetCells() : cells_(static_cast<std::size_t>(kKeptRows) * kKeptColumns) {}

  static bool isKept(long row, int column) {
    return row >= 1 && row <= kKeptRows && column >= 1 && column <= kKeptColumns;
  }
  // Only for kept cells.
  const Value& at(int row, int column) const { return cells_[index(row, column)]; }
  Value& at(int row, int column) { return cells_[index(row, column)]; }

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>(row - 1) * kKeptColumns + static_cast<std::size_t>(column - 1);
  }
  std::vector<Value> cells_;
};

}  // namespace dosu::xlsx
