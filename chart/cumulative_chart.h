#pragma once

#include <string_view>
#include <vector>

#include "chart/figure.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

// What the chart is called: its window, its files and the unit of its vertical axis say so.
inline constexpr std::u16string_view kCumulativeChartName = u"累積相対度数";

// One point of a cumulative relative frequency polygon: at a class boundary, the share of the
// values below it.
struct CumulativePoint {
  double boundary = 0;
  int cumulativeCount = 0;
  double ratio = 0;  // cumulativeCount ÷ n

  friend bool operator==(const CumulativePoint&, const CumulativePoint&) = default;
};

// The points of series s on the counted classes: 0 at the lower boundary of class 0, then the
// cumulative count ÷ n at the upper boundary of each class 0 .. classCount − 1, which ends at 1.
// counted holds counts, never percentages. A series without values, or outside 0..11, has none.
std::vector<CumulativePoint> CumulativePoints(const SeriesStore& store, const Analysis& counted,
                                              int s);

// The cumulative relative frequency chart of every present series on the counted classes: a
// scale from 0 to 1 with a grid line every 0.1, the class boundaries under the horizontal axis,
// the polygons in the series' colours and the legend as the polygon chart has it.
Figure DrawCumulativeChart(const SeriesStore& store, const Analysis& counted);

}  // namespace dosu
