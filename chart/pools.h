#pragma once

#include "chart/chart_model.h"

namespace dosu {

// The class counts the pools can draw: a present series uses its segments 0 .. ClassCount + 3,
// which stay inside its block of 100 up to 96, and the ticks 0 .. ClassCount + 1.
inline constexpr int kMinChartClassCount = 2;
inline constexpr int kMaxChartClassCount = 96;
inline bool IsDrawableClassCount(int classCount) {
  return classCount >= kMinChartClassCount && classCount <= kMaxChartClassCount;
}

// The Line3 index of segment i of series s. An i outside 0..99 would reach into the next
// series' block, so it throws std::out_of_range like a bad pool index.
int SegmentIndex(int s, int i);

// Hides every element of the three pools without moving it.
void HidePools(ChartModel& chart);

}  // namespace dosu
