/*
 * Checks how the desktop opener reads what xdg-mime says about a file type. The fixture points
 * PATH at a temporary folder, so the code under test finds either the script a test installed
 * there or no xdg-mime. The script saves its arguments in a file beside itself before running the
 * test's own lines, and that file shows which question was asked.
 */
#include "ui/desktop_opener.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace dosu {
namespace {

// Puts a stand-in xdg-mime, made of the given shell lines, alone on PATH for one test.
class FakeXdgMime : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", folder_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("PATH", savedPath_); }

  void Install(const QByteArray& body) {
    QFile script(folder_.filePath(QStringLiteral("xdg-mime")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Only shell built-ins: PATH holds nothing but this folder.
    script.write("#!/bin/sh\necho \"$@\" > \"${0%/*}/asked\"\n" + body + "\n");
    script.close();
    // Without the execute bit the script could not be started, and the test would no longer
    // exercise its answer.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString Asked() const {
    QFile asked(folder_.filePath(QStringLiteral("asked")));
    return asked.open(QIODevice::ReadOnly) ? QString::fromUtf8(asked.readAll()).trimmed()
                                           : QString();
  }

  QTemporaryDir folder_;
  QByteArray savedPath_;
};

TEST_F(FakeXdgMime, ARegisteredProgramCounts) {
  Install("echo libreoffice-calc.desktop");
  EXPECT_TRUE(HasDefaultProgramFor(kXlsxMimeType));
  EXPECT_EQ(Asked().toStdString(), "query default " + kXlsxMimeType.toStdString());
}

TEST_F(FakeXdgMime, NoRegisteredProgramMeansTheWorkbookIsNotOpened) {
  // A bare echo succeeds but prints just a line end: an answer that names no program, unlike the
  // failing query below.
  Install("echo");
  EXPECT_FALSE(HasDefaultProgramFor(kXlsxMimeType));
  EXPECT_FALSE(OpenWorkbookOnDesktop(QUrl::fromLocalFile(QStringLiteral("/tmp/データ.xlsx"))));
}

TEST_F(FakeXdgMime, AQueryThatFailsLeavesItToTheDesktop) {
  Install("exit 4");
  EXPECT_TRUE(HasDefaultProgramFor(kXlsxMimeType));
}

TEST_F(FakeXdgMime, WithoutXdgMimeItIsLeftToTheDesktop) {
  EXPECT_TRUE(HasDefaultProgramFor(kXlsxMimeType));
}

}  // namespace
}  // namespace dosu
