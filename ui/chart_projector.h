#pragma once

#include <QWidget>

#include "ui/chart_painter.h"

namespace dosu {

class ChartSource;

// A chart alone on a whole screen, for a projector: a window of its own that paints the
// source's chart, titled, through the same painter, as large as the screen allows. Its owner
// repaints it after every change of the chart. Esc or F11 takes it away again.
class ChartProjector : public QWidget {
  Q_OBJECT
 public:
  // The projector belongs to the window of the owner (it closes with it); caption: what its
  // chart is, for the projector's own title.
  ChartProjector(QWidget& owner, const ChartSource& source, const QString& caption);

  // Shows the projector full screen on the screen of the owner's window.
  void ShowOnScreen();
  // The look on the screen, as the chart in its window has it.
  void setChartStyle(const ChartStyle& style);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget& owner_;
  const ChartSource& source_;
  ChartStyle style_;
};

}  // namespace dosu
