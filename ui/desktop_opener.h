#pragma once

#include <QString>
#include <QUrl>

namespace dosu {

inline const QString kXlsxMimeType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

// Whether the desktop names a default program for the MIME type. On freedesktop systems it asks
// xdg-mime (default_program_xdg.cpp); true when there is no way to tell, so that the desktop
// itself gets the chance to open the file.
bool HasDefaultProgramFor(const QString& mimeType);

// Opens a workbook in the desktop's program for .xlsx files; false when none could. xdg-open
// starts even where no program is registered and then fails where nobody sees it, so the
// registration is asked first.
bool OpenWorkbookOnDesktop(const QUrl& workbook);

}  // namespace dosu
