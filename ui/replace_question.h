#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace dosu {

// Asks before a save replaces a file that its dialog never asked about: the dialog saw the name
// as typed, and the format's suffix was added to it after the dialog closed. True to replace.
using ReplaceQuestion = std::function<bool(QWidget* parent, const QString& path)>;

bool AskToReplace(QWidget* parent, const QString& path);

// Whether a save may write path, chosen as typedPath: only a name the dialog did not confirm
// and that names an existing file is asked about.
bool MayWrite(const ReplaceQuestion& ask, QWidget* parent, const QString& typedPath,
              const QString& path);

}  // namespace dosu
