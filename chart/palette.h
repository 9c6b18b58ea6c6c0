#pragma once

#include <cstdint>

namespace dosu {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kPaletteSize = 16;

// The colour of palette number n (0..15) of the fixed 16-colour palette; any other number is a
// programming error and throws std::out_of_range.
Rgb PaletteColour(int n);

// Palette numbers of the series: 1..6 for series 0..5 and 9..14 for series 6..11, which skips
// the two grey tones 7 and 8. A series index outside 0..11 throws std::out_of_range.
int SeriesColour(int s);

// Where the legend sample of series s lies, and where each of its pool elements waits while
// unused: two rows of six, 2500 twips apart, each sample 800 twips long.
struct LegendPlace {
  double x1 = 0;
  double x2 = 0;
  double y = 0;
};
LegendPlace LegendSlot(int s);

// The legend column (0..5) of series s, shared by the sample and the printed name.
int LegendColumn(int s);

}  // namespace dosu
