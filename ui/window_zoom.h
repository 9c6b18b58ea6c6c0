#pragma once

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <vector>

class QWidget;

namespace dosu {

// The zoom of the window: one factor for the place, size and font of every control and for the
// chart, so the layout is scaled, never rearranged. By default the factor is 1 where the layout
// fits the window's inner area and else the largest factor that fits; the zoom commands fix a
// factor, fitting follows the window's size at any factor; no factor is ever larger than fits.
// The choice is kept across runs.
class WindowZoom : public QObject {
  Q_OBJECT
 public:
  enum class Mode { Default, Fit, Fixed };

  // window: the top-level window whose zoom this is; surface: its inner area, whose size the
  // factor is fitted to. layoutTwips: the designed size of the inner area.
  WindowZoom(QWidget& window, QWidget& surface, QSizeF layoutTwips);

  // Places a control at its designed rectangle (twips, in its container) with its current font
  // as the designed one, now and at every later factor. A control that sizes itself to its
  // text keeps only its top-left corner.
  void Place(QWidget& control, QRectF twips, bool isSizedToText = false);

  double factor() const { return factor_; }
  Mode mode() const { return mode_; }

  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void FitToWindow();

  // The largest factor at which a layout of layoutPx fits into availablePx.
  static double FitFactor(QSizeF availablePx, QSizeF layoutPx);

 signals:
  // After the controls took their places at a new factor.
  void factorChanged(double factor);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placement {
    QWidget* control;
    QRectF twips;
    QFont font;
    bool isSizedToText;
  };

  void Choose(Mode mode, double fixedFactor);
  void Follow();
  void Apply(double factor);
  void PlaceAt(const Placement& placement, double factor) const;
  double FitFactorNow() const;

  QWidget& window_;
  QWidget& surface_;
  QSizeF layoutTwips_;
  std::vector<Placement> placements_;
  Mode mode_ = Mode::Default;
  double fixedFactor_ = 1;
  double factor_ = 1;
};

}  // namespace dosu
