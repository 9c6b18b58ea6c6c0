/*
 * Turns pieces of a chart into primitives appended to a Figure. The label and unit helpers for the
 * horizontal axis get their texts and places from the functions that DrawHorizontalScale uses too,
 * so a change there moves the labels of both kinds of chart. Those functions give the room of a
 * text as an x position, which is converted here to a maximum width.
 */
#include "chart/figure_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/chart_model.h"
#include "chart/geometry.h"
#include "chart/horizontal_scale.h"
#include "chart/palette.h"
#include "core/series_store.h"

namespace dosu {

void AddLine(Figure& figure, double x1, double y1, double x2, double y2, int widthPx,
             LineStyle style, int colour, int series) {
  FigureLine line;
  line.x1 = x1;
  line.y1 = y1;
  line.x2 = x2;
  line.y2 = y2;
  line.widthPx = widthPx;
  line.style = style;
  line.colour = colour;
  line.series = series;
  figure.lines.push_back(line);
}

void AddText(Figure& figure, std::u16string text, double x, double y, double points, TextRole role,
             TextAnchor anchor, double maxWidthTwips) {
  FigureText t;
  t.text = std::move(text);
  t.x = x;
  t.y = y;
  t.points = points;
  t.role = role;
  t.anchor = anchor;
  t.maxWidthTwips = maxWidthTwips;
  figure.texts.push_back(std::move(t));
}

void AddLegendEntry(Figure& figure, int s, std::u16string name) {
  const LegendPlace slot = LegendSlot(s);
  AddLine(figure, slot.x1, slot.y, slot.x2, slot.y, kDataLineWidthPx, LineStyle::Solid,
          SeriesColour(s), s);
  const int row = s < kSeriesCount / 2 ? 0 : 1;
  // The name may take 2500 - (2000 - 1000) = 1500 twips. In the first column it therefore ends at
  // 3500 at the latest, where the sample column of the next entry begins.
  AddText(figure, std::move(name), kLegendNameX + kLegendColumnStep * LegendColumn(s),
          kLegendNameY[row], kLegendFontPoints, TextRole::LegendName, TextAnchor::Left,
          kLegendColumnStep - (kLegendNameX - kLegendSampleX));
}

void AddBoundaryLabels(Figure& figure, const std::vector<double>& values,
                       const std::vector<double>& tickXs, int closingBoundary) {
  for (const ScaleText& t : BoundaryLabels(values, tickXs, closingBoundary)) {
    // A room end that is not finite becomes 0, which FigureText takes as no limit.
    AddText(figure, t.text, t.x, t.y, t.points, TextRole::BoundaryLabel, TextAnchor::Left,
            std::isfinite(t.roomEndTwips) ? t.roomEndTwips - t.x : 0);
  }
}

int CentredLabelStep(const std::vector<std::u16string>& texts, const std::vector<double>& xs) {
  std::vector<BoundaryLabelPlace> places;
  for (std::size_t k = 0; k < std::min(texts.size(), xs.size()); ++k) {
    const LabelInk ink = EstimatedLabelInk(texts[k], kScaleFontPoints);
    // The step rule works on left ends, so half the estimated ink is taken off the centre: two
    // digits at 20 points are 520 twips wide and start 260 left of it.
    places.push_back({texts[k], static_cast<float>(xs[k] - (ink.end - ink.begin) / 2)});
  }
  return BoundaryLabelStep(places, kScaleFontPoints);
}

void AddHorizontalUnit(Figure& figure, std::u16string_view unit) {
  const ScaleText t = HorizontalUnitText(unit, kDesignInnerWidthTwips);
  AddText(figure, t.text, t.x, t.y, t.points, TextRole::HorizontalUnit, TextAnchor::Left,
          t.roomEndTwips - t.x);
}

void AddVerticalUnit(Figure& figure, std::u16string text) {
  AddText(figure, std::move(text), kVerticalUnitX, kVerticalUnitY, kUnitFontPoints,
          TextRole::VerticalUnit);
}

}  // namespace dosu
