#pragma once

#include <emscripten/val.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "chart/palette.h"

namespace dosu {

// The plain JavaScript values every binding of the page builds from the libraries' own.

inline emscripten::val Text(std::u16string_view text) {
  return emscripten::val(std::u16string(text));
}

inline std::string Hex(const Rgb& rgb) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return out;
}

// A palette number as a CSS colour; the window-text colour is the page's ink.
inline emscripten::val Colour(int colour) {
  return colour == kWindowTextColour ? emscripten::val::null()
                                     : emscripten::val(Hex(PaletteColour(colour)));
}

}  // namespace dosu
