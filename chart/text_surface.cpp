/*
 * Keeps printed texts in a list, each with the position, size, role and room it had when printed.
 */
#include "chart/text_surface.h"

namespace dosu {

void TextSurface::Clear() {
  texts_.clear();
  printX = 0;
  printY = 0;
}

void TextSurface::Print(std::u16string_view text, double lineHeightTwips, TextRole role,
                        double roomEndTwips) {
  texts_.push_back(
      PrintedText{std::u16string(text), printX, printY, fontPoints, role, roomEndTwips, false});
  // The x returns to 0, so a caller printing elsewhere sets printX before every print.
  printX = 0;
  printY = static_cast<float>(printY + lineHeightTwips);
}

void TextSurface::PrintRightAligned(std::u16string_view text, double lineHeightTwips, TextRole role,
                                    double roomEndTwips) {
  Print(text, lineHeightTwips, role, roomEndTwips);
  // Print has just appended this text, so back() is the one to mark.
  texts_.back().isRightAligned = true;
}

}  // namespace dosu
