#pragma once

#include <QSettings>
#include <QString>

class QCoreApplication;

namespace dosu {

// The program's reverse-DNS name, the same for its menu entry, its icon, its AppStream
// metainfo and its settings: the build gives it once.
QString ApplicationId();

// Names the running program after ApplicationId, so that Qt's own settings, the window's
// desktop entry under Wayland and every QSettings made without names agree with Settings().
// Settings kept by earlier versions under the name "dosu" are taken over when there are none
// yet.
void InstallApplicationNames(QCoreApplication& app);

// The one settings file of the program: the zoom, the folders used last, the table window.
QSettings Settings();

// Whether a largest value on a class boundary closes the class below (「90以上100以下」): off
// until the user turns it on.
bool IsLastClassClosed();
void SetLastClassClosed(bool isClosed);

}  // namespace dosu
