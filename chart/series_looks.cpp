/*
 * Gives each series a look that can be told apart without colour, and works out the geometry of
 * its marker. SeriesLookOf picks a row from a fixed table; the shape in that row goes to
 * MarkerFigureOf, which turns it into points around a centre. Neither keeps any state besides the
 * table, which is built on first use and never changed.
 */
#include "chart/series_looks.h"

#include <array>
#include <stdexcept>
#include <string>

namespace dosu {

namespace {

// Row s belongs to series s, so reordering rows changes the looks. Rows 6..10 repeat the shapes of
// rows 0..4 as hollow markers, which makes isFilled part of what separates them.
const std::array<SeriesLook, 12>& Looks() {
  // Patterns differ in the length of their dashes and in how many dots follow a dash, so that
  // none is another one stretched.
  static const std::array<SeriesLook, 12> looks{{
      {{}, MarkerShape::Circle, true},
      {{6, 3}, MarkerShape::Square, true},
      {{1, 2}, MarkerShape::TriangleUp, true},
      {{6, 2, 1, 2}, MarkerShape::Diamond, true},
      {{12, 4}, MarkerShape::TriangleDown, true},
      {{6, 2, 1, 2, 1, 2}, MarkerShape::Cross, true},
      {{3, 2}, MarkerShape::Circle, false},
      {{12, 3, 3, 3}, MarkerShape::Square, false},
      {{1, 1}, MarkerShape::TriangleUp, false},
      {{12, 3, 1, 3}, MarkerShape::Diamond, false},
      {{12, 3, 3, 3, 3, 3}, MarkerShape::TriangleDown, false},
      {{8, 2, 1, 2, 1, 2, 1, 2}, MarkerShape::Plus, true},
  }};
  return looks;
}

RunPoint At(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

const SeriesLook& SeriesLookOf(int s) {
  // Needed because operator[] below does not check its index, and a negative s would turn into a
  // huge one in the cast.
  if (s < 0 || s >= static_cast<int>(Looks().size())) {
    throw std::out_of_range("SeriesLookOf: series " + std::to_string(s) + " is not one of 0..11");
  }
  return Looks()[static_cast<std::size_t>(s)];
}

// Fills just one of outline, circleRadius and strokes, so a painter can tell the kind of marker by
// which one is set. With y growing downwards and r = 100, an upward triangle has its tip 100 above
// the centre and its base 80 below.
MarkerFigure MarkerFigureOf(MarkerShape shape, double x, double y, double r) {
  MarkerFigure figure;
  switch (shape) {
    case MarkerShape::Square:
      // The corners follow one another round the edge, so the closed outline does not cross
      // itself.
      figure.outline = {At(x - r * 0.85, y - r * 0.85), At(x + r * 0.85, y - r * 0.85),
                        At(x + r * 0.85, y + r * 0.85), At(x - r * 0.85, y + r * 0.85)};
      break;
    case MarkerShape::TriangleUp:
      figure.outline = {At(x, y - r), At(x + r, y + r * 0.8), At(x - r, y + r * 0.8)};
      break;
    case MarkerShape::TriangleDown:
      figure.outline = {At(x, y + r), At(x + r, y - r * 0.8), At(x - r, y - r * 0.8)};
      break;
    case MarkerShape::Diamond:
      figure.outline = {At(x, y - r), At(x + r, y), At(x, y + r), At(x - r, y)};
      break;
    case MarkerShape::Circle:
      figure.circleRadius = r * 0.9;
      break;
    case MarkerShape::Cross: {
      const double d = r * 0.8;
      figure.strokes = {{At(x - d, y - d), At(x + d, y + d)}, {At(x - d, y + d), At(x + d, y - d)}};
      break;
    }
    case MarkerShape::Plus:
      figure.strokes = {{At(x - r, y), At(x + r, y)}, {At(x, y - r), At(x, y + r)}};
      break;
  }
  return figure;
}

}  // namespace dosu
