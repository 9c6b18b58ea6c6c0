#pragma once

#include <QFileInfo>
#include <QString>
#include <filesystem>
#include <string_view>

namespace dosu {

// The program's texts as Qt's.
inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A path as a text to show or hand to Qt. Through QFileInfo, since path::u16string() throws for
// a file name whose bytes are not UTF-8 (a name copied from an old USB stick, say); Qt shows
// such bytes as replacement characters instead.
inline QString PathText(const std::filesystem::path& path) { return QFileInfo(path).filePath(); }
inline QString FileNameText(const std::filesystem::path& path) {
  return QFileInfo(path).fileName();
}

}  // namespace dosu
