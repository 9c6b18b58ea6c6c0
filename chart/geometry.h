#pragma once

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

// Ticks reach from 50 above the axis to 50 below it; boundary labels stand under them and the
// unit of the variable below those, at the right edge.
inline constexpr double kTickTopY = 7450;
inline constexpr double kTickLength = 100;
inline constexpr double kBoundaryLabelY = 7600;
inline constexpr double kHorizontalUnitY = 7950;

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
