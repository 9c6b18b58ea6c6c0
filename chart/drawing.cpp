/*
 * Checks a counted table and, if it fits, runs the whole drawing pass on the model. The check
 * comes before the canvas is cleared, so a refused table leaves the earlier text in place.
 * NotifyChanged comes last on each path, when the model is complete.
 */
#include "chart/drawing.h"

#include <cmath>
#include <cstdint>

#include "chart/geometry.h"
#include "chart/horizontal_scale.h"
#include "chart/legend_polygons.h"
#include "chart/pools.h"
#include "chart/vertical_scale.h"

namespace dosu {

bool IsDrawable(const SeriesStore& store, const Analysis& a) {
  if (!IsDrawableClassCount(a.classCount)) return false;
  // For 10 classes this checks the cells 0..13; the class count is tested first, as it decides how
  // far the table is read.
  const int lastClass = a.classCount + 3;
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    for (int c = 0; c <= lastClass; ++c) {
      const double cell = a.table[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)];
      // NaN is not below 0, so isfinite has to catch it.
      if (!std::isfinite(cell) || cell < 0) return false;
    }
  }
  return true;
}

void HideCanvas(ChartModel& chart) {
  chart.canvas.isVisible = false;
  chart.NotifyChanged();
}

bool DrawChart(ChartModel& chart, const SeriesStore& store, const Analysis& a, FrequencyMode mode,
               double innerWidthTwips) {
  if (!IsDrawable(store, a)) {
    HidePools(chart);
    chart.NotifyChanged();
    return false;
  }
  chart.canvas.isVisible = true;
  chart.canvas.Clear();
  chart.scaleTop = 1;
  chart.canvas.fontPoints = kLegendFontPoints;
  DrawLegend(chart, store, a);
  chart.canvas.fontPoints = kScaleFontPoints;
  DrawVerticalScale(chart, store, a, mode);
  DrawHorizontalScale(chart, store, a, innerWidthTwips);
  DrawPolygons(chart, store, a);
  chart.NotifyChanged();
  return true;
}

}  // namespace dosu
