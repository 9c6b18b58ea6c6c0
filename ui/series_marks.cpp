/*
 * Gives each series number a fixed dash pattern and marker, and paints the markers. SeriesMarkOf
 * looks the pair up in a constant table, and PaintMarker draws the shape in one of two ways: Cross
 * and Plus as two strokes, the others as a filled outline. Sizes are held in twips and divided by
 * the caller's twips per pixel, so markers scale with the resolution.
 */
#include "ui/series_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <array>
#include <stdexcept>
#include <string>

#include "ui/chart_painter.h"

namespace dosu {

namespace {

// Eight design pixels across: large enough to tell a triangle from a diamond on paper, small
// enough not to hide the polygon's course between close classes.
constexpr double kMarkerSizeTwips = 8 * kTwipsPerDesignPixel;
constexpr double kMarkerOutlineTwips = 1.5 * kTwipsPerDesignPixel;
constexpr double kMarkerStrokeTwips = 2 * kTwipsPerDesignPixel;

// The index is the series number, so moving an entry changes how existing charts look. Series 6 to
// 10 repeat the shapes of 0 to 4 hollow; Cross and Plus have no inside, and isFilled does not
// affect them.
const std::array<SeriesMark, 12>& Marks() {
  // Patterns differ in the length of their dashes and in how many dots follow a dash, so that
  // none is another one stretched.
  static const std::array<SeriesMark, 12> marks{{
      {{}, MarkerShape::Circle, true},
      {{6, 3}, MarkerShape::Square, true},
      {{1, 2}, MarkerShape::TriangleUp, true},
      {{6, 2, 1, 2}, MarkerShape::Diamond, true},
      {{12, 4}, MarkerShape::TriangleDown, true},
      {{6, 2, 1, 2, 1, 2}, MarkerShape::Cross, true},
      {{3, 2}, MarkerShape::Circle, false},
      {{12, 3, 3, 3}, MarkerShape::Square, false},
      {{1, 1}, MarkerShape::TriangleUp, false},
      {{12, 3, 1, 3}, MarkerShape::Diamond, false},
      {{12, 3, 3, 3, 3, 3}, MarkerShape::TriangleDown, false},
      {{8, 2, 1, 2, 1, 2, 1, 2}, MarkerShape::Plus, true},
  }};
  return marks;
}

// Corners around centre c for a marker of radius r, with y growing downwards. Circle, Cross and
// Plus give an empty polygon, as PaintMarker draws them itself.
QPolygonF Outline(MarkerShape shape, QPointF c, double r) {
  switch (shape) {
    case MarkerShape::Square:
      // A full square would look larger than the other shapes; with r = 4 its side is 6.8 instead
      // of 8.
      return QPolygonF(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7));
    case MarkerShape::TriangleUp:
      return QPolygonF(
          {{c.x(), c.y() - r}, {c.x() + r, c.y() + r * 0.8}, {c.x() - r, c.y() + r * 0.8}});
    case MarkerShape::TriangleDown:
      return QPolygonF(
          {{c.x(), c.y() + r}, {c.x() + r, c.y() - r * 0.8}, {c.x() - r, c.y() - r * 0.8}});
    case MarkerShape::Diamond:
      return QPolygonF(
          {{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}});
    case MarkerShape::Circle:
    case MarkerShape::Cross:
    case MarkerShape::Plus:
      break;
  }
  return {};
}

}  // namespace

SeriesMark SeriesMarkOf(int s) {
  // Tested while s is still signed, as the cast below would turn -1 into a huge index.
  if (s < 0 || s >= static_cast<int>(Marks().size())) {
    throw std::out_of_range("SeriesMarkOf: series " + std::to_string(s) + " is not one of 0..11");
  }
  return Marks()[static_cast<std::size_t>(s)];
}

void PaintMarker(QPainter& painter, const SeriesMark& mark, QPointF c, double twipsPerPixel,
                 const QColor& colour, const QColor& paper) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // At kTwipsPerDesignPixel this is 8 / 2 = 4 pixels; at half as many twips per pixel it is 8.
  const double r = kMarkerSizeTwips / twipsPerPixel / 2;
  if (mark.shape == MarkerShape::Cross || mark.shape == MarkerShape::Plus) {
    QPen pen(colour, kMarkerStrokeTwips / twipsPerPixel);
    // Flat caps end the strokes exactly at d; Qt's default square cap would lengthen each end by
    // half the pen's width.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Diagonal arms are longer than d: with r = 4, d = 3.2 gives an arm of about 4.5, close to the
    // 4 of a Plus.
    const double d = mark.shape == MarkerShape::Cross ? r * 0.8 : r;
    if (mark.shape == MarkerShape::Cross) {
      painter.drawLine(QLineF(c.x() - d, c.y() - d, c.x() + d, c.y() + d));
      painter.drawLine(QLineF(c.x() - d, c.y() + d, c.x() + d, c.y() - d));
    } else {
      painter.drawLine(QLineF(c.x() - d, c.y(), c.x() + d, c.y()));
      painter.drawLine(QLineF(c.x(), c.y() - d, c.x(), c.y() + d));
    }
    painter.restore();
    return;
  }
  QPen pen(colour, kMarkerOutlineTwips / twipsPerPixel);
  // Keeps the corners pointed, where Qt's default bevel would blunt the triangles and the diamond.
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // A hollow marker is painted with paper rather than left open, so it covers whatever was drawn
  // beneath it.
  painter.setBrush(mark.isFilled ? colour : paper);
  if (mark.shape == MarkerShape::Circle) {
    painter.drawEllipse(c, r * 0.9, r * 0.9);
  } else {
    painter.drawPolygon(Outline(mark.shape, c, r));
  }
  painter.restore();
}

}  // namespace dosu
