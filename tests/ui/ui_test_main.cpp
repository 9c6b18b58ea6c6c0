#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>
#include <string>

#include "ui/app_settings.h"
#include "ui/japanese_font.h"
#include "ui/japanese_texts.h"

// gtest_discover_tests runs this binary while building, often without a display, so the
// offscreen platform is the default here. The settings the window keeps (its zoom) go to a
// folder of the run's own, never to the user's.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  char config[] = "/tmp/dosu-ui-settings-XXXXXX";
  if (mkdtemp(config) != nullptr) setenv("XDG_CONFIG_HOME", config, 1);
  QApplication app(argc, argv);
  // Remembered folders and settings go to a test location, never the user's own. Test mode
  // alone would share one settings file among the test processes that CTest runs at once.
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(config));
  dosu::InstallApplicationNames(app);
  dosu::InstallJapaneseFontSubstitution();
  dosu::InstallJapaneseQtTexts(app);
  const int result = RUN_ALL_TESTS();
  std::system(("rm -rf '" + std::string(config) + "'").c_str());
  return result;
}
