#pragma once

#include <QPointer>
#include <QWidget>

namespace dosu {

// A bright frame around the control that has the keyboard focus, so that it can be seen on the
// green window from across a room. It is drawn on top of the window's inner area, just outside
// the control, and lets every click through; no control moves or changes size for it.
class FocusRing : public QWidget {
  Q_OBJECT
 public:
  explicit FocusRing(QWidget& surface);

  // The control the ring stands around, or nullptr.
  QWidget* target() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* focused);
  void PlaceAroundTarget();
  int ThicknessPx() const;

  QWidget& surface_;
  QPointer<QWidget> target_;
};

}  // namespace dosu
