/*
 * Loads Qt's Japanese catalogue into the application.
 */
#include "ui/japanese_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace dosu {

void InstallJapaneseQtTexts(QCoreApplication& app) {
  // Parented to the application, since installTranslator takes no ownership and the translator
  // must outlive this call.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace dosu
