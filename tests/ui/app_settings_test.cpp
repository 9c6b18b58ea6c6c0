// The program's one settings file and the names it goes by.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>

#include "ui/app_settings.h"

namespace dosu::test {
namespace {

QSettings Earlier() { return QSettings(QStringLiteral("dosu"), QStringLiteral("dosu")); }

class AppSettingsTest : public testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override {
    Clear();
    InstallApplicationNames(*QCoreApplication::instance());
  }
  static void Clear() {
    Settings().clear();
    Earlier().clear();
  }
};

TEST_F(AppSettingsTest, EveryWayOfAskingForSettingsReachesTheOneFile) {
  InstallApplicationNames(*QCoreApplication::instance());
  // A QSettings made without names, as Qt's own dialogs and a careless caller make it.
  EXPECT_EQ(QSettings().fileName(), Settings().fileName());
  EXPECT_FALSE(Settings().fileName().contains(QStringLiteral("Unknown Organization")));
  EXPECT_TRUE(Settings().fileName().contains(ApplicationId()))
      << Settings().fileName().toStdString();
}

TEST_F(AppSettingsTest, TheIdIsReverseDnsAndNamesTheDesktopEntry) {
  InstallApplicationNames(*QCoreApplication::instance());
  EXPECT_EQ(QGuiApplication::desktopFileName(), ApplicationId());
  const QStringList parts = ApplicationId().split(u'.');
  EXPECT_GE(parts.size(), 3) << ApplicationId().toStdString();
  EXPECT_EQ(parts.back(), QStringLiteral("dosu"));
  EXPECT_EQ(ApplicationId(), ApplicationId().toLower());
}

TEST_F(AppSettingsTest, EarlierSettingsAreTakenOverOnlyWhileThereAreNone) {
  Earlier().setValue(QStringLiteral("window/zoom"), QStringLiteral("1.5"));
  Earlier().setValue(QStringLiteral("chart/folder"), QStringLiteral("/tmp"));
  InstallApplicationNames(*QCoreApplication::instance());
  EXPECT_EQ(Settings().value(QStringLiteral("window/zoom")).toString(), QStringLiteral("1.5"));
  EXPECT_EQ(Settings().value(QStringLiteral("chart/folder")).toString(), QStringLiteral("/tmp"));

  // Once the program has settings of its own, the earlier ones no longer count.
  Settings().setValue(QStringLiteral("window/zoom"), QStringLiteral("fit"));
  Earlier().setValue(QStringLiteral("window/zoom"), QStringLiteral("2"));
  InstallApplicationNames(*QCoreApplication::instance());
  EXPECT_EQ(Settings().value(QStringLiteral("window/zoom")).toString(), QStringLiteral("fit"));
}

}  // namespace
}  // namespace dosu::test
