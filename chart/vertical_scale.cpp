#include "chart/vertical_scale.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "chart/geometry.h"
#include "core/number_text.h"

namespace dosu {

namespace {

// The classic table labels at most 21 values up to this top (0, 10, ..., 200 at 209).
constexpr double kLastClassicTop = 209;
constexpr int kMostLabels = kGridPoolSize;

}  // namespace

double ScaleTopFloor(int largestCount) {
  return std::floor(std::sqrt(static_cast<double>(std::max(largestCount, 0)))) + 1;
}

double LabelStep(double scaleTop) {
  if (!std::isfinite(scaleTop))
    throw std::invalid_argument("LabelStep: the scale top is not finite");
  if (scaleTop <= 15) return 1;
  if (scaleTop <= 30) return 2;
  if (scaleTop <= 45) return 3;
  if (scaleTop <= 70) return 5;
  if (scaleTop <= kLastClassicTop) return 10;
  // 20, 50, 100, 200, 500, 1000, ...: the first that keeps the labels 0, step, ... at 21 or less.
  constexpr double kMantissas[] = {2, 5, 10};
  for (double decade = 10;; decade *= 10) {
    for (double m : kMantissas) {
      const double step = decade * m;
      if (std::floor(scaleTop / step) + 1 <= kMostLabels) return step;
    }
  }
}

void DrawVerticalScale(ChartModel& chart, const SeriesStore& store, const Analysis& a,
                       FrequencyMode mode) {
  const double floorTop = ScaleTopFloor(a.largestCount);
  if (chart.scaleTop < floorTop) chart.scaleTop = floorTop;
  const double top = chart.scaleTop;
  const double step = LabelStep(top);

  // Only labelled values print or take a grid line; an unlabelled one would merely move the
  // print position, which every print sets again, so the loop visits the labelled ones only.
  int labels = 0;
  for (double i = 0; i <= top; i += step) {
    const double x = mode == FrequencyMode::Absolute
                         ? kCountLabelRightX - kCountLabelCharTwips *
                                                   static_cast<double>(ValueText(Value(i)).size())
                         : kPercentLabelX;
    const double y = ScaleY(top, i) - kScaleLabelRaise;
    chart.canvas.printX = static_cast<float>(x);
    chart.canvas.printY = static_cast<float>(y);
    chart.canvas.Print(NumericText(mode == FrequencyMode::Absolute ? i : i / 100),
                       TextRole::ScaleLabel);
    LineObject& grid = chart.gridLines.at(labels);
    grid.y1 = static_cast<float>(ScaleY(top, i));
    grid.y2 = grid.y1;
    grid.isVisible = true;
    ++labels;
  }

  chart.canvas.printX = kVerticalUnitX;
  chart.canvas.printY = kVerticalUnitY;
  chart.canvas.fontPoints = kUnitFontPoints;
  if (mode == FrequencyMode::Absolute) {
    chart.canvas.Print(u" (" + ValueText(store.verticalUnit) + u")", TextRole::VerticalUnit);
  }
  chart.canvas.fontPoints = kScaleFontPoints;
}

}  // namespace dosu
