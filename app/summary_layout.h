#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "chart/text_surface.h"

namespace dosu {

// Where the summary's texts stand: the words kSummaryLeftTwips inside the left edge, each
// number right-aligned kSummaryMarginTwips inside the right edge and kept at least
// kSummaryGapTwips clear of its words, narrowed where it would otherwise touch either.
inline constexpr double kSummaryLeftTwips = 150;
inline constexpr double kSummaryMarginTwips = 120;
inline constexpr double kSummaryGapTwips = 100;

// What a front end knows of its summary panel: the inner area inside the border, the line
// height of its font and how wide a text comes out in that font, in twips as designed.
struct SummaryRoom {
  double innerWidthTwips = 0;
  double innerHeightTwips = 0;
  double lineHeightTwips = 0;
  std::function<double(std::u16string_view)> advanceTwips;
};

// Clears the surface and prints the three summary lines (the smallest value, the largest value
// and the largest series size) at the surface's font size, line k at the k-th third of the
// inner height less 25 times the font size: the words of a line, then its number without the
// blanks that padded it to the right. A line without its words is printed whole.
void LayOutSummary(TextSurface& surface, const std::array<std::u16string, 3>& lines,
                   const SummaryRoom& room);

}  // namespace dosu
