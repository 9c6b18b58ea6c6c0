/*
 * Draws a box plot for each present series against one common value axis. DrawBoxPlots gathers the
 * five numbers of the series, takes the smallest and largest value over those that can be drawn,
 * and lets ValueScaleFor choose the axis that Along uses to place values. The drawing code works
 * in positions along and across the value axis; At turns these into x and y, so lying and standing
 * charts share nearly all of it.
 */
#include "chart/box_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "chart/figure_layout.h"
#include "chart/geometry.h"
#include "chart/legend_polygons.h"
#include "chart/palette.h"
#include "core/class_table.h"
#include "core/number_text.h"
#include "core/representative_values.h"

namespace dosu {

namespace {

// The range of values is divided by this to get the smallest step the axis may take.
constexpr int kMostIntervals = 10;
constexpr double kBoxOpacity = 0.25;
constexpr int kBoxOutlinePx = 2;

// Where the plots lie, in twips: along the value axis from valueFrom (the low end) to valueTo,
// and across it from acrossFrom to acrossTo, one slot per series.
struct Layout {
  // valueFrom may be the larger coordinate, as on a standing chart whose y grows downwards; code
  // that uses the two must not assume an order.
  bool isVertical = false;
  double valueFrom = 0, valueTo = 0;
  double acrossFrom = 0, acrossTo = 0;
  double axisAt = 0;  // where the value axis runs, across
};

// On a standing chart the axis runs at x 1500, left of the slots that begin at 1800; on a lying
// one it runs at kAxisY, 100 twips beyond the last slot.
Layout LayoutFor(bool isVertical) {
  if (isVertical) return {true, kAxisY, kVerticalAxisTopY + 200, 1800, 15300, 1500};
  return {false, 2600, 15000, 400, kAxisY - 100, kAxisY};
}

struct Point {
  double x = 0, y = 0;
};

// Along and across the value axis to x and y.
Point At(const Layout& layout, double along, double across) {
  return layout.isVertical ? Point{across, along} : Point{along, across};
}

// Linear interpolation, which works whichever end has the larger coordinate. On a lying chart with
// a scale of 140..180, the value 150 has share 0.25 and lands at 2600 + 0.25 * 12400 = 5700. The
// scale's high must differ from its low.
double Along(const Layout& layout, const ValueScale& scale, double v) {
  const double share = (v - scale.low) / (scale.high - scale.low);
  return layout.valueFrom + share * (layout.valueTo - layout.valueFrom);
}

// Takes its end points as (along, across) pairs, so callers need not know the orientation.
void Line(Figure& figure, const Layout& layout, double along1, double across1, double along2,
          double across2, int widthPx, LineStyle style, int colour, int series) {
  const Point a = At(layout, along1, across1);
  const Point b = At(layout, along2, across2);
  AddLine(figure, a.x, a.y, b.x, b.y, widthPx, style, colour, series);
}

// Works in two passes: the label spacing depends on all texts and positions, so these are
// collected before anything is drawn.
void DrawValueAxis(Figure& figure, const Layout& layout, const ValueScale& scale,
                   const SeriesStore& store) {
  // Rounded, not truncated: 0.3 / 0.1 comes out just below 3 in doubles, and truncation would lose
  // the last label.
  const auto steps = static_cast<int>(std::llround((scale.high - scale.low) / scale.step));
  std::vector<std::u16string> texts;
  std::vector<double> alongs;
  for (int k = 0; k <= steps; ++k) {
    // Multiplying by k instead of adding the step repeatedly keeps rounding errors from piling up
    // along the axis.
    const double v = scale.low + k * scale.step;
    texts.push_back(ValueText(Value(v)));
    alongs.push_back(Along(layout, scale, v));
  }
  // Standing labels lie one above the other and never run into each other.
  const int stride = layout.isVertical ? 1 : CentredLabelStep(texts, alongs);
  for (int k = 0; k <= steps; ++k) {
    const double along = alongs[static_cast<std::size_t>(k)];
    // The grid runs from the axis across the whole plot.
    const double farEnd = layout.isVertical ? layout.acrossTo : layout.acrossFrom;
    // The far end depends on the orientation: a standing chart's axis lies before acrossFrom, a
    // lying chart's beyond acrossTo.
    Line(figure, layout, along, farEnd, along, layout.axisAt, kThinLineWidthPx, LineStyle::Dotted,
         kWindowTextColour, kNoSeries);
    // Every step has its grid line, but ticks and labels follow the stride: with a stride of 2 and
    // five steps, only k = 0, 2 and 4 are labelled.
    if (k % stride != 0) continue;
    std::u16string text = texts[static_cast<std::size_t>(k)];
    if (layout.isVertical) {
      AddText(figure, std::move(text), layout.axisAt - 150, along - kScaleLabelRaise,
              kScaleFontPoints, TextRole::ScaleLabel, TextAnchor::Right);
    } else {
      Line(figure, layout, along, kTickTopY, along, kTickTopY + kTickLength, kThinLineWidthPx,
           LineStyle::Solid, kWindowTextColour, kNoSeries);
      AddText(figure, std::move(text), along, kBoundaryLabelY, kScaleFontPoints,
              TextRole::ScaleLabel, TextAnchor::Centre);
    }
  }
  // The horizontal unit belongs to the values, so it labels the value axis in both orientations.
  const std::u16string unit = ValueText(store.horizontalUnit);
  if (layout.isVertical) {
    AddVerticalUnit(figure, u"(" + unit + u")");
  } else {
    AddHorizontalUnit(figure, unit);
  }
  Line(figure, layout, layout.valueFrom, layout.axisAt, layout.valueTo, layout.axisAt, kAxisWidthPx,
       LineStyle::Solid, kWindowTextColour, kNoSeries);
}

// Call only when IsDrawable holds: minimum, maximum and median are dereferenced without a check.
void DrawBox(Figure& figure, const Layout& layout, const ValueScale& scale, const FiveNumbers& f,
             double centre, double slot, bool showsMean) {
  const int colour = SeriesColour(f.series);
  // The box takes 60 % of the slot and the end caps 30 %, which leaves a gap between neighbours.
  const double half = slot * 0.3;
  const double cap = slot * 0.15;
  const double lo = Along(layout, scale, *f.minimum);
  const double hi = Along(layout, scale, *f.maximum);
  const double med = Along(layout, scale, *f.median);
  // Without both quartiles there is neither box nor whiskers; the two end caps and the median line
  // are still drawn.
  if (f.firstQuartile && f.thirdQuartile) {
    const double q1 = Along(layout, scale, *f.firstQuartile);
    const double q3 = Along(layout, scale, *f.thirdQuartile);
    const Point a = At(layout, q1, centre - half);
    const Point b = At(layout, q3, centre + half);
    FigureRect box;
    // On a standing chart q3 has the smaller y, so the first corner is not the top left one; min
    // and abs give a proper rectangle in both orientations.
    box.x = std::min(a.x, b.x);
    box.y = std::min(a.y, b.y);
    box.width = std::abs(b.x - a.x);
    box.height = std::abs(b.y - a.y);
    box.colour = colour;
    box.fillOpacity = kBoxOpacity;
    box.outlineWidthPx = kBoxOutlinePx;
    box.series = f.series;
    figure.rects.push_back(box);
    // The whiskers, from the box to the smallest and the largest value, each with an end cap.
    Line(figure, layout, lo, centre, q1, centre, kBoxOutlinePx, LineStyle::Solid, colour, f.series);
    Line(figure, layout, q3, centre, hi, centre, kBoxOutlinePx, LineStyle::Solid, colour, f.series);
  }
  Line(figure, layout, lo, centre - cap, lo, centre + cap, kBoxOutlinePx, LineStyle::Solid, colour,
       f.series);
  Line(figure, layout, hi, centre - cap, hi, centre + cap, kBoxOutlinePx, LineStyle::Solid, colour,
       f.series);
  Line(figure, layout, med, centre - half, med, centre + half, kDataLineWidthPx, LineStyle::Solid,
       colour, f.series);
  if (showsMean && f.mean) {
    const double m = Along(layout, scale, *f.mean);
    // The arm is capped at 120 twips, so the cross shrinks with the slot only when that is
    // narrower than 800 twips.
    const double arm = std::min(cap, 120.0);
    const Point c = At(layout, m, centre);
    AddLine(figure, c.x - arm, c.y - arm, c.x + arm, c.y + arm, 2, LineStyle::Solid,
            kWindowTextColour);
    AddLine(figure, c.x - arm, c.y + arm, c.x + arm, c.y - arm, 2, LineStyle::Solid,
            kWindowTextColour);
  }
}

// The count is tested first, so that the optionals of a series without values are not
// dereferenced. An infinite or NaN extreme also rules a series out, since it has no place on the
// axis.
bool IsDrawable(const FiveNumbers& f) {
  return f.count > 0 && std::isfinite(*f.minimum) && std::isfinite(*f.maximum);
}

}  // namespace

// Gets its numbers from ComputeRepresentativeValues instead of working them out again, so the plot
// agrees with the 代表値. The table passed along carries only the series and its name; for an index
// out of range the name stays empty.
FiveNumbers FiveNumbersOf(const SeriesStore& store, int s) {
  ClassTable table;
  table.series = s;
  if (s >= 0 && s < kSeriesCount)
    table.seriesName = SeriesNameText(store.names[static_cast<std::size_t>(s)]);
  const RepresentativeValues r = ComputeRepresentativeValues(store, table);
  FiveNumbers f;
  f.series = s;
  f.name = table.seriesName;
  f.count = r.count;
  f.minimum = r.minimum;
  f.firstQuartile = r.firstQuartile;
  f.median = r.median;
  f.thirdQuartile = r.thirdQuartile;
  f.maximum = r.maximum;
  f.mean = r.mean;
  return f;
}

// NaN, infinite or reversed ends give the default scale of 0..1, so callers get an axis they can
// draw.
ValueScale ValueScaleFor(double lo, double hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi < lo) return {};
  // Halves first, so that the widest range of doubles has a finite width.
  const double width = hi / 2 - lo / 2;
  double step = 0;
  // With a single value the step is the power of ten at or below its size: 143.71 gives a step of
  // 100 and the axis 100..200. Zero is handled apart because it has no logarithm.
  if (width == 0) {
    const double magnitude = lo == 0 ? 1 : std::pow(10, std::floor(std::log10(std::abs(lo))));
    step = magnitude;
  } else {
    // For 143.7..179.9 the raw step is 3.62 and its power of ten 1; 1 and 2 are too small, so the
    // step becomes 5 and the axis 140..180.
    const double raw = 2 * width / kMostIntervals;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
      step = m * magnitude;
      // The small tolerance accepts a step that rounding has put a hair below raw, instead of
      // jumping to the next larger one.
      if (step >= raw * (1 - 1e-12)) break;
    }
  }
  ValueScale scale;
  scale.step = step;
  scale.low = std::floor(lo / step) * step;
  scale.high = std::ceil(hi / step) * step;
  // Happens when a single value is itself a multiple of the step: 100 gives 100..100, widened to
  // 0..200, and 0 gives -1..1. Without this Along would divide by zero.
  if (scale.low == scale.high) {
    scale.low -= step;
    scale.high += step;
  }
  // Near the limits of double, rounding outwards can overflow to infinity.
  if (!std::isfinite(scale.low) || !std::isfinite(scale.high)) return {};
  return scale;
}

Figure DrawBoxPlots(const SeriesStore& store, const BoxPlotOptions& options) {
  Figure figure;
  std::vector<FiveNumbers> plots;
  for (int s = 0; s < kSeriesCount; ++s) {
    // Absent series take no slot; the rest close up, yet keep the colour of their own series
    // number.
    if (store.isPresent(s)) plots.push_back(FiveNumbersOf(store, s));
  }
  std::optional<double> lo, hi;
  for (const FiveNumbers& f : plots) {
    // Left out of the common range only; such a series still gets its slot and name below.
    if (!IsDrawable(f)) continue;
    lo = lo ? std::min(*lo, *f.minimum) : *f.minimum;
    hi = hi ? std::max(*hi, *f.maximum) : *f.maximum;
  }
  const Layout layout = LayoutFor(options.isVertical);
  // With no series the figure stays empty, without even an axis. Series that are present but hold
  // nothing drawable still get an axis, on the default scale.
  if (plots.empty()) return figure;
  // lo and hi are always set together, so testing one is enough.
  const ValueScale scale = lo ? ValueScaleFor(*lo, *hi) : ValueScale{};
  DrawValueAxis(figure, layout, scale, store);

  // Slots no wider than a fifth of the room, so that one or two plots don't fill the canvas.
  const double room = layout.acrossTo - layout.acrossFrom;
  // The row of slots is centred in the room. Two plots on a standing chart: the room is 13500, the
  // slot min(6750, 2700) = 2700, the first slot starts at 5850 and the centres are 7200 and 9900.
  const double slot = std::min(room / static_cast<double>(plots.size()), room / 5);
  const double first = layout.acrossFrom + (room - slot * static_cast<double>(plots.size())) / 2;
  for (std::size_t k = 0; k < plots.size(); ++k) {
    const FiveNumbers& f = plots[k];
    const double centre = first + slot * (static_cast<double>(k) + 0.5);
    if (layout.isVertical) {
      AddText(figure, f.name, centre, kBoundaryLabelY, kScaleFontPoints, TextRole::SeriesLabel,
              TextAnchor::Centre, slot);
    } else {
      AddText(figure, f.name, layout.valueFrom - 200, centre - 200, kScaleFontPoints,
              TextRole::SeriesLabel, TextAnchor::Right, layout.valueFrom - 300);
    }
    // The note goes halfway along the value axis, and the series must be skipped here because
    // DrawBox would dereference numbers it may not have.
    if (!IsDrawable(f)) {
      const Point p = At(layout, (layout.valueFrom + layout.valueTo) / 2, centre);
      AddText(figure, u"データなし", p.x, p.y - 200, kScaleFontPoints, TextRole::SeriesLabel,
              TextAnchor::Centre);
      continue;
    }
    DrawBox(figure, layout, scale, f, centre, slot, options.showsMean);
  }
  return figure;
}

}  // namespace dosu
