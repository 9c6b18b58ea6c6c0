#pragma once

#include <vector>

#include "chart/chart_model.h"
#include "chart/figure.h"
#include "core/analysis.h"

namespace dosu {

// How much of a bar's colour covers the chart, so that the polygons and the grid stay visible
// through the bars.
inline constexpr double kBarOpacity = 0.35;

// The bars of series s under the polygons of a drawn chart: one per class 0 .. classCount − 1
// that holds a frequency, as wide as its class and as high as the polygon's vertex above its
// class mark, in the series' colour. drawn holds the frequencies as the chart drew them (counts
// or percentages); the chart's columns and scale top place the bars. A series outside 0..11
// gives no bars.
std::vector<FigureRect> HistogramBars(const ChartModel& chart, const Analysis& drawn, int s);

}  // namespace dosu
