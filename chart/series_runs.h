#pragma once

#include <vector>

#include "chart/chart_model.h"

namespace dosu {

struct RunPoint {
  float x = 0, y = 0;
  friend bool operator==(const RunPoint&, const RunPoint&) = default;
};

// A run of visible segments of one series, each beginning where the one before it ends: the
// polygon, or the legend sample. Vector surfaces draw each run as one polyline.
struct SeriesRun {
  int series = 0;
  const LineObject* first = nullptr;  // width, style and colour of the whole run
  std::vector<RunPoint> points;
  bool isLegendSample = false;
};

// The runs of every series of the polygon segments, series by series in pool order. The
// legend sample is three coinciding lines; it gives one run.
std::vector<SeriesRun> SeriesRuns(const LinePool& segments);

}  // namespace dosu
