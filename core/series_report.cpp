/*
 * Builds what is shown for a series by making its class table first and then the representative
 * values from it. The list builder settles the decimal places once and runs the single-series
 * builder for each present series.
 */
#include "core/series_report.h"

namespace dosu {

SeriesReport BuildSeriesReport(const SeriesStore& store, const Analysis& counted, int s,
                               int relativeDecimals, std::optional<int> valueDecimals) {
  SeriesReport report;
  report.table = BuildClassTable(store, counted, s, relativeDecimals);
  // Must follow the table, whose class marks this call reads.
  report.values = ComputeRepresentativeValues(store, report.table, valueDecimals);
  return report;
}

std::vector<SeriesReport> BuildSeriesReports(const SeriesStore& store, const Analysis& counted,
                                             int relativeDecimals,
                                             std::optional<int> valueDecimals) {
  // Side by side, every series rounds to the same places, proposed from all of the sheet.
  const int decimals = valueDecimals.value_or(DefaultValueDecimals(store));
  std::vector<SeriesReport> reports;
  for (int s = 0; s < kSeriesCount; ++s) {
    // An absent series may still hold an earlier sheet's values.
    if (store.isPresent(s))
      reports.push_back(BuildSeriesReport(store, counted, s, relativeDecimals, decimals));
  }
  return reports;
}

}  // namespace dosu
