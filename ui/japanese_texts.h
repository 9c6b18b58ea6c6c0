#pragma once

class QCoreApplication;

namespace dosu {

// Qt's own texts (the buttons of its dialogs, an entry box's menu, the file dialog) in Japanese,
// whatever the desktop's language, since every other text of the program is Japanese. Where
// Debian's qt6-translations-l10n is missing they stay English. Call once in main().
void InstallJapaneseQtTexts(QCoreApplication& app);

}  // namespace dosu
