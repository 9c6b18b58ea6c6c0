#include "chart/horizontal_scale.h"

#include "chart/geometry.h"
#include "core/class_bounds.h"
#include "core/number_text.h"

namespace dosu {

double ColumnWidth(std::int16_t classCount) {
  const auto columns = static_cast<std::int16_t>(classCount + 1);
  return kClassesWidthTwips / columns;
}

float OriginX(double columnWidth) {
  if (columnWidth * 0.5 > 800) return static_cast<float>(1200 + columnWidth * 0.5);
  return 2000;
}

void DrawHorizontalScale(ChartModel& chart, const SeriesStore& store, const Analysis& a,
                         double innerWidthTwips) {
  ChartCanvas& canvas = chart.canvas;
  chart.columnWidth = ColumnWidth(a.classCount);
  chart.originX = OriginX(chart.columnWidth);

  const int lastBoundary = static_cast<std::int16_t>(a.classCount + 1);
  for (int b = 0; b <= lastBoundary; ++b) {
    const double value = ClassBoundary(a.classStart, a.classWidth, b);
    const double x = chart.originX + b * chart.columnWidth;
    // Labels are placed from their character count, never measured: 150 twips per character
    // of the plain form, which has no sign blank, so a label ends near its tick.
    const auto n = static_cast<double>(ValueText(Value(value)).size());
    canvas.printX = static_cast<float>(x - 150 * n);
    canvas.printY = kBoundaryLabelY;
    canvas.Print(NumericText(value));
    LineObject& tick = chart.boundaryTicks.at(b);
    tick.isVisible = true;
    tick.x1 = static_cast<float>(x);
    tick.x2 = tick.x1;
  }

  const std::u16string unit = ValueText(store.horizontalUnit);
  const int m = AnsiByteLength(unit);
  canvas.printX = static_cast<float>(innerWidthTwips - 140.0 * (m + 2));
  canvas.printY = kHorizontalUnitY;
  canvas.fontPoints = 14;
  canvas.Print(u"(" + unit + u")");
  canvas.fontPoints = 20;
}

}  // namespace dosu
