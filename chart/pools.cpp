/*
 * Fills, hides and resets the pools of line objects that the chart draws with. CreatePools runs
 * once, on pools that already hold their element 0, and gives every segment its legend place and
 * colour. ResetPools brings the segments back to that place after a drawing has moved them, while
 * HidePools leaves them where they are. The series share one segment pool, split into equal blocks
 * that SegmentIndex addresses.
 */
#include "chart/pools.h"

#include <stdexcept>
#include <string>

#include "chart/drawing.h"
#include "chart/geometry.h"
#include "chart/palette.h"

namespace dosu {

namespace {

// Places a segment at its series' legend slot in the order the line object takes it: x1, then
// x2 from x1, then y1, then y2 from y1.
void PlaceAtLegendSlot(LineObject& line, int s) {
  const LegendPlace slot = LegendSlot(s);
  line.x1 = static_cast<float>(slot.x1);
  line.x2 = static_cast<float>(line.x1 + kLegendSampleLength);
  line.y1 = static_cast<float>(slot.y);
  line.y2 = line.y1;
}

// Creates every further element of a pool in index order, where element 0 lies.
void CreateRestAtFirstPlace(LinePool& pool) {
  for (int i = 1; i < pool.capacity(); ++i) {
    LineObject& created = pool.Create(i);
    const LineObject& first = pool.at(0);
    created.x1 = first.x1;
    created.x2 = first.x2;
    created.y1 = first.y1;
    created.y2 = first.y2;
  }
}

// Runs to size(), the elements created so far, whereas CreateRestAtFirstPlace runs to capacity().
void HideAll(LinePool& pool) {
  for (int i = 0; i < pool.size(); ++i) pool.at(i).isVisible = false;
}

}  // namespace

int SegmentIndex(int s, int i) {
  // Checked here because the pool itself could not notice the slip: segment 100 of series 0 would
  // be index 100, a valid element that belongs to series 1. Segment 5 of series 2 gives 205.
  if (s < 0 || s >= kSeriesCount || i < 0 || i >= kSegmentsPerSeries) {
    throw std::out_of_range("polygonSegments: segment " + std::to_string(i) + " of series " +
                            std::to_string(s) + " lies outside the series' block of 100");
  }
  return kSegmentsPerSeries * s + i;
}

// Does not call NotifyChanged, unlike CreatePools and ResetPools.
void HidePools(ChartModel& chart) {
  HideAll(chart.polygonSegments);
  HideAll(chart.boundaryTicks);
  HideAll(chart.gridLines);
}

void CreatePools(ChartModel& chart) {
  PlaceAtLegendSlot(chart.polygonSegments.at(0), 0);
  for (int s = 0; s < kSeriesCount; ++s) {
    for (int i = 0; i < kSegmentsPerSeries; ++i) {
      // Element 0 exists already and was placed above, so it must not be created a second time.
      if (s == 0 && i == 0) continue;
      const int index = SegmentIndex(s, i);
      PlaceAtLegendSlot(chart.polygonSegments.Create(index), s);
    }
  }
  for (int s = 0; s < kSeriesCount; ++s) {
    for (int i = 0; i < kSegmentsPerSeries; ++i) {
      chart.polygonSegments.at(SegmentIndex(s, i)).colour = SeriesColour(s);
    }
  }

  LineObject& tick = chart.boundaryTicks.at(0);
  tick.x1 = kAxisLeftX;
  tick.x2 = tick.x1;
  tick.y1 = kTickTopY;
  tick.y2 = static_cast<float>(tick.y1 + kTickLength);
  CreateRestAtFirstPlace(chart.boundaryTicks);
  chart.boundaryTicks.at(0).isVisible = false;

  LineObject& grid = chart.gridLines.at(0);
  grid.x1 = kAxisLeftX;
  grid.x2 = kAxisRightX;
  grid.y1 = kAxisY;
  grid.y2 = grid.y1;
  CreateRestAtFirstPlace(chart.gridLines);
  chart.gridLines.at(0).isVisible = false;
  chart.NotifyChanged();
}

// The segments must return to their slots because the legend sample of the next drawing is
// whichever three follow its polygon: after 8 classes, segments 6..8 lie on the polygon, yet with
// 5 classes they are the sample. Ticks and grid lines are only hidden, and colours stay as
// CreatePools set them.
void ResetPools(ChartModel& chart) {
  for (int s = 0; s < kSeriesCount; ++s) {
    for (int i = 0; i < kSegmentsPerSeries; ++i) {
      LineObject& segment = chart.polygonSegments.at(SegmentIndex(s, i));
      PlaceAtLegendSlot(segment, s);
      segment.isVisible = false;
    }
  }
  HideAll(chart.boundaryTicks);
  HideAll(chart.gridLines);
  chart.NotifyChanged();
}

}  // namespace dosu
