#pragma once

#include <array>
#include <cstdint>

#include "core/series_store.h"

namespace dosu {

inline constexpr int kTableClasses = 101;  // class indexes 0..100
using FrequencyTable = std::array<std::array<double, kTableClasses>, kSeriesCount>;

// The values that the window keeps between commands beside the SeriesStore. The window owns
// the one instance; the statistics, the counting and the chart read and write it.
struct Analysis {
  double minimum = 0;
  double maximum = 0;
  int largestCount = 0;
  std::array<int, 16> widthCandidates{};  // indexes 1..15; 0 unused
  double classStart = 0;
  double classWidth = 0;
  FrequencyTable table{};
  std::int16_t classCount = 0;
};

}  // namespace dosu
