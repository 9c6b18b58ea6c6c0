// The 度数分布表 window opened from the main window after its commands, as a teacher uses it.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/ui/window_fixture.h"
#include "ui/app_settings.h"
#include "ui/frequency_table_window.h"

namespace dosu::test {
namespace {

// Opens the frequency table window from the main window and checks its rows, status, notes,
// copies, saved files, zoom and size against the chart that was drawn. Most data comes from one
// small sheet, so the expected cells can be worked out by hand. The usual order is LoadAndDraw and
// then OpenTable; after that the open window has to follow every later click in the main window.
// Callbacks take the place of the table window's dialogs: messages and replace questions are
// recorded, and a test that saves supplies its own file chooser.
class TableWindowTest : public WindowTest {
 protected:
  void SetUp() override { OpenRecording({SimpleSheet()}); }

  // SetUp calls this for the usual sheet, and a test that needs other data calls it again. The
  // callbacks are set after OpenWith, because the table window is reached through the form, and
  // each call sets them anew.
  void OpenRecording(const std::vector<TestSheet>& sheets) {
    OpenWith(sheets);
    Table()->setReporter([this](const QString& m) { messages.push_back(m); });
    Table()->setReplaceQuestion([this](QWidget*, const QString& path) {
      // Only the file name is kept, so a test can compare it without knowing the temporary folder.
      // Returning false is the user's no.
      replaceQuestions.push_back(QFileInfo(path).fileName());
      return false;
    });
  }

  std::vector<QString> messages;
  std::vector<QString> replaceQuestions;  // the files the user was asked to replace; answered no
  QTemporaryDir folder;

  // Asked of the form on each call instead of being kept in a field, so it stays right after
  // OpenRecording has opened another workbook.
  FrequencyTableWindow* Table() const { return form().tableWindow(); }
  template <class T>
  T* TablePart(const char* name) const {
    // Looks the widget up by object name and type together. A mismatch in either one fails the
    // expectation and gives null, so renaming a widget in the window means changing the name here
    // as well.
    T* part = Table()->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
  }
  QString Status() const { return TablePart<QLabel>("status")->text(); }
  QTableWidget* Classes() const { return TablePart<QTableWidget>("classes"); }
  // Needs an item in every cell of the row, blank ones included, because item() returns null for a
  // cell that was never set. The 合計 row relies on this for its empty cells.
  QStringList Row(int row) const {
    QStringList cells;
    for (int c = 0; c < Classes()->columnCount(); ++c) cells << Classes()->item(row, c)->text();
    return cells;
  }

  // Opens the table as the user does: Ctrl+T anywhere in the main window.
  void OpenTable() {
    QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Table()));
  }

  // Start 10, width 10: 一組 27 12 33 15 and 二組 41 20 in the classes 10..50.
  void LoadAndDraw() {
    Click("Command2");
    Type("Text1", QStringLiteral("10"));
    Type("Text2", QStringLiteral("10"));
    Click("Command3");
  }
};

TEST_F(TableWindowTest, SaysWhatToDoFirst) {
  OpenTable();
  EXPECT_TRUE(Status().contains(QStringLiteral("① データの読み込み"))) << Status().toStdString();
  EXPECT_EQ(Classes()->rowCount(), 0);
  EXPECT_FALSE(TablePart<QPushButton>("copyButton")->isEnabled());
  // The table window stays open during the load, so its status has to move on to the next step by
  // itself.
  Click("Command2");
  EXPECT_TRUE(Status().startsWith(QStringLiteral("「② 度数分布多角形を表示」を押すと")));
}

TEST_F(TableWindowTest, ShowsTheClassesOfTheChartAsCountedByHand) {
  LoadAndDraw();
  OpenTable();
  ASSERT_EQ(Classes()->columnCount(), 6);
  // The empty class below, the four classes the values fill, the empty class above, 合計.
  ASSERT_EQ(Classes()->rowCount(), 7);
  const QStringList header = {"階級", "階級値", "度数", "相対度数", "累積度数", "累積相対度数"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Classes()->horizontalHeaderItem(c)->text(), header[c]);
  // 12 and 15 fall in the class from 10: 2 of 4 values is 0.50, and the class value is (10 + 20) /
  // 2 = 15. The class from 40 holds none of 一組's values but is listed because 二組's 41 lies in it.
  // Cumulative counts run 0, 2, 3, 4 and then stay at 4.
  const QStringList expected[] = {
      {"0以上 10未満", "5", "0", "0.00", "0", "0.00"},
      {"10以上 20未満", "15", "2", "0.50", "2", "0.50"},
      {"20以上 30未満", "25", "1", "0.25", "3", "0.75"},
      {"30以上 40未満", "35", "1", "0.25", "4", "1.00"},
      {"40以上 50未満", "45", "0", "0.00", "4", "1.00"},
      {"50以上 60未満", "55", "0", "0.00", "4", "1.00"},
      {"合計", "", "4", "1.00", "", ""},
  };
  for (int r = 0; r < 7; ++r) EXPECT_EQ(Row(r), expected[r]) << "row " << r;

  // The chart's counts agree with the table's, class by class.
  for (int c = 0; c < 4; ++c) {
    // The chart's class 0 starts at 10, while row 0 of the window is the empty class below it,
    // hence c + 1. Column 2 holds the counts.
    EXPECT_EQ(form().lesson().analysis().table[0][c], Row(c + 1)[2].toDouble()) << "class " << c;
  }
}

TEST_F(TableWindowTest, CopiesTheShownTableAsTabSeparatedText) {
  LoadAndDraw();
  OpenTable();
  auto* choice = TablePart<QComboBox>("seriesChoice");
  ASSERT_EQ(choice->count(), 3) << "一組, 二組, and all side by side";
  choice->setCurrentIndex(1);
  // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the test
  // sends the signal itself. Without it the window would not learn of the choice.
  emit choice->activated(1);
  // Emptied first, so text left by an earlier copy cannot satisfy the checks.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(Classes(), Qt::Key_C, Qt::ControlModifier);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(
      copied.contains(QStringLiteral("階級\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n")))
      << copied.toStdString();
  // 二組 is 41 and 20: one value of two lies in the class from 40, which gives 0.50, and the
  // cumulative count reaches 2, or 1.00.
  EXPECT_TRUE(copied.contains(QStringLiteral("40以上 50未満\t45\t1\t0.50\t2\t1.00\n")))
      << "二組 is shown, so 二組 is copied:\n"
      << copied.toStdString();
  EXPECT_TRUE(copied.contains(QStringLiteral("四分位数"))) << "the representative values go along";
}

TEST_F(TableWindowTest, SavesCsvThatSpreadsheetsReadAsUtf8) {
  LoadAndDraw();
  OpenTable();
  const QString path = QDir::temp().filePath(QStringLiteral("dosu-table-test.csv"));
  // A file left by an interrupted run would bring up the replace question, which this fixture
  // answers with no.
  QFile::remove(path);
  QString proposed;
  // Captures locals by reference, so the chooser may be called only while this test body runs.
  Table()->setSaveFileChooser([&](QWidget*, const QString& name) {
    proposed = name;
    return path;
  });
  QTest::keyClick(Classes(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(proposed.endsWith(QStringLiteral("小テストの点数_度数分布表.csv")))
      << proposed.toStdString();
  QFile file(path);
  // Opened without the text flag, so the byte-order mark and the \r\n line ends are compared
  // exactly as they were written.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "byte-order mark";
  EXPECT_TRUE(bytes.contains(QStringLiteral("10以上 20未満,15,2,0.50,2,0.50\r\n").toUtf8()));
  file.close();
  QFile::remove(path);
}

TEST_F(TableWindowTest, RepresentativeValuesShowTheChosenPlacesAndTellTheFullValue) {
  LoadAndDraw();
  OpenTable();
  auto* values = TablePart<QTableWidget>("representativeValues");
  auto* choice = TablePart<QComboBox>("valueDecimalsChoice");
  // Fetches the cell on each call, since filling the table again may replace its items and leave a
  // stored pointer dangling.
  const auto mean = [values] { return values->item(4, 1); };
  ASSERT_EQ(values->item(4, 0)->text(), QStringLiteral("平均値"));
  // Whole numbers: one place proposed; 87 ÷ 4 = 21.75 rounds half up.
  EXPECT_EQ(choice->currentText(), QStringLiteral("小数第1位まで（データから）"));
  EXPECT_EQ(mean()->text(), QStringLiteral("21.8"));
  EXPECT_EQ(mean()->toolTip(), QStringLiteral("もとの値：21.75"));
  EXPECT_TRUE(TablePart<QLabel>("notes")->text().contains(
      QStringLiteral("代表値は小数第2位を四捨五入して小数第1位まで表しています。")));

  // 21.75 becomes 22 with no decimals and 21.8 with one. From two places on it is shown in full,
  // so the tooltip with the original value must then be empty.
  const struct {
    int index;
    const char* mean;
    bool isRounded;
  } cases[] = {{1, "22", true}, {2, "21.8", true}, {3, "21.75", false}, {4, "21.75", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    choice->setCurrentIndex(c.index);
    emit choice->activated(c.index);
    EXPECT_EQ(mean()->text(), QString::fromUtf8(c.mean));
    EXPECT_EQ(mean()->toolTip().isEmpty(), !c.isRounded);
  }
  // The choice stays through a redraw, and the copied table shows what the window shows.
  Click("Command3");
  // The loop ended on index 4. Had the redraw gone back to the places proposed from the data, the
  // cell would read 21.8 again.
  EXPECT_EQ(mean()->text(), QStringLiteral("21.75"));
  choice->setCurrentIndex(1);
  emit choice->activated(1);
  QTest::keyClick(Classes(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("平均値\t22\n")))
      << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(TableWindowTest, TheFolderUsedLastGoesToTheProgramsOneSettingsFile) {
  LoadAndDraw();
  OpenTable();
  ASSERT_TRUE(folder.isValid());
  Table()->setSaveFileChooser(
      [&](QWidget*, const QString&) { return folder.filePath(QStringLiteral("a.csv")); });
  Table()->SaveCsv();
  ASSERT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("a.csv"))));
  EXPECT_TRUE(Settings().allKeys().contains(QStringLiteral("frequencyTable/folder")))
      << Settings().allKeys().join(u' ').toStdString();
  EXPECT_EQ(Settings().value(QStringLiteral("frequencyTable/folder")).toString(),
            QFileInfo(folder.path()).absoluteFilePath());
  // Nothing lands beside it under a made-up organisation.
  const QDir configFolder(QFileInfo(Settings().fileName()).absolutePath() + QStringLiteral("/.."));
  EXPECT_FALSE(configFolder.exists(QStringLiteral("Unknown Organization")));
  // SetUp does not clear the settings here, and this folder is deleted with the fixture, so its
  // path must not stay behind for the next test.
  Settings().remove(QStringLiteral("frequencyTable/folder"));
}

TEST_F(TableWindowTest, AFailedSaveIsReportedAndLeavesNoFile) {
  LoadAndDraw();
  OpenTable();
  std::vector<QString> proposals;
  // Linux lets nobody create folders under /proc, not even root, so the save fails whatever
  // account runs the test.
  QString path = QStringLiteral("/proc/dosu-no-such-folder/表.csv");
  Table()->setSaveFileChooser([&](QWidget*, const QString& proposed) {
    proposals.push_back(proposed);
    return path;
  });
  Table()->SaveCsv();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("「表.csv」を保存できませんでした")))
      << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(QStringLiteral("/proc/dosu-no-such-folder")));
  EXPECT_FALSE(QFile::exists(path));

  messages.clear();
  // The chooser reads path by reference, so emptying it changes what the next SaveCsv is given.
  path.clear();  // the dialog cancelled
  Table()->SaveCsv();
  EXPECT_TRUE(messages.empty()) << "a cancel says nothing";
  ASSERT_EQ(proposals.size(), 2u);
  // Only a save that worked may set the folder offered next time; the second proposal shows that
  // the failed one did not.
  EXPECT_FALSE(proposals[1].startsWith(QStringLiteral("/proc/")))
      << "a folder that could not be written is not proposed again";
}

// The dialog confirmed the name as typed; the .csv added after it closed may name a file of the
// teacher's own, which is asked about before it is replaced.
TEST_F(TableWindowTest, AFileNamedOnlyByTheAddedSuffixIsNotReplacedUnasked) {
  LoadAndDraw();
  OpenTable();
  const QString own = folder.filePath(QStringLiteral("結果.csv"));
  {
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the teacher's own list\n");
  }
  // Returns the name without a suffix, and no file of that name exists. The clash with the
  // teacher's file arises only once .csv is added.
  Table()->setSaveFileChooser(
      [&](QWidget*, const QString&) { return folder.filePath(QStringLiteral("結果")); });
  Table()->SaveCsv();
  EXPECT_EQ(replaceQuestions, std::vector<QString>{QStringLiteral("結果.csv")});
  QFile file(own);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("the teacher's own list\n"));
  // Declining to replace is the user's decision and not a failed save, so no message appears.
  EXPECT_TRUE(messages.empty());
}

// A title may be a long sentence, even with a line break; a file name may not.
TEST_F(TableWindowTest, ALongTitleProposesANameThatCanBeSaved) {
  TestSheet sheet = SimpleSheet();
  // Eight times 36 bytes is 288, already over the 255 bytes that common file systems allow for a
  // name, and the suffix still has to fit.
  std::string title;
  for (int i = 0; i < 8; ++i) title += "二年三組の小テストの点数";  // 36 bytes each
  sheet.title = title + "\nまとめ";
  OpenRecording({sheet});
  LoadAndDraw();
  OpenTable();
  QString proposed;
  Table()->setSaveFileChooser([&](QWidget*, const QString& name) {
    proposed = QFileInfo(name).fileName();
    return folder.filePath(proposed);  // the proposal accepted
  });
  Table()->SaveCsv();
  // Measured in UTF-8 bytes: the title has only about 100 characters, so a limit counted in
  // characters would let it through although it takes up nearly three times as many bytes.
  EXPECT_LE(proposed.toUtf8().size(), 255);
  // The title is cut at its end, so its beginning and the whole suffix both remain.
  EXPECT_TRUE(proposed.startsWith(QStringLiteral("二年三組の小テストの点数二年三組")))
      << proposed.toStdString();
  EXPECT_TRUE(proposed.endsWith(QStringLiteral("_度数分布表.csv"))) << proposed.toStdString();
  EXPECT_FALSE(proposed.contains(u'\n'));
  EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
  EXPECT_TRUE(QFile::exists(folder.filePath(proposed)));
}

// A teacher comparing 二組's counts and relative frequencies keeps 二組 on screen, also across
// the moments between, when a mode choice or a mistyped width withdrew the table.
// Side by side with an empty first series, the screen and the pasted table say the same about
// rounding, and the missing relative frequencies are put down to the series that has no data.
TEST_F(TableWindowTest, TheNotesOnScreenAreTheNotesPasted) {
  TestSheet sheet = SimpleSheet();
  // 一組 is present by name but has no values, so its relative frequencies would mean dividing by a
  // total of 0. The note has to name that series, while 二組 is still shown normally.
  sheet.series = {{"一組", {}}, {"二組", {41, 20}}};
  OpenRecording({sheet});
  LoadAndDraw();
  OpenTable();
  auto* choice = TablePart<QComboBox>("seriesChoice");
  ASSERT_EQ(choice->count(), 3) << "一組, 二組, and all side by side";
  choice->setCurrentIndex(2);
  emit choice->activated(2);
  // Both series are shown, the empty one included, so the notes checked below belong to the view
  // side by side.
  ASSERT_EQ(Table()->shownReports().size(), 2u);
  const QString notes = TablePart<QLabel>("notes")->text();
  EXPECT_TRUE(notes.startsWith(QStringLiteral("相対度数は小数第3位を四捨五入")))
      << notes.toStdString();
  EXPECT_TRUE(notes.contains(QStringLiteral("一組：データがないため"))) << notes.toStdString();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(Classes(), Qt::Key_C, Qt::ControlModifier);
  const QString copied = QGuiApplication::clipboard()->text();
  // Compares the whole text on screen with the end of the copy, so a note missing, changed or
  // added on either side fails the test.
  EXPECT_TRUE(copied.endsWith(notes + QLatin1Char('\n'))) << "on screen:\n"
                                                          << notes.toStdString() << "\npasted:\n"
                                                          << copied.toStdString();
}

TEST_F(TableWindowTest, TheChosenSeriesStaysThroughModeChoicesAndFailedDraws) {
  LoadAndDraw();
  OpenTable();
  auto* choice = TablePart<QComboBox>("seriesChoice");
  choice->setCurrentIndex(1);
  emit choice->activated(1);
  // Gives a name only when exactly one series is shown. No table and side by side both give an
  // empty string, so a match with 二組 also rules those out.
  const auto shownSeries = [this] {
    return Table()->shownReports().size() == 1 ? Table()->shownReports().front().table.seriesName
                                               : std::u16string();
  };
  ASSERT_EQ(shownSeries(), u"二組");
  Click("Option2(1)");
  ASSERT_TRUE(Table()->shownReports().empty()) << "the mode choice withdrew the table";
  Click("Command3");
  EXPECT_EQ(shownSeries(), u"二組") << "relative frequencies";
  // A class width of 0 cannot be counted with, so this draw fails and takes the table away. The
  // choice of 二組 has to outlast that gap.
  Type("Text2", QStringLiteral("0"));
  Click("Command3");
  ASSERT_TRUE(Table()->shownReports().empty()) << "ERROR in the width box";
  Type("Text2", QStringLiteral("10"));
  Click("Command3");
  EXPECT_EQ(shownSeries(), u"二組") << "after the width was mended";
}

TEST_F(TableWindowTest, NeverShowsATableThatNoLongerBelongsToTheChart) {
  LoadAndDraw();
  OpenTable();
  ASSERT_GT(Classes()->rowCount(), 0);

  // A start of 20 would leave 12 and 15 below the first class, so the draw is refused. The rows of
  // the previous draw no longer match the boxes and have to go.
  Type("Text1", QStringLiteral("20"));
  Click("Command3");
  EXPECT_EQ(Classes()->rowCount(), 0);
  EXPECT_TRUE(Status().contains(QStringLiteral("最初の値の欄に「エラー」")))
      << Status().toStdString();

  Type("Text1", QStringLiteral("10"));
  Click("Command3");
  EXPECT_GT(Classes()->rowCount(), 0) << "it follows the next draw";

  Click("Option2(1)");
  EXPECT_EQ(Classes()->rowCount(), 0) << "the chart is hidden by the mode choice";
  Click("Command3");
  // With Option2(1) the chart shows relative frequencies, where this class would be 0.50. The 度数
  // column still has to show the count of 2.
  EXPECT_EQ(Row(1)[2], QStringLiteral("2")) << "counts also under relative frequencies";

  // Choosing a sheet button is enough to empty the table; neither Command2 nor Command3 is
  // pressed.
  Click("Option1(1)");
  EXPECT_EQ(Classes()->rowCount(), 0);
}

TEST_F(TableWindowTest, ZoomKeysEnlargeEveryTextForTheBackOfTheRoom) {
  LoadAndDraw();
  OpenTable();
  // Sizes are taken before any zoom, so the checks compare ratios and do not depend on the
  // desktop's font.
  const double designed = Classes()->font().pointSizeF();
  const int rowHeight = Classes()->rowHeight(0);
  const int firstColumn = Classes()->columnWidth(0);
  const int totalRow = Classes()->rowCount() - 1;

  QTest::keyClick(Classes(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(Classes(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Table()->textZoom(), 1.5);
  EXPECT_DOUBLE_EQ(Classes()->font().pointSizeF(), designed * 1.5);
  EXPECT_DOUBLE_EQ(TablePart<QLabel>("notes")->font().pointSizeF(), designed * 1.5);
  // The 合計 row keeps its bold at the new size, and rows and columns grow to hold the texts.
  const QFont total = Classes()->item(totalRow, 0)->font();
  EXPECT_TRUE(total.bold());
  EXPECT_DOUBLE_EQ(total.pointSizeF(), designed * 1.5);
  EXPECT_GT(Classes()->rowHeight(0), rowHeight);
  EXPECT_GT(Classes()->columnWidth(0), firstColumn);
  Table()->resize(1200, 700);
  const QString dir = QStringLiteral(DOSU_SHOTS_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(Table()->grab().save(dir + QStringLiteral("/frequency_table_window_zoomed.png")));

  QTest::keyClick(Classes(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Classes()->font().pointSizeF(), designed);
  // Ctrl+0 has just set the zoom back to 1, so one more step down would go below it if there were
  // no lower limit.
  QTest::keyClick(Classes(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Table()->textZoom(), 1) << "never smaller than the desktop's size";
}

// The window opens whole, at the width it was built for or the screen's, and stays on the
// screen when its text grows for the back of the room.
TEST_F(TableWindowTest, StaysWholeOnTheScreenAtEveryTextSize) {
  LoadAndDraw();
  OpenTable();
  const QRect available = Table()->screen()->availableGeometry();
  // The width the window frame adds outside the contents. It may be 0 where no window manager
  // draws frames, so it is measured instead of assumed.
  const int frameExtra = Table()->frameGeometry().width() - Table()->width();
  EXPECT_EQ(Table()->frameGeometry().width(), std::min(980 + frameExtra, available.width()))
      << "as wide as built, or as the screen";
  EXPECT_TRUE(available.contains(Table()->frameGeometry())) << "opened";
  for (int step = 0; step < 4; ++step) {
    QTest::keyClick(Classes(), Qt::Key_Plus, Qt::ControlModifier);
    // Growing and moving the window may depend on queued layout and resize events, so these are
    // handled before the frame is read.
    QApplication::processEvents();
    const QRect frame = Table()->frameGeometry();
    // Tests position as well as size: a window that fits but has grown past an edge also fails.
    EXPECT_TRUE(available.contains(frame))
        << "zoom step " << step + 1 << ": " << frame.x() << "," << frame.y() << " " << frame.width()
        << "x" << frame.height() << " in " << available.width() << "x" << available.height()
        << ", minimum " << Table()->minimumSizeHint().width() << "x"
        << Table()->minimumSizeHint().height();
  }
}

TEST_F(TableWindowTest, LooksLikeATableOnPaper) {
  LoadAndDraw();
  OpenTable();
  auto* choice = TablePart<QComboBox>("seriesChoice");
  // Index 2 is the view with all series side by side, the widest one, so the picture shows the
  // fullest layout.
  choice->setCurrentIndex(2);
  emit choice->activated(2);
  Table()->resize(980, 560);
  const QImage image = Table()->grab().toImage();
  EXPECT_FALSE(image.isNull());
  const QString dir = QStringLiteral(DOSU_SHOTS_DIR);
  QDir().mkpath(dir);
  // The test only makes sure that a picture is drawn and saved; how the table looks is left for a
  // person to judge from the file.
  EXPECT_TRUE(image.save(dir + QStringLiteral("/frequency_table_window.png")));
}

}  // namespace
}  // namespace dosu::test
