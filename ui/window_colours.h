#pragma once

#include <QColor>

namespace dosu {

// The window's own colours; the line colours of the chart live with the chart.
inline const QColor kWindowGreen{0, 128, 0};        // the window, Label1 before a load, Frame1
inline const QColor kStripWhite{255, 255, 255};     // Label1 once a sheet is loaded
inline const QColor kHeadingYellow{255, 255, 192};  // Label2 background
inline const QColor kHeadingOlive{128, 128, 0};     // Label2 text
inline const QColor kCaptionWhite{255, 255, 255};   // Label3 text

}  // namespace dosu
