/*
 * Joins the visible segments of each series into polylines and marks the one that is the legend
 * sample. SeriesRuns walks the pool block by block, extending the current run while Continues
 * allows it and otherwise starting a new one. Each run points at its first line inside the pool,
 * so it must not outlive that line.
 */
#include "chart/series_runs.h"

#include <algorithm>

#include "chart/palette.h"
#include "core/series_store.h"

namespace dosu {

namespace {

bool Continues(const SeriesRun& run, const LineObject& line) {
  const LineObject& f = *run.first;
  // Exact float equality works because DrawPolygons copies each end point into the next segment's
  // start.
  return run.points.back() == RunPoint{line.x1, line.y1} && line.widthPx == f.widthPx &&
         line.style == f.style && line.colour == f.colour;
}

bool IsLegendSample(const SeriesRun& run) {
  if (run.series >= kSeriesCount || run.points.size() != 2) return false;
  const LegendPlace slot = LegendSlot(run.series);
  // The slot is cast to float to match coordinates that the lines hold in single precision.
  return run.points[0] == RunPoint{static_cast<float>(slot.x1), static_cast<float>(slot.y)} &&
         run.points[1].x == static_cast<float>(slot.x2);
}

}  // namespace

std::vector<SeriesRun> SeriesRuns(const LinePool& segments) {
  std::vector<SeriesRun> runs;
  for (int begin = 0; begin < segments.size(); begin += kSegmentsPerSeries) {
    const int s = begin / kSegmentsPerSeries;
    const int end = std::min(segments.size(), begin + kSegmentsPerSeries);
    const std::size_t firstOfSeries = runs.size();
    // A hidden segment breaks the run, even if the next visible one begins where the run ended.
    bool isPreviousVisible = false;
    for (int i = begin; i < end; ++i) {
      const LineObject& line = segments.at(i);
      if (!line.isVisible) {
        isPreviousVisible = false;
        continue;
      }
      if (isPreviousVisible && Continues(runs.back(), line)) {
        runs.back().points.push_back({line.x2, line.y2});
      } else {
        SeriesRun run{s, &line, {{line.x1, line.y1}, {line.x2, line.y2}}, false};
        // The second and third sample lines start at the slot's left end, not where the run ends,
        // so each forms a new run equal to the last and is dropped. The size test comes first, so
        // that back() is not called on an empty list or compared with another series.
        if (runs.size() == firstOfSeries || runs.back().points != run.points) {
          runs.push_back(std::move(run));
        }
      }
      isPreviousVisible = true;
    }
  }
  // Done last, since a run can still gain points while the pool is being walked.
  for (SeriesRun& run : runs) run.isLegendSample = IsLegendSample(run);
  return runs;
}

}  // namespace dosu
