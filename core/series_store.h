#pragma once

#include <array>

#include "core/value.h"

namespace dosu {

inline constexpr int kSeriesCount = 12;
inline constexpr int kMaxValuesPerSeries = 500;
// Value slots 0..500; a load writes slots 1..500, slot c holding the cell of row c + 1.
inline constexpr int kValueSlots = kMaxValuesPerSeries + 1;

// Everything read from one data sheet. Loads overwrite parts of it and never clear it: an
// absent series keeps the count and values of the last sheet in which it was present.
struct SeriesStore {
  Value title;                            // A1
  Value horizontalUnit;                   // A2
  Value verticalUnit;                     // A3
  Value presetStart;                      // A4
  Value presetWidth;                      // A5
  std::array<Value, kSeriesCount> names;  // B1..M1
  std::array<int, kSeriesCount> counts{};
  std::array<std::array<Value, kValueSlots>, kSeriesCount> raw;
  std::array<std::array<double, kValueSlots>, kSeriesCount> values{};

  bool isPresent(int s) const { return !names[s].isEmpty(); }
  // Whether any series has a name, so that a chart has something to show.
  bool hasAnySeries() const {
    for (int s = 0; s < kSeriesCount; ++s) {
      if (isPresent(s)) return true;
    }
    return false;
  }
};

}  // namespace dosu
