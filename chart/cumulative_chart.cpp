/*
 * Builds the cumulative relative frequency chart as a Figure. DrawCumulativeChart draws the scale
 * first, then for each present series a legend entry and the line through the points that
 * CumulativePoints returns. Point k belongs to class boundary k, so BoundaryX places it by index
 * and RatioY by its share; the ticks use the same BoundaryX and so line up with the vertices.
 * Nothing is kept between calls.
 */
#include "chart/cumulative_chart.h"

#include <algorithm>
#include <cstddef>

#include "chart/figure_layout.h"
#include "chart/geometry.h"
#include "chart/legend_polygons.h"
#include "chart/palette.h"
#include "core/class_bounds.h"
#include "core/number_text.h"
#include "core/series_length.h"

namespace dosu {

namespace {

// The classes span this part of the horizontal axis; the scale's labels stand left of it.
constexpr double kFirstBoundaryX = 1500;
constexpr double kLastBoundaryX = 15000;
constexpr int kGridSteps = 10;  // 0, 0.1, ..., 1

int CountedClasses(const Analysis& counted) {
  return std::clamp<int>(counted.classCount, 0, kTableClasses);
}

// A table cell as a count; anything else counts as nothing.
int CellCount(double cell) {
  // NaN fails the comparisons and gives 0. The range test comes before the cast because converting
  // a double that int cannot hold is undefined.
  return cell >= 0 && cell <= kMaxValuesPerSeries ? static_cast<int>(cell) : 0;
}

// With 10 classes, boundary 3 lies at 1500 + 13500 * 3 / 10 = 5550. The max keeps a table without
// classes from dividing by zero; its boundary 0 then lies at 1500.
double BoundaryX(int b, int classes) {
  return kFirstBoundaryX + (kLastBoundaryX - kFirstBoundaryX) * b / std::max(classes, 1);
}

double RatioY(double ratio) { return kAxisY - ratio * kScaleHeight; }

void DrawScale(Figure& figure, const SeriesStore& store, const Analysis& counted) {
  const int classes = CountedClasses(counted);
  for (int k = 0; k <= kGridSteps; ++k) {
    // Dividing k anew each time avoids the rounding that repeated adding of 0.1 would pile up, so
    // the last ratio is exactly 1.
    const double ratio = static_cast<double>(k) / kGridSteps;
    const double y = RatioY(ratio);
    // At ratio 0 the horizontal axis, added below, takes the place of a grid line.
    if (k > 0) {
      AddLine(figure, kFirstBoundaryX, y, kLastBoundaryX, y, kThinLineWidthPx, LineStyle::Dotted);
    }
    AddText(figure, ValueText(Value(ratio)), kFirstBoundaryX - 150, y - kScaleLabelRaise,
            kScaleFontPoints, TextRole::ScaleLabel, TextAnchor::Right);
  }
  AddVerticalUnit(figure, u"(" + std::u16string(kCumulativeChartName) + u")");

  std::vector<double> values;
  std::vector<double> tickXs;
  for (int b = 0; b <= classes; ++b) {
    const double x = BoundaryX(b, classes);
    AddLine(figure, x, kTickTopY, x, kTickTopY + kTickLength, kThinLineWidthPx);
    values.push_back(ClassBoundary(counted.classStart, counted.classWidth, b));
    tickXs.push_back(x);
  }
  // The last point stands on the boundary that closes a closed last class: it counts the
  // values up to and with it.
  const int closing = counted.closedClass >= 0 ? counted.closedClass + 1 : -1;
  AddBoundaryLabels(figure, values, tickXs, closing);
  AddHorizontalUnit(figure, ValueText(store.horizontalUnit));
  AddLine(figure, kFirstBoundaryX, kVerticalAxisTopY, kFirstBoundaryX, kAxisY, kAxisWidthPx);
  AddLine(figure, kFirstBoundaryX, kAxisY, kLastBoundaryX, kAxisY, kAxisWidthPx);
}

}  // namespace

std::vector<CumulativePoint> CumulativePoints(const SeriesStore& store, const Analysis& counted,
                                              int s) {
  std::vector<CumulativePoint> points;
  if (s < 0 || s >= kSeriesCount) return points;
  const int n = SeriesLength(store, s);
  // This return also keeps n from being a zero divisor in the loop below.
  if (n == 0) return points;
  const int classes = CountedClasses(counted);
  const auto& cells = counted.table[static_cast<std::size_t>(s)];
  points.push_back({ClassBoundary(counted.classStart, counted.classWidth, 0), 0, 0.0});
  int cumulative = 0;
  // Counts of 2, 3 and 5 with n = 10 give the ratios 0.2, 0.5 and 1 after the starting 0. Cells
  // beyond the counted classes are left out.
  for (int c = 0; c < classes; ++c) {
    cumulative += CellCount(cells[static_cast<std::size_t>(c)]);
    const double ratio = static_cast<double>(cumulative) / n;
    points.push_back(
        {ClassBoundary(counted.classStart, counted.classWidth, c + 1), cumulative, ratio});
  }
  return points;
}

Figure DrawCumulativeChart(const SeriesStore& store, const Analysis& counted) {
  Figure figure;
  DrawScale(figure, store, counted);
  const int classes = CountedClasses(counted);
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    AddLegendEntry(figure, s, SeriesNameText(store.names[static_cast<std::size_t>(s)]));
    const std::vector<CumulativePoint> points = CumulativePoints(store, counted, s);
    // Each segment joins point k - 1 to point k, so a present series without points keeps its
    // legend entry but gets no line.
    for (std::size_t k = 1; k < points.size(); ++k) {
      const int b = static_cast<int>(k);
      AddLine(figure, BoundaryX(b - 1, classes), RatioY(points[k - 1].ratio), BoundaryX(b, classes),
              RatioY(points[k].ratio), kDataLineWidthPx, LineStyle::Solid, SeriesColour(s), s);
      // AddLine appends, so back() is the segment just added; the legend sample stays unmarked.
      figure.lines.back().hasVertexMarks = true;
    }
  }
  return figure;
}

}  // namespace dosu
