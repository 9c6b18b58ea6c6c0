#pragma once

#include <QColor>

#include "app/window_layout.h"
#include "chart/palette.h"

namespace dosu {

inline QColor FromPalette(int n) {
  const Rgb rgb = PaletteColour(n);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// The window's own colours. The two of the title strip are palette numbers like every colour a
// command sets; the others are fixed by the layout.
inline const QColor kWindowGreen =
    FromPalette(kWindowGreenPalette);  // the window, Label1 before a load, Frame1
inline const QColor kStripWhite = FromPalette(kStripWhitePalette);  // Label1 once a sheet is loaded
inline const QColor kHeadingYellow{kHeadingYellowRgb.red, kHeadingYellowRgb.green,
                                   kHeadingYellowRgb.blue};  // Label2 background
inline const QColor kHeadingOlive{kHeadingOliveRgb.red, kHeadingOliveRgb.green,
                                  kHeadingOliveRgb.blue};  // Label2 text
inline const QColor kCaptionWhite{kCaptionWhiteRgb.red, kCaptionWhiteRgb.green,
                                  kCaptionWhiteRgb.blue};  // Label3 text

}  // namespace dosu
