#pragma once

namespace dosu {

// A colour is a palette number 0..15, or the system's window-text colour.
inline constexpr int kWindowTextColour = -1;

enum class LineStyle { Solid, Dotted };

}  // namespace dosu
