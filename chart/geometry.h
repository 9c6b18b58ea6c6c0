#pragma once

#include <string_view>

#include "chart/text_surface.h"

namespace dosu {

// The fixed places of the chart canvas, in twips of its inner area. Every drawing step and
// the design state take them from here.

// The horizontal axis, where a frequency of 0 lies, and the height of the scale above it: the
// scale top lies at y 500.
inline constexpr double kAxisY = 7500;
inline constexpr double kScaleHeight = 7000;

// The vertical axis and the right end of the horizontal axis and the grid lines.
inline constexpr double kAxisLeftX = 1000;
inline constexpr double kAxisRightX = 15500;
inline constexpr double kVerticalAxisTopY = 300;

// The classes and the two empty columns of the polygon's ends always fill this width.
inline constexpr double kClassesWidthTwips = 12000;

// Where boundary 0 lies: at kNarrowOriginX, or half a column right of kPolygonsLeftX when
// that is further right, so that the polygons never start left of kPolygonsLeftX.
inline constexpr double kPolygonsLeftX = 1200;
inline constexpr double kNarrowOriginX = 2000;

// The widths of the lines in design pixels: the axes and the series' data lines, and the thin
// ticks and grid lines.
inline constexpr int kAxisWidthPx = 3;
inline constexpr int kDataLineWidthPx = 3;
inline constexpr int kThinLineWidthPx = 1;

// The font sizes of a drawing: the legend and both units in the smaller, the values of both
// scales in the larger.
inline constexpr double kLegendFontPoints = 14;
inline constexpr double kUnitFontPoints = 14;
inline constexpr double kScaleFontPoints = 20;

// The width a half-width character takes at a size: half of the font's em.
inline constexpr double HalfWidthTwips(double points) { return points * kTwipsPerPoint / 2; }

// The values of the vertical scale: counts end near kCountLabelRightX, placed from their
// character count, kCountLabelCharTwips each; percentages all start at kPercentLabelX. Each
// stands kScaleLabelRaise above its grid line, so that its middle meets the line.
inline constexpr double kCountLabelRightX = 650;
inline constexpr double kCountLabelCharTwips = HalfWidthTwips(kScaleFontPoints);
inline constexpr double kPercentLabelX = 130;
inline constexpr double kScaleLabelRaise = 200;
// The unit of the counts, in the top-left corner.
inline constexpr double kVerticalUnitX = 10;
inline constexpr double kVerticalUnitY = 0;

// Ticks reach from 50 above the axis to 50 below it; boundary labels stand under them and the
// unit of the variable below those, at the right edge.
inline constexpr double kTickTopY = 7450;
inline constexpr double kTickLength = 100;
inline constexpr double kBoundaryLabelY = 7600;
inline constexpr double kHorizontalUnitY = 7950;
// 「以下」 under the boundary that closes a closed last class: a line below the boundary labels,
// centred on the tick (two full-width characters of the unit's size).
inline constexpr std::u16string_view kClosingWord = u"以下";
inline constexpr double kClosingWordY = kHorizontalUnitY;
inline constexpr double kClosingWordHalfTwips = kUnitFontPoints * 20;

// A boundary label starts this far left of its tick for every character of its plain form, so
// that it ends near the tick.
inline constexpr double kBoundaryLabelShiftPerChar = 150;
// The least gap between two boundary labels, in ems of their font.
inline constexpr double kBoundaryLabelGapEms = 0.1;

// The unit of the variable is placed from its byte count, a half-width character each, and
// ends this far inside the inner area's right edge, so that it never touches the border.
inline constexpr double kUnitByteTwips = HalfWidthTwips(kUnitFontPoints);
inline constexpr double kUnitMarginTwips = 120;

// The legend: two rows of six columns; a sample line of each series and its name beside it.
inline constexpr double kLegendColumnStep = 2500;
inline constexpr double kLegendSampleX = 1000;
inline constexpr double kLegendSampleLength = 800;
inline constexpr double kLegendNameX = 2000;
inline constexpr double kLegendSampleY[2] = {8350, 8750};
inline constexpr double kLegendNameY[2] = {8200, 8600};

// The height of frequency value v: kAxisY - v * (kScaleHeight / scaleTop), in this order, so
// that the value scaleTop lies at y 500 and 0 on the horizontal axis.
inline double ScaleY(double scaleTop, double v) { return kAxisY - v * (kScaleHeight / scaleTop); }

}  // namespace dosu
