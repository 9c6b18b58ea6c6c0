#pragma once

#include <QPalette>
#include <QSize>
#include <QWidget>

#include "chart/chart_model.h"
#include "ui/chart_painter.h"

namespace dosu {

// Picture2: paints a ChartModel (line objects and printed texts) in twips, with a thin
// single-line border. It holds a reference to the model and paints only what the model holds,
// so what was printed stays across repaints until the model's canvas is cleared. It watches
// the model: every change the chart library makes shows, hides or repaints it.
class ChartView : public QWidget {
  Q_OBJECT
 public:
  ChartView(ChartModel& model, QWidget* parent = nullptr);
  ~ChartView() override;

  // The width of the inner area, inside the border, for laying a chart out on this view.
  double InnerWidthTwips() const;
  const ChartModel& model() const { return model_; }
  // The look on the screen; the default is the colours alone.
  const ChartStyle& chartStyle() const { return style_; }
  void setChartStyle(const ChartStyle& style);

 signals:
  // After every change of the model, once the view has followed it: for the windows that
  // show the same chart in another form.
  void modelChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FollowModel();

  ChartModel& model_;
  ChartStyle style_;
};

}  // namespace dosu
