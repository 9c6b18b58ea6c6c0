#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/figure.h"
#include "core/series_store.h"

namespace dosu {

// What the chart is called, in its window and its files.
inline constexpr std::u16string_view kBoxPlotName = u"箱ひげ図";

// The numbers a box plot shows, as the 代表値 give them: quartiles are the medians of the lower
// and upper halves, the middle value left out when the count is odd.
struct FiveNumbers {
  int series = 0;
  std::u16string name;
  int count = 0;
  std::optional<double> minimum, firstQuartile, median, thirdQuartile, maximum, mean;

  friend bool operator==(const FiveNumbers&, const FiveNumbers&) = default;
};

// The five numbers and the mean of series s of the store (as read, whatever its classes).
FiveNumbers FiveNumbersOf(const SeriesStore& store, int s);

// A shared value axis: labels from low to high, `step` apart, covering every value shown.
struct ValueScale {
  double low = 0;
  double high = 1;
  double step = 1;

  friend bool operator==(const ValueScale&, const ValueScale&) = default;
};

// The axis for values from lo to hi (lo <= hi, both finite): a step of 1, 2 or 5 times a power
// of ten that gives at most ten intervals, the ends on multiples of it. A single value gets one
// step on each side.
ValueScale ValueScaleFor(double lo, double hi);

struct BoxPlotOptions {
  bool isVertical = false;  // textbooks draw them lying, values growing to the right
  bool showsMean = false;   // the mean as a cross

  friend bool operator==(const BoxPlotOptions&, const BoxPlotOptions&) = default;
};

// One box plot per present series, in the order of the series, on one value axis, in the
// series' colours and with their names. A series without values gets its name and 「データなし」.
Figure DrawBoxPlots(const SeriesStore& store, const BoxPlotOptions& options = {});

}  // namespace dosu
