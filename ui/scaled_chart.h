#pragma once

#include <QPalette>
#include <QRectF>

#include "ui/chart_view.h"

class QPainter;

namespace dosu {

// Paints the chart as designed (its outer size in pixels of the 96-dpi screen it was laid out
// on) stretched over the target rectangle: one transform scales the texts, the lines and their
// widths alike, so the picture stays crisp at every size and device pixel ratio.
void PaintChartScaled(QPainter& painter, const ChartModel& model, const QPalette& palette,
                      const QRectF& target, const ChartStyle& style = {});

// The designed outer size of the chart in pixels of the 96-dpi screen.
QSizeF ChartDesignSizePx();

// Picture2 in a zoomed window: the chart view, painted at the window's zoom.
class ScaledChartView : public ChartView {
  Q_OBJECT
 public:
  using ChartView::ChartView;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace dosu
