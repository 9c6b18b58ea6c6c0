/*
 * Asks for a default program first; without one, openUrl isn't called.
 */
#include "ui/desktop_opener.h"

#include <QDesktopServices>

namespace dosu {

bool OpenWorkbookOnDesktop(const QUrl& workbook) {
  return HasDefaultProgramFor(kXlsxMimeType) && QDesktopServices::openUrl(workbook);
}

}  // namespace dosu
