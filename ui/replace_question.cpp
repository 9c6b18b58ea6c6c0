/*
 * Decides whether a save may overwrite a file.
 */
#include "ui/replace_question.h"

#include <QFileInfo>
#include <QMessageBox>

namespace dosu {

bool AskToReplace(QWidget* parent, const QString& path) {
  // No is the default button, so a hasty Enter keeps the existing file.
  const QMessageBox::StandardButton answer = QMessageBox::question(
      parent, QStringLiteral("保存"),
      QStringLiteral("「%1」はもうあります。置き換えますか？").arg(QFileInfo(path).fileName()),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  return answer == QMessageBox::Yes;
}

bool MayWrite(const ReplaceQuestion& ask, QWidget* parent, const QString& typedPath,
              const QString& path) {
  // Typed "a" but writing "a.csv", the paths differ, so an existing "a.csv" is asked about.
  if (path == typedPath || !QFileInfo::exists(path)) return true;
  return ask(parent, path);
}

}  // namespace dosu
