#pragma once

#include <cstdint>

#include "chart/chart_model.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

// Horizontal twips per class, so that the classes always fill 12000 twips: 12000 / (classCount
// + 1), the sum formed in 16-bit arithmetic like the class count itself.
double ColumnWidth(std::int16_t classCount);

// The x of class boundary 0, kept in single precision: 2000, or 1200 plus half a column when
// half a column is more than 800, so that the polygons never start left of x 1200.
float OriginX(double columnWidth);

// Sets chart.columnWidth and chart.originX, prints the value of every class boundary under the
// axis with a tick on it, and prints the unit of the variable at the right edge of a canvas
// whose inner area is innerWidthTwips wide.
// DrawChart only calls it for class counts of 2..96; a class count above 98 would need ticks
// beyond the pool and throws std::out_of_range.
void DrawHorizontalScale(ChartModel& chart, const SeriesStore& store, const Analysis& a,
                         double innerWidthTwips);

}  // namespace dosu
