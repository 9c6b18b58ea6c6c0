#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

#include "chart/series_looks.h"

class QPainter;

namespace dosu {

// What tells a series apart without its colour: a dash pattern in units of the pen's width
// (empty for a solid line) and the marker drawn at each vertex and in the legend.
struct SeriesMark {
  QList<qreal> dashPattern;
  MarkerShape shape = MarkerShape::Circle;
  bool isFilled = true;  // a hollow marker is filled with the paper's colour
};

// The mark of series s (0..11); no two series share a dash pattern or a marker. Another s is
// a programming error and throws std::out_of_range.
SeriesMark SeriesMarkOf(int s);

// Paints a marker centred on a point of the painter's coordinates, sized in twips like the
// chart's lines.
void PaintMarker(QPainter& painter, const SeriesMark& mark, QPointF centre, double twipsPerPixel,
                 const QColor& colour, const QColor& paper);

}  // namespace dosu
