#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace dosu {

// What a printed text is. A painter fits each text by its role and its room, never by where it
// happens to stand, so every front end sizes the same text the same way.
enum class TextRole {
  Plain,           // fitted by nothing
  LegendName,      // a series' name beside its legend sample
  ScaleLabel,      // a value of the vertical scale
  VerticalUnit,    // the unit of the counts, above the vertical axis
  BoundaryLabel,   // the value of a class boundary; all of them keep one size
  HorizontalUnit,  // the unit of the variable, at the right end of the horizontal axis
  SummaryLabel,    // the words of a summary line
  SummaryValue,    // the number of a summary line, right-aligned
};

// A point of a font size is 20 twips.
inline constexpr double kTwipsPerPoint = 20;

// A room that ends nowhere: the text is left as it is.
inline constexpr double kUnboundedTwips = std::numeric_limits<double>::infinity();

// A text printed on a surface that keeps what is printed on it (the summary panel, the chart
// canvas): its top-left corner in twips of the surface's inner area and its size in points.
// A text that would run past the end of its room is narrowed to end there; a right-aligned one
// ends at the end of its room and may reach left as far as its x.
struct PrintedText {
  std::u16string text;
  float xTwips = 0;
  float yTwips = 0;
  double points = 0;
  TextRole role = TextRole::Plain;
  double roomEndTwips = kUnboundedTwips;
  bool isRightAligned = false;

  friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

// A retained text layer with a print position and a current font size: what is printed stays
// until the layer is cleared.
class TextSurface {
 public:
  float printX = 0;
  float printY = 0;
  double fontPoints = 0;

  explicit TextSurface(double points) : fontPoints(points) {}

  void Clear();  // erases the texts and sets the print position to (0, 0)
  // Prints at the print position in the current size, then moves to the start of the next
  // line, lineHeightTwips further down.
  void Print(std::u16string_view text, double lineHeightTwips, TextRole role = TextRole::Plain,
             double roomEndTwips = kUnboundedTwips);
  // Prints a text that ends at roomEndTwips and may reach left to the print position.
  void PrintRightAligned(std::u16string_view text, double lineHeightTwips, TextRole role,
                         double roomEndTwips);
  const std::vector<PrintedText>& texts() const { return texts_; }

 private:
  std::vector<PrintedText> texts_;
};

}  // namespace dosu
