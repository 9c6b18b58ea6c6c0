/*
 * Lays out the horizontal scale: column width, ticks, boundary labels and the unit. For the
 * labels, BoundaryLabelAt places one at every boundary, LabelledBoundaries thins them by the step
 * from BoundaryLabelStep, and BoundaryLabels turns the rest into texts with the room each may
 * take. Only DrawHorizontalScale changes the model; the other functions compute from their
 * arguments, so charts made of primitives can share the rules. It needs the ticks to exist and has
 * to run before anything that reads originX or columnWidth.
 */
#include "chart/horizontal_scale.h"

#include <algorithm>
#include <cstddef>

#include "chart/geometry.h"
#include "core/class_bounds.h"
#include "core/number_text.h"

namespace dosu {

namespace {

// The steps tried after 1: 2, 5, 10, 20, 50, 100, ...
int NextLabelStep(int step) {
  // For 20 the decade is 10 and the mantissa 2, which gives 50; for 50 the mantissa 5 gives 100.
  int decade = 1;
  while (step >= 10 * decade) decade *= 10;
  const int mantissa = step / decade;
  return (mantissa == 1 ? 2 : mantissa == 2 ? 5 : 10) * decade;
}

}  // namespace

double ColumnWidth(std::int16_t classCount) {
  // The polygon reaches half a column beyond the classes on each side, which adds up to one more
  // column: 10 classes get 12000 / 11, about 1091 twips each.
  const auto columns = static_cast<std::int16_t>(classCount + 1);
  return kClassesWidthTwips / columns;
}

float OriginX(double columnWidth) {
  // Half a column exceeds 800 twips for up to 6 classes: 6 classes give 1200 + 857 = 2057, while 7
  // have a half column of 750 and take the fixed 2000.
  if (columnWidth * 0.5 > kNarrowOriginX - kPolygonsLeftX) {
    return static_cast<float>(kPolygonsLeftX + columnWidth * 0.5);
  }
  return static_cast<float>(kNarrowOriginX);
}

LabelInk EstimatedLabelInk(std::u16string_view text, double points) {
  // Digits and letters of the faces the program uses take up to about 0.65 of the em, the
  // point and the sign up to 0.4; a leading blank, at least 0.25, only moves the ink right.
  const double em = points * kTwipsPerPoint;
  // At 20 points the em is 400 twips, so "12.5" after one blank runs from 100 to 1040: three
  // digits of 260 and a point of 160.
  LabelInk ink;
  std::size_t k = 0;
  for (; k < text.size() && text[k] == u' '; ++k) ink.begin += 0.25 * em;
  ink.end = ink.begin;
  for (; k < text.size(); ++k)
    ink.end += (text[k] == u'.' || text[k] == u'-') ? 0.4 * em : 0.65 * em;
  return ink;
}

bool LabelsKeepApart(const BoundaryLabelPlace& left, const BoundaryLabelPlace& right,
                     double points) {
  // At 20 points the gap is 40 twips. The arguments must be given in their order on the axis,
  // since only the left label's end is compared with the right label's beginning.
  const double gap = kBoundaryLabelGapEms * points * kTwipsPerPoint;
  return right.x + EstimatedLabelInk(right.text, points).begin >=
         left.x + EstimatedLabelInk(left.text, points).end + gap;
}

int BoundaryLabelStep(const std::vector<BoundaryLabelPlace>& labels, double points) {
  const auto count = static_cast<int>(labels.size());
  // The search ends at the latest when the step reaches the label count, as no pair is left to
  // compare; an empty list gives 1.
  for (int step = 1;; step = NextLabelStep(step)) {
    bool fits = true;
    for (int b = 0; b + step < count && fits; b += step) {
      fits = LabelsKeepApart(labels[static_cast<std::size_t>(b)],
                             labels[static_cast<std::size_t>(b + step)], points);
    }
    if (fits || step >= count) return step;
  }
}

std::vector<int> LabelledBoundaries(const std::vector<BoundaryLabelPlace>& labels, double points,
                                    int closingBoundary) {
  const auto count = static_cast<int>(labels.size());
  const int step = BoundaryLabelStep(labels, points);
  const bool hasClosing = closingBoundary >= 0 && closingBoundary < count;
  const auto label = [&labels](int b) -> const BoundaryLabelPlace& {
    return labels[static_cast<std::size_t>(b)];
  };
  // A label of the step keeps its place unless it runs into the closing boundary's.
  const auto givesWay = [&](int b) {
    if (!hasClosing || b == closingBoundary) return false;
    return b < closingBoundary ? !LabelsKeepApart(label(b), label(closingBoundary), points)
                               : !LabelsKeepApart(label(closingBoundary), label(b), points);
  };
  std::vector<int> shown;
  for (int b = 0; b < count; b += step) {
    if (!givesWay(b)) shown.push_back(b);
  }
  // The closing boundary goes in at its sorted place, because BoundaryLabels takes the next entry
  // as the right-hand neighbour. If 0, 5 and 10 are due and 12 closes, a 10 that runs into 12 has
  // already been dropped, leaving 0, 5, 12.
  if (hasClosing) {
    const auto at = std::lower_bound(shown.begin(), shown.end(), closingBoundary);
    if (at == shown.end() || *at != closingBoundary) shown.insert(at, closingBoundary);
  }
  return shown;
}

BoundaryLabelPlace BoundaryLabelAt(double value, double tickX) {
  // The plain form has no sign blank, so a label ends near its tick.
  const auto n = static_cast<double>(ValueText(Value(value)).size());
  // A plain form of four characters starts 600 twips left of the tick.
  return {NumericText(value), static_cast<float>(tickX - kBoundaryLabelShiftPerChar * n)};
}

std::vector<ScaleText> BoundaryLabels(const std::vector<double>& values,
                                      const std::vector<double>& tickXs, int closingBoundary) {
  std::vector<BoundaryLabelPlace> places;
  const std::size_t count = std::min(values.size(), tickXs.size());
  places.reserve(count);
  for (std::size_t b = 0; b < count; ++b) places.push_back(BoundaryLabelAt(values[b], tickXs[b]));
  // Where the labels of all boundaries would run into each other, only some boundaries are
  // labelled; the ticks stay at every boundary.
  const std::vector<int> shown = LabelledBoundaries(places, kScaleFontPoints, closingBoundary);
  std::vector<ScaleText> texts;
  texts.reserve(shown.size() + 1);
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const BoundaryLabelPlace& label = places[static_cast<std::size_t>(shown[k])];
    // A label may run as far as the start of the next one shown, not of the next boundary; the
    // last has no neighbour to respect.
    const double roomEnd =
        k + 1 < shown.size() ? places[static_cast<std::size_t>(shown[k + 1])].x : kUnboundedTwips;
    texts.push_back(
        {label.text, label.x, static_cast<float>(kBoundaryLabelY), kScaleFontPoints, roomEnd});
  }
  // The boundary that closes the last class belongs to it: 「以下」 stands under its value.
  if (closingBoundary >= 1 && static_cast<std::size_t>(closingBoundary) < count) {
    const double tick = tickXs[static_cast<std::size_t>(closingBoundary)];
    texts.push_back({std::u16string(kClosingWord), static_cast<float>(tick - kClosingWordHalfTwips),
                     static_cast<float>(kClosingWordY), kUnitFontPoints, kUnboundedTwips});
  }
  return texts;
}

ScaleText HorizontalUnitText(std::u16string_view unit, double innerWidthTwips) {
  const int m = AnsiByteLength(unit);
  const double unitEnd = innerWidthTwips - kUnitMarginTwips;
  // The 2 counts the parentheses. A unit of 2 bytes takes 4 * 140 = 560 twips, so on the design
  // width of 15825 it starts at 15145 and ends at 15705.
  return {u"(" + std::u16string(unit) + u")",
          static_cast<float>(unitEnd - kUnitByteTwips * (m + 2)),
          static_cast<float>(kHorizontalUnitY), kUnitFontPoints, unitEnd};
}

void DrawHorizontalScale(ChartModel& chart, const SeriesStore& store, const Analysis& a,
                         double innerWidthTwips) {
  ChartCanvas& canvas = chart.canvas;
  chart.columnWidth = ColumnWidth(a.classCount);
  chart.originX = OriginX(chart.columnWidth);

  // This is one boundary beyond the upper end of the last class. With 96 classes the ticks 0..97
  // are used, which still fits the pool of 100.
  const int lastBoundary = static_cast<std::int16_t>(a.classCount + 1);
  std::vector<double> values;
  std::vector<double> tickXs;
  values.reserve(static_cast<std::size_t>(lastBoundary + 1));
  tickXs.reserve(static_cast<std::size_t>(lastBoundary + 1));
  for (int b = 0; b <= lastBoundary; ++b) {
    const double x = chart.originX + b * chart.columnWidth;
    values.push_back(ClassBoundary(a.classStart, a.classWidth, b));
    tickXs.push_back(x);
    // Only the x positions and the visibility are set; the heights stay as they were. A tick that
    // has not been created makes at() throw.
    LineObject& tick = chart.boundaryTicks.at(b);
    tick.isVisible = true;
    tick.x1 = static_cast<float>(x);
    tick.x2 = tick.x1;
  }

  const auto print = [&canvas](const ScaleText& t, TextRole role) {
    canvas.printX = t.x;
    canvas.printY = t.y;
    canvas.fontPoints = t.points;
    canvas.Print(t.text, role, t.roomEndTwips);
    // The unit and the closing word print in a smaller font, so the scale's size is put back after
    // each text.
    canvas.fontPoints = kScaleFontPoints;
  };
  const int closing = a.closedClass >= 0 ? a.closedClass + 1 : -1;
  for (const ScaleText& label : BoundaryLabels(values, tickXs, closing)) {
    print(label, TextRole::BoundaryLabel);
  }
  print(HorizontalUnitText(ValueText(store.horizontalUnit), innerWidthTwips),
        TextRole::HorizontalUnit);
}

}  // namespace dosu
