#include "ui/desktop_opener.h"

namespace dosu {

// Windows and macOS report a file type without a program through the call that opens the file,
// so there is nothing to ask beforehand.
bool HasDefaultProgramFor(const QString&) { return true; }

}  // namespace dosu
