#pragma once

#include <span>
#include <string>

#include "core/series_report.h"

namespace dosu {

// The 度数分布表 of every present series with its representative values as JSON (UTF-8): the
// classes with their bounds, marks and the six columns as the window shows them, the 合計 row,
// the representative values as label and text, and the notes of the report grid.
std::string TableJsonReport(std::span<const SeriesReport> reports, double classStart,
                            double classWidth);

}  // namespace dosu
