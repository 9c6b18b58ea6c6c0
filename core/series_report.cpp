/*
 * Joins a series' class table with the representative values derived from the store and that
 * table.
 */
#include "core/series_report.h"

namespace dosu {

SeriesReport BuildSeriesReport(const SeriesStore& store, const Analysis& counted, int s,
                               int relativeDecimals) {
  SeriesReport report;
  report.table = BuildClassTable(store, counted, s, relativeDecimals);
  // The table must be built first: the series index, name and modal classes are read from it.
  report.values = ComputeRepresentativeValues(store, report.table);
  return report;
}

std::vector<SeriesReport> BuildSeriesReports(const SeriesStore& store, const Analysis& counted,
                                             int relativeDecimals) {
  std::vector<SeriesReport> reports;
  for (int s = 0; s < kSeriesCount; ++s) {
    // An absent series may still hold an earlier sheet's values.
    if (store.isPresent(s))
      reports.push_back(BuildSeriesReport(store, counted, s, relativeDecimals));
  }
  return reports;
}

}  // namespace dosu
