#pragma once

#include <string>

#include "app/data_check.h"
#include "chart/box_plot.h"
#include "chart/frequency_mode.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

// The numbers behind the charts beyond the polygons, for dosu-inspect: as JSON (UTF-8) or as
// tab-separated lines with a heading, which paste into a spreadsheet as a table.

// The bars of series s on the counted classes: each class's bounds and its frequency as the
// chart draws it, a count or a whole percentage.
std::string HistogramJsonReport(const SeriesStore& store, const Analysis& counted, int s,
                                FrequencyMode mode);
std::string HistogramPlainReport(const SeriesStore& store, const Analysis& counted, int s,
                                 FrequencyMode mode);

// The points of every present series' cumulative relative frequency polygon.
std::string CumulativeJsonReport(const SeriesStore& store, const Analysis& counted);
std::string CumulativePlainReport(const SeriesStore& store, const Analysis& counted);

// The five numbers and the mean of every present series; null (or 「－」) where none exists.
std::string BoxPlotJsonReport(const SeriesStore& store);
std::string BoxPlotPlainReport(const SeriesStore& store);

// Every checked cell with its note.
std::string CheckJsonReport(const DataCheck& check);

}  // namespace dosu
