#include "ui/chart_view.h"

namespace dosu {

ChartView::ChartView(ChartModel& model, QWidget* parent) : QWidget(parent), model_(model) {}

void ChartView::paintEvent(QPaintEvent*) {}

void ChartView::resizeEvent(QResizeEvent*) {}

}  // namespace dosu
