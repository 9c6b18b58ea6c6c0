#pragma once

// Which colours a picture of the chart shows, as a person would tell the series apart.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "chart/palette.h"
#include "ui/window_colours.h"

namespace dosu::test {

inline QColor SeriesQColor(int s) { return FromPalette(SeriesColour(s)); }

inline bool IsNear(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// The distinct opaque colours of an image, gathered once to ask it about many series.
inline std::set<QRgb> ColoursOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  std::set<QRgb> colours;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[x]) == 255) colours.insert(line[x]);
    }
  }
  return colours;
}

// Whether a colour is drawn, give or take smoothing: false where a series was not drawn.
inline bool Shows(const std::set<QRgb>& colours, const QColor& colour) {
  return std::any_of(colours.begin(), colours.end(),
                     [&colour](QRgb c) { return IsNear(QColor(c), colour, 24); });
}

}  // namespace dosu::test
