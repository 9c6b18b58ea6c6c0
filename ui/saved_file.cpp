#include "ui/saved_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace dosu {

namespace {

// Room left after a proposed name for a suffix and a temporary file's ending.
constexpr int kProposedNameBytes = kLongestFileNameBytes - 32;

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

QString FolderName(const QString& path) { return QFileInfo(path).absolutePath(); }

QString NameTooLong(const QString& path) {
  return QStringLiteral(
             "「%1」を保存できませんでした。ファイルの名前が長すぎます。"
             "短い名前にしてください。")
      .arg(FileName(path));
}

QString OpenFailure(const QString& path, const QSaveFile& file) {
  if (file.error() == QFileDevice::ResourceError) {
    return QStringLiteral(
               "「%1」を保存できませんでした。ディスクの空きが足りません。"
               "空きを作るか、別の場所を選んでください。")
        .arg(FileName(path));
  }
  return QStringLiteral(
             "「%1」を保存できませんでした。フォルダー「%2」には書き込めません"
             "（フォルダーがないか、書き込みが許されていません）。"
             "別のフォルダーを選んでください。")
      .arg(FileName(path), FolderName(path));
}

QString WriteFailure(const QString& path, const QSaveFile& file) {
  // A disk that fills up first takes part of a write and reports no error at all: the writer
  // sees the short count and fails without one.
  if (file.error() == QFileDevice::ResourceError || file.error() == QFileDevice::WriteError ||
      file.error() == QFileDevice::NoError) {
    return QStringLiteral(
               "「%1」を保存できませんでした。ディスクの空きが足りないか、"
               "書き込み中に不具合がありました。空きを作るか、別の場所を選んでください。"
               "元のファイルはそのままです。")
        .arg(FileName(path));
  }
  return QStringLiteral("「%1」を保存できませんでした。（%2）元のファイルはそのままです。")
      .arg(FileName(path), file.errorString());
}

}  // namespace

QString ProposedFileStem(const QString& title, const QString& ending, const QString& fallback) {
  QString name = title.trimmed();
  for (QChar& c : name) {
    if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
  }
  // With an ending of 10 bytes the title may take 255 - 32 - 10 = 213 bytes, which is 71 kana. An
  // ending that leaves no room empties the name and so yields the fallback.
  const qsizetype room = kProposedNameBytes - ending.toUtf8().size();
  while (!name.isEmpty() && name.toUtf8().size() > room) {
    // A character outside the basic plane is two QChars; both go together, so that no half of a
    // pair is left.
    name.chop(name.back().isLowSurrogate() ? 2 : 1);
  }
  // The cut may have left a blank at the end.
  name = name.trimmed();
  return name.isEmpty() ? fallback : name + ending;
}

QString WithSuffix(const QString& path, const QString& suffix) {
  // Only the part after the last dot counts, in either case: for "csv", "a.CSV" stays as it is and
  // "a.txt" becomes "a.txt.csv".
  if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0) return path;
  return path + u'.' + suffix;
}

QString SaveThroughTemporaryFile(const QString& path,
                                 const std::function<bool(QIODevice&)>& write) {
  // The system's own words for this come in English, and only once the file is complete.
  if (FileName(path).toUtf8().size() > kLongestFileNameBytes) return NameTooLong(path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return OpenFailure(path, file);
  if (!write(file)) {
    // The message comes first because cancelWriting() sets an error of its own, which would hide
    // the cause.
    const QString message = WriteFailure(path, file);
    file.cancelWriting();
    return message;
  }
  // The chosen file is replaced only here, and buffered data that could not be written also shows
  // up as a failure here.
  if (!file.commit()) return WriteFailure(path, file);
  return {};
}

}  // namespace dosu
