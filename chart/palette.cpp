/*
 * Maps a series number to its palette number and its legend place, and a palette number to its
 * colour. Indexes are checked before use, and the split between series 5 and 6 must stay the same
 * in the column and the row.
 */
#include "chart/palette.h"

#include <array>
#include <stdexcept>
#include <string>

#include "chart/geometry.h"
#include "core/series_store.h"

namespace dosu {

namespace {

// The position in this table is the palette number, so reordering entries recolours the series.
constexpr std::array<Rgb, kPaletteSize> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

void CheckSeries(int s, const char* what) {
  if (s < 0 || s >= kSeriesCount) {
    throw std::out_of_range(std::string(what) + ": series " + std::to_string(s) +
                            " is not one of 0..11");
  }
}

}  // namespace

Rgb PaletteColour(int n) {
  if (n < 0 || n >= kPaletteSize) {
    throw std::out_of_range("PaletteColour: " + std::to_string(n) + " is not one of 0..15");
  }
  return kPalette[n];
}

int SeriesColour(int s) {
  CheckSeries(s, "SeriesColour");
  return s <= 5 ? s + 1 : s + 3;
}

int LegendColumn(int s) {
  CheckSeries(s, "LegendColumn");
  return s <= 5 ? s : s - 6;
}

LegendPlace LegendSlot(int s) {
  CheckSeries(s, "LegendSlot");
  LegendPlace place;
  // Series 8 is in column 2: x1 is 1000 + 2 * 2500 = 6000, x2 is 6800 and y is 8750.
  place.x1 = kLegendSampleX + kLegendColumnStep * LegendColumn(s);
  place.x2 = place.x1 + kLegendSampleLength;
  place.y = kLegendSampleY[s <= 5 ? 0 : 1];
  return place;
}

}  // namespace dosu
