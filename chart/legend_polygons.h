#pragma once

#include <string>

#include "chart/chart_model.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

// A series' name as every chart prints it: a name read as a number in the form every number on
// the chart takes.
std::u16string SeriesNameText(const Value& name);

// For every present series: shows its segments 0 .. classCount + 3 (the polygon and the three
// coinciding lines of its legend sample) and prints its name beside the sample. In the same
// loop chart.scaleTop rises to the largest table cell of those series and classes. A class
// count above 96 would reach into the next series' block and throws std::out_of_range.
void DrawLegend(ChartModel& chart, const SeriesStore& store, const Analysis& a);

// Moves the segments of every present series onto its frequency polygon: from half a class
// left of boundary 0 on the axis, through the middle of every class at the height of its
// frequency. Each vertex's x is the previous one plus chart.columnWidth, in single precision.
// Needs chart.scaleTop, chart.columnWidth and chart.originX of the same drawing.
void DrawPolygons(ChartModel& chart, const SeriesStore& store, const Analysis& a);

}  // namespace dosu
