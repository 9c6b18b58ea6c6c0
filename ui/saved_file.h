#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace dosu {

// The longest file name, in bytes of UTF-8, that the usual file systems take.
inline constexpr int kLongestFileNameBytes = 255;

// A file name proposed from a sheet's title, followed by ending: characters that no desktop
// allows in a name (and line breaks) become "_", and a long title is cut where a file system
// would refuse the name with a suffix and a temporary file's ending. A title left empty gives
// the fallback, without the ending.
QString ProposedFileStem(const QString& title, const QString& ending, const QString& fallback);

// The chosen path with ".suffix" added when it does not end in it already.
QString WithSuffix(const QString& path, const QString& suffix);

// Writes a file through a temporary file in the same folder, which replaces the file only once
// complete, so that a failure never leaves half a file under the chosen name. Returns a
// Japanese message naming the file and the cause when that failed, an empty string when it was
// written.
QString SaveThroughTemporaryFile(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace dosu
