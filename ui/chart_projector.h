#pragma once

#include <QWidget>

namespace dosu {

class ChartView;

// The chart alone on a whole screen, for a projector: a window of its own that paints the
// chart view's model through the same painter, as large as the screen allows, and follows
// every redraw. Esc or F11 takes it away again.
class ChartProjector : public QWidget {
  Q_OBJECT
 public:
  // The projector belongs to the window of the view (it closes with it).
  explicit ChartProjector(ChartView& view);

  // Shows the projector full screen on the screen of the view's window.
  void ShowOnScreen();
  // The title of the chart on screen, shown above it as the window's title strip shows it.
  void setTitle(const QString& title);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ChartView& view_;
  QString title_;
};

}  // namespace dosu
