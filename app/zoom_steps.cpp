#include "app/zoom_steps.h"

#include <algorithm>

namespace dosu {

namespace {

// A factor fitted to a window is rounded to a thousandth; within this it is on a step.
constexpr double kSame = 1e-6;

}  // namespace

double ZoomedIn(double factor) {
  const auto next = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                 [factor](double step) { return step > factor + kSame; });
  return next == kZoomSteps.end() ? kZoomSteps.back() : *next;
}

double ZoomedOut(double factor) {
  const auto next = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                 [factor](double step) { return step < factor - kSame; });
  return next == kZoomSteps.rend() ? kZoomSteps.front() : *next;
}

}  // namespace dosu
