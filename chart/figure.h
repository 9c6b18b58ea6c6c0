#pragma once

#include <string>
#include <vector>

#include "chart/chart_model.h"

namespace dosu {

// The charts beyond the polygon chart are drawn as plain primitives in twips of the inner area
// of a canvas of the chart's own size, so that every front end paints them the same way: a
// line, a filled rectangle or a text, each knowing which series it belongs to.

inline constexpr int kNoSeries = -1;

struct FigureLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int widthPx = 1;
  LineStyle style = LineStyle::Solid;
  int colour = kWindowTextColour;
  // The series whose data the line shows, so that a black-and-white surface can give it the
  // series' dash pattern; kNoSeries for the scale.
  int series = kNoSeries;
  // A point of a series' data line that a black-and-white surface marks with the series' marker.
  bool hasVertexMarks = false;

  friend bool operator==(const FigureLine&, const FigureLine&) = default;
};

struct FigureRect {
  double x = 0, y = 0, width = 0, height = 0;  // top-left corner and size
  int colour = kWindowTextColour;
  // How much of the colour covers what lies below: 1 is solid, 0.35 lets the lines show.
  double fillOpacity = 1;
  int outlineWidthPx = 0;  // 0: no outline
  int series = kNoSeries;

  friend bool operator==(const FigureRect&, const FigureRect&) = default;
};

// What a text says about the chart, for front ends that style or describe texts by it.
enum class FigureTextRole {
  ScaleLabel,   // a number of a scale
  AxisUnit,     // the unit or the quantity of an axis
  LegendName,   // a series' name beside its legend sample
  SeriesLabel,  // a series' name beside its own plot
  Heading,      // what the chart shows
};

enum class TextAnchor { Left, Centre, Right };

struct FigureText {
  std::u16string text;
  double x = 0;  // the left end, centre or right end as the anchor says
  double y = 0;  // the top
  double points = 20;
  FigureTextRole role = FigureTextRole::ScaleLabel;
  TextAnchor anchor = TextAnchor::Left;
  // The most width the text may take; a longer text is narrowed to it. 0: no limit.
  double maxWidthTwips = 0;

  friend bool operator==(const FigureText&, const FigureText&) = default;
};

// Rectangles are painted first, then lines, then texts.
struct Figure {
  std::vector<FigureRect> rects;
  std::vector<FigureLine> lines;
  std::vector<FigureText> texts;

  bool isEmpty() const { return rects.empty() && lines.empty() && texts.empty(); }
  friend bool operator==(const Figure&, const Figure&) = default;
};

}  // namespace dosu
