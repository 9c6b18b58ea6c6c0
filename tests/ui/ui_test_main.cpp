#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "ui/japanese_font.h"

// gtest_discover_tests runs this binary while building, often without a display, so the
// offscreen platform is the default here.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // Remembered folders and settings go to a test location, never the user's own.
  QStandardPaths::setTestModeEnabled(true);
  dosu::InstallJapaneseFontSubstitution();
  return RUN_ALL_TESTS();
}
