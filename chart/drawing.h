#pragma once

#include "chart/chart_model.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

enum class FrequencyMode { Absolute, Relative };

// Creates and places every pool element; runs once at start-up.
void CreatePools(ChartModel& chart);

// Puts every pool element back at its initial place, hidden, and zeroes classes 0..99 of the
// frequency table; runs at the start of every drawing.
void ResetPools(ChartModel& chart, FrequencyTable& table);

// The whole drawing pass after a successful count: shows and clears the canvas, then the
// legend with the scale-top search, the vertical scale, the horizontal scale and the polygons.
void DrawChart(ChartModel& chart, const SeriesStore& store, const Analysis& a, FrequencyMode mode);

}  // namespace dosu
