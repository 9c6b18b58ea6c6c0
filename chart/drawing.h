#pragma once

#include "chart/chart_model.h"
#include "chart/frequency_mode.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

// Creates and places every pool element; runs once, on a new model. Running it again throws
// std::out_of_range, since the pools are already full.
void CreatePools(ChartModel& chart);

// Puts every pool element back at its initial place, hidden; runs at the start of every drawing.
void ResetPools(ChartModel& chart);

// Hides the canvas; what it shows stays for the next time it is shown.
void HideCanvas(ChartModel& chart);

// Whether the counted table fits the chart: a class count of 2..96 and finite, non-negative
// cells in every class a present series draws or searches for the scale top.
bool IsDrawable(const SeriesStore& store, const Analysis& a);

// The whole drawing pass after a successful count: shows and clears the canvas, then the
// legend with the scale-top search, the vertical scale, the horizontal scale and the polygons,
// laid out for a canvas whose inner area is innerWidthTwips wide. A table that is not drawable
// draws nothing: every pool element is hidden, the canvas keeps what it shows, and the result
// is false.
bool DrawChart(ChartModel& chart, const SeriesStore& store, const Analysis& a, FrequencyMode mode,
               double innerWidthTwips);

}  // namespace dosu
