/*
 * Prints the three summary lines onto a text surface, splitting each into its label at the left
 * and its number at the right. It relies on SummaryLines starting each line with the matching
 * entry of kSummaryLabels.
 */
#include "app/summary_layout.h"

#include <cstddef>

#include "app/summary_text.h"

namespace dosu {

namespace {

std::u16string_view WithoutLeadingBlanks(std::u16string_view field) {
  // Both the ASCII blank and the full-width one count as padding; a field of nothing but blanks
  // gives an empty view.
  const std::size_t first = field.find_first_not_of(u" \u3000");
  return first == std::u16string_view::npos ? std::u16string_view() : field.substr(first);
}

}  // namespace

void LayOutSummary(TextSurface& surface, const std::array<std::u16string, 3>& lines,
                   const SummaryRoom& room) {
  const double points = surface.fontPoints;
  surface.Clear();
  for (int k = 1; k <= 3; ++k) {
    // With an inner height of 1500 and a font size of 10, the lines stand at 250, 750 and 1250.
    const double y = k * (room.innerHeightTwips / 3) - 25 * points;
    const std::u16string_view line = lines[static_cast<std::size_t>(k - 1)];
    const std::u16string_view label = kSummaryLabels[static_cast<std::size_t>(k - 1)];
    surface.printX = static_cast<float>(kSummaryLeftTwips);
    surface.printY = static_cast<float>(y);
    if (!line.starts_with(label)) {
      surface.Print(line, room.lineHeightTwips, TextRole::SummaryLabel);
      continue;
    }
    surface.Print(label, room.lineHeightTwips, TextRole::SummaryLabel);
    surface.printX =
        static_cast<float>(kSummaryLeftTwips + room.advanceTwips(label) + kSummaryGapTwips);
    // Set again so the number shares its label's height, wherever the label's Print left the
    // position.
    surface.printY = static_cast<float>(y);
    surface.PrintRightAligned(WithoutLeadingBlanks(line.substr(label.size())), room.lineHeightTwips,
                              TextRole::SummaryValue, room.innerWidthTwips - kSummaryMarginTwips);
  }
}

}  // namespace dosu
