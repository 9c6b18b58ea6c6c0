/*
 * Computes bars for a chart already drawn: originX, columnWidth and scaleTop must be set in the
 * model, and the table must be in the units that scaleTop was chosen for.
 */
#include "chart/histogram_bars.h"

#include <algorithm>
#include <cmath>

#include "chart/geometry.h"
#include "chart/palette.h"

namespace dosu {

std::vector<FigureRect> HistogramBars(const ChartModel& chart, const Analysis& drawn, int s) {
  std::vector<FigureRect> bars;
  // The negated comparison refuses a NaN scale top along with 0, before ScaleY divides by it.
  if (s < 0 || s >= kSeriesCount || !(chart.scaleTop > 0)) return bars;
  const int classes = std::clamp<int>(drawn.classCount, 0, kTableClasses);
  const auto& cells = drawn.table[static_cast<std::size_t>(s)];
  for (int c = 0; c < classes; ++c) {
    const double cell = cells[static_cast<std::size_t>(c)];
    if (!(cell > 0) || !std::isfinite(cell)) continue;
    FigureRect bar;
    bar.x = chart.originX + c * chart.columnWidth;
    bar.width = chart.columnWidth;
    // The same height the polygon's vertex gets, so the polygon runs through the bars' tops.
    bar.y = static_cast<float>(ScaleY(chart.scaleTop, cell));
    // Taken from the rounded y, so that the bar ends on the axis: a cell of 5 under a scale top of
    // 10 gives y 4000 and height 3500.
    bar.height = kAxisY - bar.y;
    bar.colour = SeriesColour(s);
    bar.fillOpacity = kBarOpacity;
    bar.outlineWidthPx = 1;
    bar.series = s;
    bars.push_back(bar);
  }
  return bars;
}

}  // namespace dosu
