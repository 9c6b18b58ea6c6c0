#pragma once

#include "chart/chart_model.h"
#include "core/frequency_table.h"

namespace dosu {

// The class counts the pools can draw: a present series uses its segments 0 .. ClassCount + 3,
// and the ticks 0 .. ClassCount + 1. Counting never gives more classes than its index limit,
// and the pools are sized for that.
inline constexpr int kMinChartClassCount = 2;
inline constexpr int kMaxChartClassCount = kClassIndexLimit;
static_assert(kMaxChartClassCount + 3 < kSegmentsPerSeries, "segments of a series in its block");
static_assert(kMaxChartClassCount + 1 < kTickPoolSize, "a tick for every class boundary");
inline bool IsDrawableClassCount(int classCount) {
  return classCount >= kMinChartClassCount && classCount <= kMaxChartClassCount;
}

// The polygonSegments index of segment i of series s. An i outside 0..99 would reach into the next
// series' block, so it throws std::out_of_range like a bad pool index.
int SegmentIndex(int s, int i);

// Hides every element of the three pools without moving it.
void HidePools(ChartModel& chart);

}  // namespace dosu
