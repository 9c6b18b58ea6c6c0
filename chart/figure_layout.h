#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/figure.h"

namespace dosu {

// Pieces every chart of primitives is built from, so that the charts share one look with the
// polygon chart: its places, sizes and line widths (chart/geometry.h) and its scale's labels.

void AddLine(Figure& figure, double x1, double y1, double x2, double y2, int widthPx,
             LineStyle style = LineStyle::Solid, int colour = kWindowTextColour,
             int series = kNoSeries);

void AddText(Figure& figure, std::u16string text, double x, double y, double points, TextRole role,
             TextAnchor anchor = TextAnchor::Left, double maxWidthTwips = 0);

// The legend as the polygon chart has it: two rows of six, a sample line in the series' colour
// and its name beside it, at the same places.
void AddLegendEntry(Figure& figure, int s, std::u16string name);

// The labels under class boundaries at the given ticks, chosen and placed as the polygon
// chart's: thinned where they would run into each other, the closing boundary of a closed
// last class (-1: none) with its value and 「以下」.
void AddBoundaryLabels(Figure& figure, const std::vector<double>& values,
                       const std::vector<double>& tickXs, int closingBoundary);

// Every how many of a row of values, centred at the given xs under a level axis, a label
// stands: the polygon chart's rule for its boundary labels.
int CentredLabelStep(const std::vector<std::u16string>& texts, const std::vector<double>& xs);

// "(unit)" at the right end under the horizontal axis, where the polygon chart has it.
void AddHorizontalUnit(Figure& figure, std::u16string_view unit);

// The unit of the vertical axis in the top-left corner, where the polygon chart has its own.
void AddVerticalUnit(Figure& figure, std::u16string text);

}  // namespace dosu
