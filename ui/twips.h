#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QVariant>
#include <QWidget>

#include "chart/chart_model.h"

namespace dosu {

// The zoom of a window: every place, size and font inside it is drawn this many times its
// designed size. It is a property of the top-level window, so every widget inside follows it.
inline constexpr char kZoomProperty[] = "dosuZoom";
inline double ZoomOf(const QWidget& w) {
  const QVariant zoom = w.window()->property(kZoomProperty);
  return zoom.isValid() && zoom.toDouble() > 0 ? zoom.toDouble() : 1.0;
}

// The one place where twips (1/1440 inch) become pixels: at the widget's logical DPI, which is
// 96 offscreen and under Xvfb (15 twips per pixel), times the window's zoom. High-DPI screens
// change the device pixel ratio, not the logical DPI, so Qt's own scaling takes care of them.
inline double TwipsPerPixel(const QWidget& w) { return 1440.0 / (w.logicalDpiX() * ZoomOf(w)); }
inline double TwipsToPx(const QWidget& w, double twips) { return twips / TwipsPerPixel(w); }
inline double PxToTwips(const QWidget& w, double px) { return px * TwipsPerPixel(w); }

// A control's rectangle from its left, top, width and height in twips, rounded to whole pixels.
inline QRect TwipsRect(const QWidget& w, double left, double top, double width, double height) {
  const double k = TwipsPerPixel(w);
  return QRect(qRound(left / k), qRound(top / k), qRound(width / k), qRound(height / k));
}

}  // namespace dosu
