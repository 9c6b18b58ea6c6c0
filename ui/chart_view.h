#pragma once

#include <QPalette>
#include <QSize>
#include <QWidget>

#include "chart/chart_model.h"

class QPainter;

namespace dosu {

// Paints a chart model onto any paint device of the given outer size in pixels: the window
// colour as background, a one-pixel border in the window-text colour, then inside it the
// printed texts and the visible line objects, twips turned into pixels by one transform.
void PaintChartModel(QPainter& painter, const ChartModel& model, const QPalette& palette,
                     double twipsPerPixel, QSize outerSizePx);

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

 signals:
  // After every change of the model, once the view has followed it: for the windows that
  // show the same chart in another form.
  void modelChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FollowModel();

  ChartModel& model_;
};

}  // namespace dosu
