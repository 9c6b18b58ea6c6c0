/*
 * Turns a series number into a Qt dash pattern and marker, and draws that marker with the painter.
 * SeriesMarkOf copies the shared look; PaintMarker takes the result, gets its geometry from
 * MarkerFigureOf in painter units, and draws either open strokes or a filled circle or polygon.
 */
#include "ui/series_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <array>
#include <stdexcept>
#include <string>

#include "chart/series_looks.h"
#include "ui/chart_painter.h"

namespace dosu {

namespace {

QPointF ToPoint(const RunPoint& p) { return QPointF(p.x, p.y); }

}  // namespace

SeriesMark SeriesMarkOf(int s) {
  const SeriesLook& look = SeriesLookOf(s);
  SeriesMark mark;
  for (double unit : look.dashPattern) mark.dashPattern << unit;
  mark.shape = look.shape;
  mark.isFilled = look.isFilled;
  return mark;
}

void PaintMarker(QPainter& painter, const SeriesMark& mark, QPointF c, double twipsPerPixel,
                 const QColor& colour, const QColor& paper) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Half the marker's size in painter units: 90 twips at 15 twips per pixel would give 3.
  const double r = kMarkerSizeTwips / twipsPerPixel / 2;
  const MarkerFigure figure = MarkerFigureOf(mark.shape, c.x(), c.y(), r);
  if (!figure.strokes.empty()) {
    QPen pen(colour, kMarkerStrokeTwips / twipsPerPixel);
    // Qt's default square cap would lengthen each stroke by half the pen's width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const auto& [from, to] : figure.strokes) {
      painter.drawLine(QLineF(ToPoint(from), ToPoint(to)));
    }
    // This early return needs its own restore to balance the save above.
    painter.restore();
    return;
  }
  QPen pen(colour, kMarkerOutlineTwips / twipsPerPixel);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(mark.isFilled ? colour : paper);
  if (figure.circleRadius > 0) {
    painter.drawEllipse(c, figure.circleRadius, figure.circleRadius);
  } else {
    QPolygonF outline;
    for (const RunPoint& p : figure.outline) outline << ToPoint(p);
    painter.drawPolygon(outline);
  }
  painter.restore();
}

}  // namespace dosu
