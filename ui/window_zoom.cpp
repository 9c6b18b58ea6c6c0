#include "ui/window_zoom.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/zoom_steps.h"
#include "ui/app_settings.h"
#include "ui/twips.h"

namespace dosu {

namespace {

constexpr double kSame = 1e-6;

const QString kSettingsKey = QStringLiteral("window/zoom");
const QString kFitSetting = QStringLiteral("fit");

// The style draws a radio button's round mark at one size whatever the font; at another zoom
// the mark is sized with the text beside it, and the label, whose font need not shrink in
// proportion, is narrowed just enough to show whole.
void ZoomRadioButton(QRadioButton& button, QFont font, double factor) {
  const int markPx = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
  button.setStyleSheet(
      std::abs(factor - 1) < kSame
          ? QString()
          : QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }")
                .arg(std::max(6L, std::lround(markPx * factor))));
  button.setFont(font);
  const QStyle& style = *button.style();
  const double availablePx =
      button.width() - style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) -
      style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button) -
      2;  // the focus frame around the label
  const double advancePx = QFontMetricsF(font).horizontalAdvance(button.text());
  if (availablePx > 0 && advancePx > availablePx) {
    font.setStretch(std::max(1, static_cast<int>(100 * availablePx / advancePx)));
    button.setFont(font);
  }
}

}  // namespace

WindowZoom::WindowZoom(QWidget& window, QWidget& surface, QSizeF layoutTwips)
    : QObject(&window), window_(window), surface_(surface), layoutTwips_(layoutTwips) {
  const QString saved = Settings().value(kSettingsKey).toString();
  bool isNumber = false;
  const double savedFactor = saved.toDouble(&isNumber);
  if (saved == kFitSetting) {
    mode_ = Mode::Fit;
  } else if (isNumber && savedFactor >= kZoomSteps.front() && savedFactor <= kZoomSteps.back()) {
    mode_ = Mode::Fixed;
    fixedFactor_ = savedFactor;
  }
  window_.setProperty(kZoomProperty, factor_);
  surface_.installEventFilter(this);
}

void WindowZoom::Place(QWidget& control, QRectF twips, bool isSizedToText) {
  placements_.push_back({&control, twips, control.font(), isSizedToText});
  PlaceAt(placements_.back(), factor_);
}

void WindowZoom::ZoomIn() { Choose(Mode::Fixed, ZoomedIn(factor_)); }

void WindowZoom::ZoomOut() { Choose(Mode::Fixed, ZoomedOut(factor_)); }

void WindowZoom::ActualSize() { Choose(Mode::Fixed, kActualSizeZoom); }

void WindowZoom::FitToWindow() { Choose(Mode::Fit, 1); }

double WindowZoom::FitFactor(QSizeF availablePx, QSizeF layoutPx) {
  if (layoutPx.isEmpty() || availablePx.isEmpty()) return 1;
  const double factor =
      std::min(availablePx.width() / layoutPx.width(), availablePx.height() / layoutPx.height());
  // Rounded down to a thousandth, so the rounded places of the controls never reach past the
  // edge; never smaller than the smallest step.
  return std::max(kZoomSteps.front(), std::floor(factor * 1000) / 1000);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &surface_ && event->type() == QEvent::Resize) Follow();
  return QObject::eventFilter(watched, event);
}

void WindowZoom::Choose(Mode mode, double fixedFactor) {
  mode_ = mode;
  fixedFactor_ = fixedFactor;
  Settings().setValue(kSettingsKey, mode == Mode::Fit     ? kFitSetting
                                    : mode == Mode::Fixed ? QString::number(fixedFactor)
                                                          : QString());
  Follow();
}

void WindowZoom::Follow() {
  switch (mode_) {
    case Mode::Default:
      Apply(std::min(1.0, FitFactorNow()));
      break;
    case Mode::Fit:
      Apply(FitFactorNow());
      break;
    case Mode::Fixed:
      // Never larger than fits: nothing scrolls, so a larger factor would put the exit button
      // and the chart's right part out of reach. The factor itself is kept for a larger window.
      Apply(std::min(fixedFactor_, FitFactorNow()));
      break;
  }
}

double WindowZoom::FitFactorNow() const {
  const double twipsPerPixel = 1440.0 / surface_.logicalDpiX();
  return FitFactor(QSizeF(surface_.size()), layoutTwips_ / twipsPerPixel);
}

void WindowZoom::Apply(double factor) {
  if (std::abs(factor - factor_) < kSame) return;
  factor_ = factor;
  window_.setProperty(kZoomProperty, factor_);
  for (const Placement& placement : placements_) PlaceAt(placement, factor_);
  emit factorChanged(factor_);
}

void WindowZoom::PlaceAt(const Placement& placement, double factor) const {
  QWidget& control = *placement.control;
  QFont font = placement.font;
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  } else if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
  }
  control.setFont(font);
  const QRectF& t = placement.twips;
  const QRect rect = TwipsRect(control, t.left(), t.top(), t.width(), t.height());
  if (placement.isSizedToText) {
    control.move(rect.topLeft());
    control.adjustSize();
  } else {
    control.setGeometry(rect);
  }
  if (auto* radio = qobject_cast<QRadioButton*>(&control)) ZoomRadioButton(*radio, font, factor);
}

}  // namespace dosu
