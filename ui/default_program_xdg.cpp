#include "ui/desktop_opener.h"

#include <QProcess>
#include <QStandardPaths>

namespace dosu {

bool HasDefaultProgramFor(const QString& mimeType) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  // The answer comes from a few small files; a query that hangs must not hang the window.
  constexpr int kPatienceMs = 3000;
  if (!query.waitForFinished(kPatienceMs)) {
    query.kill();
    query.waitForFinished();
    return true;
  }
  if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace dosu
