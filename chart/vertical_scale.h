#pragma once

#include "chart/chart_model.h"
#include "chart/frequency_mode.h"
#include "chart/geometry.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

// The least scale top a series of largestCount values gets: floor(sqrt(largestCount)) + 1.
double ScaleTopFloor(int largestCount);

// Every how many values a label and a grid line stand. Up to 209 the classic table (1, 2, 3, 5,
// 10); above it the step grows through 20, 50, 100, 200, 500, ... so that never more than the 21
// grid lines of the pool are needed.
double LabelStep(double scaleTop);

// Applies the floor to chart.scaleTop, prints the labels and shows a grid line at each, then
// prints the unit of counts in absolute mode. Runs after DrawLegend has found the largest cell.
void DrawVerticalScale(ChartModel& chart, const SeriesStore& store, const Analysis& a,
                       FrequencyMode mode);

}  // namespace dosu
