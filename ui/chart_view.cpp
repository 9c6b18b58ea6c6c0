#include "ui/chart_view.h"

#include <QPainter>

#include "ui/twips.h"

namespace dosu {

ChartView::ChartView(ChartModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  model_.SetChangeListener([this] { FollowModel(); });
  FollowModel();
}

ChartView::~ChartView() { model_.SetChangeListener({}); }

double ChartView::InnerWidthTwips() const {
  return PxToTwips(*this, width() - 2 * kCanvasBorderPx);
}

void ChartView::setChartStyle(const ChartStyle& style) {
  style_ = style;
  update();
}

void ChartView::FollowModel() {
  setVisible(model_.canvas.isVisible);
  update();
  emit modelChanged();
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintChartModel(painter, model_, palette(), TwipsPerPixel(*this), size(), style_);
}

}  // namespace dosu
