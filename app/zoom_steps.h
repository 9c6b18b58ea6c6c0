#pragma once

#include <array>

namespace dosu {

// The factors the zoom keys step through, as a browser's do; read by the desktop window's zoom
// and by the browser page, so Ctrl+plus and Ctrl+minus go the same way in both.
inline constexpr std::array<double, 14> kZoomSteps = {0.5, 0.6,  0.67, 0.75, 0.8, 0.9, 1,
                                                      1.1, 1.25, 1.5,  1.75, 2,   2.5, 3};
inline constexpr double kActualSizeZoom = 1;

// The next step above factor, or the largest step.
double ZoomedIn(double factor);
// The next step below factor, or the smallest step.
double ZoomedOut(double factor);

}  // namespace dosu
