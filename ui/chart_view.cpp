#include "ui/chart_view.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "chart/palette.h"
#include "ui/japanese_font.h"
#include "ui/twips.h"
#include "ui/window_colours.h"

namespace dosu {

namespace {

QColor LineColour(int colour, const QPalette& palette) {
  return colour == kWindowTextColour ? palette.windowText().color() : FromPalette(colour);
}

// Widths are in screen pixels whatever the twips transform, hence cosmetic pens. Thick lines
// get round ends so that the segments of a polygon join without notches.
QPen LinePen(const LineObject& line, const QPalette& palette) {
  QPen pen(LineColour(line.colour, palette));
  pen.setCosmetic(true);
  pen.setWidth(line.widthPx);
  pen.setCapStyle(line.widthPx > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // One pixel on, two off: the dotted style of the grid.
  if (line.style == LineStyle::Dotted) pen.setDashPattern({1, 2});
  return pen;
}

void PaintLine(QPainter& painter, const LineObject& line, const QPalette& palette) {
  if (!line.isVisible) return;
  painter.setPen(LinePen(line, palette));
  // Smoothing helps the slanted polygon sides; level and upright lines stay crisp.
  const bool isSlanted = line.x1 != line.x2 && line.y1 != line.y2;
  painter.setRenderHint(QPainter::Antialiasing, line.widthPx > 1 && isSlanted);
  painter.drawLine(QLineF(line.x1, line.y1, line.x2, line.y2));
}

void PaintPool(QPainter& painter, const LinePool& pool, const QPalette& palette) {
  for (int i = 0; i < pool.size(); ++i) PaintLine(painter, pool.at(i), palette);
}

}  // namespace

void PaintChartModel(QPainter& painter, const ChartModel& model, const QPalette& palette,
                     double twipsPerPixel, QSize outerSizePx) {
  const QRect outer(QPoint(0, 0), outerSizePx);
  const QRect inner =
      outer.adjusted(kCanvasBorderPx, kCanvasBorderPx, -kCanvasBorderPx, -kCanvasBorderPx);
  painter.fillRect(outer, palette.base());
  painter.setPen(QPen(palette.windowText().color(), kCanvasBorderPx));
  painter.drawRect(outer.adjusted(0, 0, -1, -1));

  painter.save();
  painter.setClipRect(inner);
  // The model's coordinates are twips from the top-left corner of the inner area.
  QTransform twips;
  twips.translate(inner.left(), inner.top());
  twips.scale(1 / twipsPerPixel, 1 / twipsPerPixel);

  // Texts first, at their unscaled point size: the transform places them, the font sizes them.
  painter.setPen(palette.windowText().color());
  QFont font(kJapaneseFace);
  for (const PrintedText& t : model.canvas.texts()) {
    font.setPointSizeF(t.points);
    painter.setFont(font);
    const QPointF topLeft = twips.map(QPointF(t.xTwips, t.yTwips));
    painter.drawText(QRectF(topLeft, QSizeF(inner.width() * 2, inner.height() * 2)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdU16String(t.text));
  }

  // Grid under ticks under axes under polygons, so the polygons are never hidden by the scale.
  painter.setTransform(twips);
  PaintPool(painter, model.line5, palette);
  PaintPool(painter, model.line4, palette);
  PaintLine(painter, model.line1, palette);
  PaintLine(painter, model.line2, palette);
  PaintPool(painter, model.line3, palette);
  painter.restore();
}

ChartView::ChartView(ChartModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  model_.SetChangeListener([this] { FollowModel(); });
  FollowModel();
}

ChartView::~ChartView() { model_.SetChangeListener({}); }

double ChartView::InnerWidthTwips() const {
  return PxToTwips(*this, width() - 2 * kCanvasBorderPx);
}

void ChartView::FollowModel() {
  setVisible(model_.canvas.isVisible);
  update();
  emit modelChanged();
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintChartModel(painter, model_, palette(), TwipsPerPixel(*this), size());
}

}  // namespace dosu
