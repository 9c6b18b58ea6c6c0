/*
 * Registers substitutes for kJapaneseFace, which Qt tries in the order listed when that face is
 * not installed.
 */
#include "ui/japanese_font.h"

#include <QFont>
#include <QStringList>

namespace dosu {

void InstallJapaneseFontSubstitution() {
  QFont::insertSubstitutions(kJapaneseFace,
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                              QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")});
}

}  // namespace dosu
