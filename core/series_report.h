#pragma once

#include <optional>
#include <vector>

#include "core/analysis.h"
#include "core/class_table.h"
#include "core/representative_values.h"
#include "core/series_store.h"

namespace dosu {

// What the 度数分布表 shows for one series: its table and its representative values.
struct SeriesReport {
  ClassTable table;
  RepresentativeValues values;
};

// The report of series s; counted holds the counts of a draw, as for BuildClassTable.
// valueDecimals: the places of the representative values; nullopt proposes them from the data.
SeriesReport BuildSeriesReport(const SeriesStore& store, const Analysis& counted, int s,
                               int relativeDecimals = kDefaultRelativeDecimals,
                               std::optional<int> valueDecimals = std::nullopt);

// The reports of every present series, in series order.
std::vector<SeriesReport> BuildSeriesReports(const SeriesStore& store, const Analysis& counted,
                                             int relativeDecimals = kDefaultRelativeDecimals,
                                             std::optional<int> valueDecimals = std::nullopt);

}  // namespace dosu
