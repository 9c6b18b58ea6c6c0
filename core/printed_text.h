#pragma once

#include <string>

namespace dosu {

// A text printed on a surface that keeps what is printed on it (the summary panel, the chart
// canvas): its top-left corner in twips of the surface's inner area and its size in points.
struct PrintedText {
  std::u16string text;
  float xTwips = 0;
  float yTwips = 0;
  double points = 0;

  friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

}  // namespace dosu
