#pragma once

#include <string>
#include <string_view>

#include "chart/figure.h"

namespace dosu {

// Pieces every chart of primitives is built from, so that the charts share one look.

inline constexpr int kAxisWidthPx = 3;
inline constexpr int kDataLineWidthPx = 3;
inline constexpr double kScaleLabelPoints = 20;
inline constexpr double kUnitPoints = 14;

// How many boundaries apart labels of the given character count must stand so that they do
// not run into each other when boundaries lie `spacing` twips apart: 1, 2, 3, ...
int LabelStride(double spacing, int longestLabelChars);

void AddLine(Figure& figure, double x1, double y1, double x2, double y2, int widthPx,
             LineStyle style = LineStyle::Solid, int colour = kWindowTextColour,
             int series = kNoSeries);

void AddText(Figure& figure, std::u16string text, double x, double y, double points,
             FigureTextRole role, TextAnchor anchor = TextAnchor::Left, double maxWidthTwips = 0);

// The legend as the polygon chart has it: two rows of six, a sample line in the series' colour
// and its name beside it, at the same places.
void AddLegendEntry(Figure& figure, int s, std::u16string name);

// "(unit)" at the right end under the horizontal axis, where the polygon chart has it.
void AddHorizontalUnit(Figure& figure, std::u16string_view unit);

}  // namespace dosu
