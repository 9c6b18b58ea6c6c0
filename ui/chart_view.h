#pragma once

#include <QWidget>

#include "chart/chart_model.h"

namespace dosu {

// Picture2: paints a ChartModel (line objects and printed texts) in twips, with a thin
// single-line border. It holds a reference to the model; call update() after changing it.
class ChartView : public QWidget {
  Q_OBJECT
 public:
  ChartView(ChartModel& model, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ChartModel& model_;
};

}  // namespace dosu
