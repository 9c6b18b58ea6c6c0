#pragma once

#include <emscripten/val.h>

#include <vector>

#include "app/lesson.h"
#include "chart/figure.h"
#include "chart/series_looks.h"

namespace dosu {

// The charts beyond the polygons as the page paints them: every rectangle, line and text of
// the chart models, in the canvas's twips, with the black-and-white look's dashes and markers.

// A marker of the black-and-white look around (x, y), as the desktop's painter draws it.
emscripten::val MarkerData(const SeriesLook& look, double x, double y);

// Filled rectangles (the histogram's bars, the boxes), each outline dashed as its series' lines
// in the black-and-white look.
emscripten::val FigureRectsData(const std::vector<FigureRect>& rects, bool isMonochrome);

// The cumulative relative frequency polygon of the chart on screen, or why there is none.
emscripten::val CumulativeData(const Lesson& lesson, bool isMonochrome);

// The box plots of the series loaded, or why there are none.
emscripten::val BoxPlotData(const Lesson& lesson, bool isVertical, bool showsMean,
                            bool isMonochrome);

}  // namespace dosu
