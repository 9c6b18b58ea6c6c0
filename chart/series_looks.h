#pragma once

#include <vector>

#include "chart/chart_model.h"
#include "chart/series_runs.h"

namespace dosu {

enum class MarkerShape { Circle, Square, TriangleUp, Diamond, TriangleDown, Cross, Plus };

// What tells a series apart without its colour, for black-and-white printers and washed-out
// projectors: a dash pattern in units of the line's width (empty for a solid line) and the
// marker drawn at each vertex and in the legend.
struct SeriesLook {
  std::vector<double> dashPattern;
  MarkerShape shape = MarkerShape::Circle;
  bool isFilled = true;  // a hollow marker is filled with the paper's colour
};

// The look of series s (0..11); no two series share a dash pattern or a marker. Another s is
// a programming error and throws std::out_of_range.
const SeriesLook& SeriesLookOf(int s);

// Eight design pixels across: large enough to tell a triangle from a diamond on paper, small
// enough not to hide the polygon's course between close classes.
inline constexpr double kMarkerSizeTwips = 8 * kTwipsPerDesignPixel;
inline constexpr double kMarkerOutlineTwips = 1.5 * kTwipsPerDesignPixel;
inline constexpr double kMarkerStrokeTwips = 2 * kTwipsPerDesignPixel;

// A marker as a painter draws it, around its centre, r being half its size: a filled outline
// (square, triangles, diamond), a circle of radius circleRadius, or strokes (cross, plus),
// each two points.
struct MarkerFigure {
  std::vector<RunPoint> outline;
  double circleRadius = 0;
  std::vector<std::pair<RunPoint, RunPoint>> strokes;
};
MarkerFigure MarkerFigureOf(MarkerShape shape, double x, double y, double r);

}  // namespace dosu
