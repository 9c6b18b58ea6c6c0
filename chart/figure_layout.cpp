#include "chart/figure_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/geometry.h"
#include "chart/palette.h"
#include "core/number_text.h"
#include "core/series_store.h"

namespace dosu {

namespace {

// A label takes about this many twips per character at the scale's size, and this much room
// is left between two.
constexpr double kLabelCharTwips = 150;
constexpr double kLabelGapTwips = 150;

}  // namespace

int LabelStride(double spacing, int longestLabelChars) {
  if (!(spacing > 0)) return 1;
  const double needed = kLabelCharTwips * std::max(longestLabelChars, 1) + kLabelGapTwips;
  return std::max(1, static_cast<int>(std::ceil(needed / spacing)));
}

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

void AddText(Figure& figure, std::u16string text, double x, double y, double points,
             FigureTextRole role, TextAnchor anchor, double maxWidthTwips) {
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
  AddText(figure, std::move(name), kLegendNameX + kLegendColumnStep * LegendColumn(s),
          kLegendNameY[row], kScaleLabelPoints, FigureTextRole::LegendName, TextAnchor::Left,
          kLegendColumnStep - (kLegendNameX - kLegendSampleX));
}

void AddHorizontalUnit(Figure& figure, std::u16string_view unit) {
  AddText(figure, u"(" + std::u16string(unit) + u")", kDesignInnerWidthTwips - 140,
          kHorizontalUnitY, kUnitPoints, FigureTextRole::AxisUnit, TextAnchor::Right);
}

}  // namespace dosu
