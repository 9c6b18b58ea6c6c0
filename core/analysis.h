#pragma once

#include <array>
#include <cstdint>

#include "core/series_store.h"

namespace dosu {

inline constexpr int kTableClasses = 101;  // class indexes 0..100
// A count clears the classes below the last index, 0..99.
inline constexpr int kClearedClasses = kTableClasses - 1;
// The suggested class widths, at indexes 1..kWidthCandidateCount; index 0 is unused.
inline constexpr int kWidthCandidateCount = 15;
// Relative frequencies are whole percentages of a series' values.
inline constexpr int kPercent = 100;
using FrequencyTable = std::array<std::array<double, kTableClasses>, kSeriesCount>;

// The values that the window keeps between commands beside the SeriesStore. The window owns
// the one instance; the statistics, the counting and the chart read and write it.
struct Analysis {
  double minimum = 0;
  double maximum = 0;
  int largestCount = 0;
  std::array<int, kWidthCandidateCount + 1> widthCandidates{};
  double classStart = 0;
  double classWidth = 0;
  FrequencyTable table{};
  std::int16_t classCount = 0;
  // The class that the last count closed at its upper boundary (「90以上100以下」), or -1 when
  // every class ends below its upper boundary.
  int closedClass = -1;
};

}  // namespace dosu
