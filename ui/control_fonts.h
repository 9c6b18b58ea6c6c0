#pragma once

#include <QFont>

#include "ui/japanese_font.h"

namespace dosu {

// Every font the window sets: the Japanese face at a point size, bold where the layout says so.
inline QFont JapaneseFont(double points, bool isBold = false) {
  QFont font(kJapaneseFace);
  font.setPointSizeF(points);
  font.setBold(isBold);
  return font;
}

}  // namespace dosu
