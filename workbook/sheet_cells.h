#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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
  // The number of a kept cell's shown form (NumericValue of the cell), where the reader found
  // it from the cell's text; nothing where it did not, or the cell was written anew since.
  std::optional<double> shownNumber(int row, int column) const {
    if (shown_.empty()) return std::nullopt;
    const double shown = shown_[index(row, column)];
    return shown == shown ? std::optional(shown) : std::nullopt;
  }
  // How many cells of a kept column below the kept rows hold a value, which the reader counts
  // without keeping them.
  std::uint64_t valuesBelowKeptRows(int column) const {
    return below_[static_cast<std::size_t>(column - 1)];
  }
  void countValueBelowKeptRows(int column) { ++below_[static_cast<std::size_t>(column - 1)]; }
  // As setShownNumber, but only once a shown number is kept for some cell: a sheet of short
  // numbers, whose shown numbers are their values, does without them.
  void addShownNumber(int row, int column, double shown) {
    if (!shown_.empty()) shown_[index(row, column)] = shown;
  }
  void setShownNumber(int row, int column, std::optional<double> shown) {
    // Made at the first number found, so that a sheet of short numbers does without it.
    if (shown_.empty()) {
      if (!shown) return;
      shown_.assign(cells_.size(), kUnknown);
    }
    shown_[index(row, column)] = shown.value_or(kUnknown);
  }

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>(row - 1) * kKeptColumns + static_cast<std::size_t>(column - 1);
  }
  static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
  std::vector<Value> cells_;
  std::vector<double> shown_;  // NaN where unknown; empty while all are
  std::array<std::uint64_t, kKeptColumns> below_{};
};

}  // namespace dosu::xlsx
