#include "ui/scaled_chart.h"

#include <QPainter>

#include "ui/twips.h"

namespace dosu {

QSizeF ChartDesignSizePx() {
  return QSizeF(kCanvasOuterWidthTwips, kCanvasOuterHeightTwips) / kTwipsPerDesignPixel;
}

void PaintChartScaled(QPainter& painter, const ChartModel& model, const QPalette& palette,
                      const QRectF& target, const ChartStyle& style) {
  const QSizeF design = ChartDesignSizePx();
  painter.save();
  painter.translate(target.topLeft());
  // The view's own size is its designed size times the zoom, each rounded to whole pixels, so
  // the two directions may differ by a fraction of a pixel; stretching each on its own keeps
  // the border on the view's edges.
  painter.scale(target.width() / design.width(), target.height() / design.height());
  PaintChartModel(painter, model, palette, kTwipsPerDesignPixel, design.toSize(), style);
  painter.restore();
}

void ScaledChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintChartScaled(painter, model(), palette(), QRectF(rect()), chartStyle());
}

}  // namespace dosu
