// The save helpers on their own: the proposed names, the suffix, and the write through a
// temporary file that never leaves half a file or a stray temporary one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "ui/saved_file.h"

namespace dosu::test {
namespace {

// Hidden files are listed as well, so a leftover temporary file with a leading dot would be
// noticed.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray ContentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Replaces any earlier content. The file is closed when the function returns, so the bytes are in
// place before the code under test runs.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(ProposedFileStemTest, MakesANameEveryDesktopTakes) {
  // Each forbidden character becomes one underscore and blanks inside the title stay, so "1/2 組: "
  // turns into "1_2 組_ ". A title of blanks gives the fallback alone, without the ending.
  const struct {
    const char* name;
    QString title;
    QString ending;
    QString expected;
  } cases[] = {
      {"plain", QStringLiteral("小テストの点数"), QString(), QStringLiteral("小テストの点数")},
      {"with_ending", QStringLiteral("小テストの点数"), QStringLiteral("_度数分布表"),
       QStringLiteral("小テストの点数_度数分布表")},
      {"forbidden_characters", QStringLiteral("1/2 組: \"A\" <B> | C? * D\\E"), QString(),
       QStringLiteral("1_2 組_ _A_ _B_ _ C_ _ D_E")},
      {"line_break", QStringLiteral("一組\n二組\t三組"), QString(),
       QStringLiteral("一組_二組_三組")},
      {"blanks_around", QStringLiteral("  身長  "), QString(), QStringLiteral("身長")},
      {"empty_gives_the_fallback", QStringLiteral("   "), QStringLiteral("_度数分布表"),
       QStringLiteral("代わり")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProposedFileStem(c.title, c.ending, QStringLiteral("代わり")), c.expected);
  }
}

TEST(ProposedFileStemTest, ALongTitleIsCutWholeCharactersShortOfTheLimit) {
  // 3 bytes a character in UTF-8, and an emoji of two UTF-16 units (4 bytes) at every cut.
  QString title;
  // One round is 3 + 3 + 4 = 10 bytes in UTF-8, so the title has 600 bytes, far more than a name
  // may hold.
  for (int i = 0; i < 60; ++i) title += QStringLiteral("点数😀");
  const QString ending = QStringLiteral("_度数分布表");
  const QString stem = ProposedFileStem(title, ending, QStringLiteral("代わり"));
  ASSERT_TRUE(stem.endsWith(ending));
  // With the ending taken off, what is left must be an unbroken beginning of the title: only its
  // tail may be cut.
  const QString cut = stem.chopped(ending.size());
  EXPECT_TRUE(title.startsWith(cut));
  EXPECT_FALSE(cut.back().isHighSurrogate()) << "no half of a character";
  // Room for ".png" and the temporary file's ending within the 255 bytes of a name.
  EXPECT_LE(stem.toUtf8().size() + 32, kLongestFileNameBytes);
  // With a limit of 255 the stem must have 217 to 223 bytes. The ending takes 16, so 20 rounds and
  // 点数 fit (206 bytes, 222 in all), while the next emoji would make 226.
  EXPECT_GT(stem.toUtf8().size() + 32 + 7, kLongestFileNameBytes) << "no more cut than needed";
}

TEST(WithSuffixTest, AddsTheSuffixOnlyWhenItIsMissing) {
  EXPECT_EQ(WithSuffix(QStringLiteral("/tmp/図"), QStringLiteral("png")),
            QStringLiteral("/tmp/図.png"));
  // The suffix is compared without regard to case. A different one, or a dot within the name as in
  // v1.2, does not count, and the new suffix is added after it.
  EXPECT_EQ(WithSuffix(QStringLiteral("/tmp/図.PNG"), QStringLiteral("png")),
            QStringLiteral("/tmp/図.PNG"));
  EXPECT_EQ(WithSuffix(QStringLiteral("/tmp/図.svg"), QStringLiteral("png")),
            QStringLiteral("/tmp/図.svg.png"));
  EXPECT_EQ(WithSuffix(QStringLiteral("/tmp/v1.2"), QStringLiteral("csv")),
            QStringLiteral("/tmp/v1.2.csv"));
}

TEST(SaveThroughTemporaryFileTest, WritesTheFileAndNothingBesideIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("表.csv"));
  // An existing file makes this a replacement, not just a first write.
  WriteFile(path, "last week");
  // The writer reports success only if all 9 bytes were taken; an empty message then means the
  // save succeeded.
  const QString message = SaveThroughTemporaryFile(
      path, [](QIODevice& device) { return device.write("this week") == 9; });
  EXPECT_TRUE(message.isEmpty()) << message.toStdString();
  EXPECT_EQ(ContentOf(path), QByteArray("this week"));
  EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("表.csv")});
}

TEST(SaveThroughTemporaryFileTest, AFailureIsNamedAndLeavesTheOldFileAlone) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    QString file;  // under the folder
    bool writes;   // what the writer reports
    const char* says;
  } cases[] = {
      {"missing_folder", QStringLiteral("ない/表.csv"), true, "書き込めません"},
      {"writer_fails", QStringLiteral("表.csv"), false, "元のファイルはそのままです"},
      {"name_too_long", QString(90, QChar(u'表')) + QStringLiteral(".csv"), true,
       "名前が長すぎます"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(c.file);
    // Written afresh in each round, so every case starts from the same old content.
    WriteFile(dir.filePath(QStringLiteral("表.csv")), "old");
    bool wasCalled = false;
    const QString message = SaveThroughTemporaryFile(path, [&](QIODevice& device) {
      wasCalled = true;
      // Some bytes go out before the failure is reported; the old content survives only if they
      // went somewhere other than the target.
      device.write("half");
      return c.writes;
    });
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
    EXPECT_TRUE(message.contains(QFileInfo(path).fileName()) ||
                std::string(c.name) == "name_too_long")
        << "the file is named: " << message.toStdString();
    EXPECT_EQ(ContentOf(dir.filePath(QStringLiteral("表.csv"))), QByteArray("old"));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("表.csv")}) << "nothing left";
    // A missing folder or an overlong name is refused before the writer is called.
    EXPECT_EQ(wasCalled, std::string(c.name) == "writer_fails");
  }
}

// A full disk, made with a tiny tmpfs where the machine allows mounting one (root in CI).
class FullDisk {
 public:
  // Without root, or if the mount fails, isMounted_ stays false and the test skips itself.
  FullDisk() {
    if (geteuid() != 0) return;
    isMounted_ =
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=24k"), QStringLiteral("tmpfs"), dir_.path()}) == 0;
  }
  // The body of a destructor runs before the members are destroyed, so the file system is
  // unmounted before dir_ removes its folder.
  ~FullDisk() {
    if (isMounted_) QProcess::execute(QStringLiteral("umount"), {dir_.path()});
  }
  bool isMounted() const { return isMounted_; }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  bool isMounted_ = false;
};

TEST(SaveThroughTemporaryFileTest, AFullDiskIsToldAndTheOldFileStaysWhole) {
  FullDisk disk;
  if (!disk.isMounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const QString path = QDir(disk.path()).filePath(QStringLiteral("図.png"));
  WriteFile(path, "old picture");
  // 1 MiB against a disk of 24 KiB: the old picture fits, the new one cannot.
  const QByteArray big(1 << 20, 'x');
  const QString message = SaveThroughTemporaryFile(
      path, [&big](QIODevice& device) { return device.write(big) == big.size(); });
  // The message has to name the lack of space, not merely say that writing failed.
  EXPECT_TRUE(message.contains(QStringLiteral("ディスクの空き"))) << message.toStdString();
  EXPECT_EQ(ContentOf(path), QByteArray("old picture"));
  EXPECT_EQ(FilesIn(disk.path()), QStringList{QStringLiteral("図.png")}) << "no temporary file";
}

}  // namespace
}  // namespace dosu::test
