/*
 * Shows the line segments of each present series, prints its name in the legend and lays the
 * segments along its frequency polygon. DrawLegend has to run first, because it raises
 * chart.scaleTop to the largest cell it reads and DrawPolygons turns cells into heights with that
 * top. DrawPolygons stores finished coordinates, so a later change of the scale does not move
 * them.
 */
#include "chart/legend_polygons.h"

#include <cstdint>

#include "chart/geometry.h"
#include "chart/palette.h"
#include "chart/pools.h"
#include "core/number_text.h"

namespace dosu {

namespace {

double Cell(const Analysis& a, int s, int c) {
  return a.table.at(static_cast<std::size_t>(s)).at(static_cast<std::size_t>(c));
}

}  // namespace

std::u16string SeriesNameText(const Value& name) {
  return name.isNumber() ? NumericText(name.number()) : name.text();
}

void DrawLegend(ChartModel& chart, const SeriesStore& store, const Analysis& a) {
  const int lastSegment = static_cast<std::int16_t>(a.classCount + 3);
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    // With 5 classes this shows segments 0..8. DrawPolygons moves only 0..5, so 6..8 stay at the
    // legend slot as the sample. The table needs a column for each of them, or Cell throws.
    for (int i = 0; i <= lastSegment; ++i) {
      chart.polygonSegments.at(SegmentIndex(s, i)).isVisible = true;
      const double cell = Cell(a, s, i);
      if (cell > chart.scaleTop) chart.scaleTop = cell;
    }
    const int column = LegendColumn(s);
    chart.canvas.printX = static_cast<float>(kLegendNameX + kLegendColumnStep * column);
    chart.canvas.printY = static_cast<float>(kLegendNameY[s <= 5 ? 0 : 1]);
    // A name may reach to the next column's sample; the painter narrows a longer one.
    const double nextSampleX = kLegendSampleX + kLegendColumnStep * (column + 1);
    chart.canvas.Print(SeriesNameText(store.names[static_cast<std::size_t>(s)]),
                       TextRole::LegendName, nextSampleX);
  }
}

void DrawPolygons(ChartModel& chart, const SeriesStore& store, const Analysis& a) {
  const int classCount = a.classCount;
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    LineObject& first = chart.polygonSegments.at(SegmentIndex(s, 0));
    // With columnWidth 2000 and originX 2200 the polygon starts at 1200, and its first vertex
    // falls at 3200, midway between boundaries 0 and 1.
    first.x1 = static_cast<float>(chart.originX - 0.5 * chart.columnWidth);
    first.y1 = chart.horizontalAxis.y1;
    for (int c = 0; c <= classCount; ++c) {
      LineObject& segment = chart.polygonSegments.at(SegmentIndex(s, c));
      segment.x2 = static_cast<float>(chart.columnWidth + segment.x1);
      segment.y2 = static_cast<float>(ScaleY(chart.scaleTop, Cell(a, s, c)));
      if (c < classCount) {
        LineObject& next = chart.polygonSegments.at(SegmentIndex(s, c + 1));
        // Copied rather than computed again, so that the exact comparison in SeriesRuns finds the
        // segments joined.
        next.x1 = segment.x2;
        next.y1 = segment.y2;
      }
    }
  }
}

}  // namespace dosu
