#pragma once

#include <QString>

namespace dosu {

// The face that every set font of the window names.
inline const QString kJapaneseFace = QStringLiteral("ＭＳ Ｐゴシック");

// Lets "ＭＳ Ｐゴシック" fall back to a Japanese proportional gothic where the machine lacks it
// (IPAPGothic on Debian). Fonts made before the call don't see it: call it once in main(),
// before any widget exists.
void InstallJapaneseFontSubstitution();

}  // namespace dosu
