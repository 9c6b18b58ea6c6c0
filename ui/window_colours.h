#pragma once

#include <QColor>

#include "chart/palette.h"

namespace dosu {

inline QColor FromPalette(int n) {
  const Rgb rgb = PaletteColour(n);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// The window's own colours. The two of the title strip are palette numbers like every colour a
// command sets; the others are fixed by the layout.
inline const QColor kWindowGreen = FromPalette(2);  // the window, Label1 before a load, Frame1
inline const QColor kStripWhite = FromPalette(15);  // Label1 once a sheet is loaded
inline const QColor kHeadingYellow{255, 255, 192};  // Label2 background
inline const QColor kHeadingOlive{128, 128, 0};     // Label2 text
inline const QColor kCaptionWhite{255, 255, 255};   // Label3 text

}  // namespace dosu
