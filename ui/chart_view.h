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
// so what was printed stays across repaints until the model's canvas is cleared.
class ChartView : public QWidget {
  Q_OBJECT
 public:
  ChartView(ChartModel& model, QWidget* parent = nullptr);

  // Shows or hides the view as model.canvas.isVisible says and repaints it. The owner calls it
  // after every command that changes the chart (drawing, reset, hiding the canvas).
  void SyncFromModel();

  // Sets model.canvas.innerWidthTwips from the widget's width minus its border. Runs on every
  // resize and show; a hidden view gets its resize event only when shown, so an owner that
  // places it while hidden calls this once after setGeometry, before the first drawing.
  void MeasureInnerWidth();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  ChartModel& model_;
};

}  // namespace dosu
