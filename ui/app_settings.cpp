#include "ui/app_settings.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace dosu {

namespace {

// The file name of the settings inside the folder named after the application id.
const QString kSettingsName = QStringLiteral("dosu");

// Where earlier versions kept the settings.
QSettings EarlierSettings() { return QSettings(QStringLiteral("dosu"), QStringLiteral("dosu")); }

QSettings OwnSettings() { return QSettings(ApplicationId(), kSettingsName); }

// Earlier versions kept the settings under another name; a user's zoom and folders come along
// the first time this version runs.
void TakeOverEarlierSettings() {
  QSettings own = OwnSettings();
  if (!own.allKeys().isEmpty()) return;
  const QSettings earlier = EarlierSettings();
  for (const QString& key : earlier.allKeys()) own.setValue(key, earlier.value(key));
}

}  // namespace

QString ApplicationId() { return QStringLiteral(DOSU_APPLICATION_ID); }

void InstallApplicationNames(QCoreApplication& app) {
  QCoreApplication::setOrganizationName(ApplicationId());
  QCoreApplication::setApplicationName(kSettingsName);
  if (qobject_cast<QGuiApplication*>(&app) != nullptr) {
    QGuiApplication::setDesktopFileName(ApplicationId());
  }
  TakeOverEarlierSettings();
}

QSettings Settings() { return OwnSettings(); }

namespace {
const QString kLastClassClosedKey = QStringLiteral("table/lastClassClosed");
}  // namespace

bool IsLastClassClosed() { return Settings().value(kLastClassClosedKey, false).toBool(); }

void SetLastClassClosed(bool isClosed) { Settings().setValue(kLastClassClosedKey, isClosed); }

}  // namespace dosu
