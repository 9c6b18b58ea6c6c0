// Tables of series as the lesson's data: pasted (Ctrl+Shift+V), opened as CSV files in every
// encoding a spreadsheet saves, and the choice that closes the last class at a round maximum.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "chart/pools.h"
#include "core/number_text.h"
#include "tests/ui/window_fixture.h"
#include "ui/app_settings.h"
#include "ui/chart_view.h"
#include "ui/frequency_table_window.h"
#include "ui/table_import.h"

namespace dosu::test {
namespace {

// Scores of two classes out of 100, as a spreadsheet copies them: 1組 reaches 100.
const QString kScores =
    QStringLiteral("1組\t2組\r\n100\t62\r\n95\t71\r\n88\t80\r\n72\t90\r\n65\t\r\n45\t\r\n");

// Feeds tables to the lesson by paste, file choice and drop, then checks what reaches the store,
// the boxes, the chart and the table window. Callbacks answer in place of dialogs: the extras
// asker supplies title, units, start and width, the file chooser a path, and the sheet asker of
// the second fixture a sheet name. Each callback reads the fixture's fields when it is called, or
// a path captured beforehand, so a test sets its answer before pressing the shortcut. Settings are
// cleared before each window is opened, because a remembered choice would change how the next
// window starts.
class TablesTest : public WindowTest {
 protected:
  void SetUp() override {
    // Must come before OpenWith: a Form1 takes up the remembered choice for the last class as it
    // starts.
    Settings().clear();
    OpenWith({SimpleSheet()});
    // The proposed title is recorded before the answer is chosen, so a cancelled question is
    // counted too. Returning nullopt is the cancel; otherwise every table gets start 0 and width
    // 10, which the class numbers below depend on.
    form().setExtrasAsker([this](const QString& proposed) -> std::optional<TableExtras> {
      proposedTitles.push_back(proposed);
      if (!answersExtras) return std::nullopt;
      return TableExtras{u"数学の小テスト", u"点", u"人", u"0", u"10"};
    });
  }
  void TearDown() override { Settings().clear(); }

  QAction* Action(const char* name) const { return Find<QAction>(name); }

  // Writes bytes into a file of the test's own and opens it through the open command.
  void OpenFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    form().setFileChooser([path] { return path; });
    QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
  }

  // Reads the first column from top to bottom. Rows without an item are skipped, so a position in
  // the list need not be a row number. If the table is not found, the expectation fails and the
  // list comes back empty.
  QStringList ClassColumn() const {
    auto* classes = form().tableWindow()->findChild<QTableWidget*>(QStringLiteral("classes"));
    EXPECT_NE(classes, nullptr);
    QStringList texts;
    for (int row = 0; classes && row < classes->rowCount(); ++row) {
      if (classes->item(row, 0)) texts << classes->item(row, 0)->text();
    }
    return texts;
  }

  // Removed with its files when the fixture is destroyed, so each test begins with an empty
  // folder.
  QTemporaryDir dir;
  std::vector<QString> proposedTitles;
  bool answersExtras = true;
};

TEST_F(TablesTest, CtrlShiftVLoadsTheCopiedTableAndTheDrawButtonDrawsIt) {
  QGuiApplication::clipboard()->setText(kScores);
  QTest::keyClick(&form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("数学の小テスト"));
  EXPECT_EQ(Box("Text1")->text(), QStringLiteral("０")) << "the preset start, as a sheet's";
  EXPECT_EQ(Box("Text2")->text(), QStringLiteral("１０"));
  EXPECT_EQ(form().lesson().tableSource(), kPastedDataName);
  EXPECT_EQ(form().lesson().store().counts[0], 6);
  // The last two rows of kScores leave the second cell empty, and an empty cell is no value: 6
  // rows give 2組 only 4 counts.
  EXPECT_EQ(form().lesson().store().counts[1], 4);

  Click("Command3");
  EXPECT_TRUE(form().chartView()->isVisible());
  EXPECT_TRUE(form().lesson().chart().canvas.isVisible);
  // One polygon for each class: 1組's 100 starts a class of its own by default.
  EXPECT_EQ(form().lesson().drawnTable().counted.table[0][10], 1);
  EXPECT_EQ(form().lesson().chart().polygonSegments.at(0).isVisible, true);
}

TEST_F(TablesTest, APasteWithoutSeriesNamesSaysSoAndChangesNothing) {
  // A sheet is loaded first so that there is a title on screen which the refused paste could have
  // overwritten.
  Click("Command2");
  const QString title = Label("Label1")->text();
  // The blank first row is where the series names belong; the numbers under it are readable in
  // themselves.
  QGuiApplication::clipboard()->setText(QStringLiteral("\n12\n15\n"));
  QTest::keyClick(&form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(
      reports[0].startsWith(QStringLiteral("「貼り付けたデータ」には系列の名前がありません")))
      << reports[0].toStdString();
  EXPECT_TRUE(proposedTitles.empty()) << "nothing is asked about a table that can't be read";
  EXPECT_EQ(Label("Label1")->text(), title);
}

TEST_F(TablesTest, ACancelledDialogLoadsNothing) {
  answersExtras = false;
  QGuiApplication::clipboard()->setText(kScores);
  QTest::keyClick(&form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  // The one recorded title shows that the table was read and the question reached, so it is the
  // cancel that stops the load.
  EXPECT_EQ(proposedTitles.size(), 1u);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(form().lesson().screen().isDrawEnabled);
}

TEST_F(TablesTest, CtrlOOpensCsvInEveryEncodingASpreadsheetSaves) {
  // The quotes around 48 are CSV quoting and not part of the cell, so the value must arrive as the
  // number 48.
  const QString csv = QStringLiteral("身長,体重\r\n152.5,41\r\n160,\"48\"\r\n");
  QStringEncoder shiftJis("Shift_JIS");
  ASSERT_TRUE(shiftJis.isValid());
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"UTF-8", csv.toUtf8()},
      {"UTF-8 with a byte-order mark", QByteArray("\xEF\xBB\xBF") + csv.toUtf8()},
      {"Shift_JIS", shiftJis(csv)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both records are emptied so that the checks below see only what this encoding caused.
    reports.clear();
    proposedTitles.clear();
    OpenFile(QStringLiteral("記録.csv"), c.bytes);
    EXPECT_TRUE(reports.empty());
    // The lesson still holds the identical table from the previous encoding, so the store alone
    // could not show that this load took place. The single new question does.
    ASSERT_EQ(proposedTitles.size(), 1u);
    EXPECT_EQ(proposedTitles[0], QStringLiteral("記録")) << "the file's name is the proposed title";
    const SeriesStore& store = form().lesson().store();
    EXPECT_EQ(ValueText(store.names[0]), u"身長");
    EXPECT_EQ(ValueText(store.names[1]), u"体重");
    EXPECT_EQ(store.counts[0], 2);
    // Values are stored from index 1: with a count of 2, the larger of 152.5 and 160 is at index
    // 2.
    EXPECT_EQ(store.values[0][2], 160);  // sorted ascending by the load
    EXPECT_EQ(store.values[1][2], 48);
    EXPECT_EQ(form().lesson().tableSource(), u"記録.csv");
  }
}

TEST_F(TablesTest, ACsvFileDroppedOnTheWindowIsLoaded) {
  const QString path = dir.filePath(QStringLiteral("点数.csv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("A組\n70\n80\n").toUtf8());
  file.close();
  // The events keep only a pointer to this object, so it has to outlive both sendEvent calls.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = form().rect().center();
  // The enter event comes first and must be accepted, since Qt delivers a drop only to a widget
  // that accepted the drag.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form(), &drop);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(form().lesson().tableSource(), u"点数.csv");
  EXPECT_EQ(form().lesson().store().counts[0], 2);
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("数学の小テスト"));
}

// Decodes bytes directly, without a window step. Pure ASCII reads the same either way, and a
// byte-order mark must not remain in the text. The bytes B1 B2 cannot begin a UTF-8 character, so
// they can only be read as Shift_JIS, where each is one half-width katakana.
TEST_F(TablesTest, TheDesktopDecoderTellsShiftJisFromUtf8) {
  QStringEncoder shiftJis("Shift_JIS");
  const struct {
    const char* name;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"plain ASCII", QByteArray("A,B\n1,2\n"), QStringLiteral("A,B\n1,2\n")},
      {"UTF-8", QStringLiteral("欠席").toUtf8(), QStringLiteral("欠席")},
      {"UTF-8 with a byte-order mark", QByteArray("\xEF\xBB\xBF") + QByteArray("x"),
       QStringLiteral("x")},
      {"Shift_JIS kanji", shiftJis(QStringLiteral("１組,欠席")), QStringLiteral("１組,欠席")},
      {"Shift_JIS half-width katakana", QByteArray("\xB1\xB2"), QStringLiteral("ｱｲ")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeTableBytes(c.bytes), c.text);
  }
}

TEST_F(TablesTest, AFileThatCannotBeReadIsNamedInTheMessage) {
  // The name is never created in the test's folder, so the chooser succeeds and it is the reading
  // that fails.
  form().setFileChooser([this] { return dir.filePath(QStringLiteral("ない.csv")); });
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("ない.csv"))) << reports[0].toStdString();
  EXPECT_FALSE(form().lesson().screen().isDrawEnabled);
}

TEST_F(TablesTest, TheClosedLastClassIsCountedDrawnAndRemembered) {
  QAction* close = Action("CloseLastClass");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->isChecked()) << "off until chosen";
  QGuiApplication::clipboard()->setText(kScores);
  QTest::keyClick(&form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  Click("Command3");
  // Opened before the choice is changed, so the checks after the click also show that a table
  // already on screen follows it.
  form().tableWindow()->Open();
  EXPECT_TRUE(ClassColumn().contains(QStringLiteral("100以上 110未満")));

  // The check box in the table window is the same choice; the chart on screen is counted again.
  auto* box = form().tableWindow()->findChild<QCheckBox*>(QStringLiteral("CloseLastClassBox"));
  ASSERT_NE(box, nullptr);
  // A check box reacts only over its indicator and text, which may be narrower than the widget.
  // The click therefore goes 8 pixels in from the left, at half the height, instead of to the
  // centre.
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
  EXPECT_TRUE(close->isChecked());
  EXPECT_TRUE(IsLastClassClosed());
  // The class from 90 has index 90 / 10 = 9. Closed at the top it also takes in 100, so the class
  // from 100 that held the score before is gone.
  EXPECT_EQ(form().lesson().drawnTable().counted.closedClass, 9);
  EXPECT_EQ(form().lesson().drawnTable().counted.table[0][9], 2) << "95 and 100";
  const QStringList classes = ClassColumn();
  EXPECT_TRUE(classes.contains(QStringLiteral("90以上 100以下")))
      << classes.join(u'|').toStdString();
  EXPECT_FALSE(classes.contains(QStringLiteral("100以上 110未満")));
  bool saysIka = false;
  // Command3 is not pressed again after the click, so finding this word in the chart's texts shows
  // that the chart was redrawn by the choice alone.
  for (const PrintedText& t : form().lesson().chart().canvas.texts()) saysIka |= t.text == u"以下";
  EXPECT_TRUE(saysIka);

  // Pictures are written only when the environment variable names a folder; no check depends on
  // them.
  if (const char* shots = std::getenv("DOSU_TABLE_SHOTS")) {
    QDir().mkpath(QString::fromUtf8(shots));
    form().grab().save(QString::fromUtf8(shots) + QStringLiteral("/closed_class_chart.png"));
    form().tableWindow()->grab().save(QString::fromUtf8(shots) +
                                      QStringLiteral("/closed_class_table.png"));
  }

  // A new window starts with the choice remembered.
  Form1 again(WorkbookPath());
  EXPECT_TRUE(again.findChild<QAction*>(QStringLiteral("CloseLastClass"))->isChecked());
  // The menu's check mark alone would not show that the lesson counts by the remembered choice, so
  // both are checked.
  EXPECT_EQ(again.lesson().topBoundary(), TopBoundary::ClosesClassBelow);
}

}  // namespace
}  // namespace dosu::test

namespace dosu::test {
namespace {

// Opens a workbook of two sheets, of which 3年1組 has no button of its own. The sheet asker records
// the names it was offered and the one marked as current, then returns whatever answer holds at
// that moment, so a test can change answer between two presses of Ctrl+Shift+O.
class OtherSheetTest : public WindowTest {
 protected:
  void SetUp() override {
    Settings().clear();
    TestSheet scores = SimpleSheet("3年1組");
    scores.title = "期末テスト";
    scores.series = {{"国語", {55, 80, 100}}};
    OpenWith({SimpleSheet(), scores});
    form().setSheetAsker([this](const QStringList& sheets, const QString& current) {
      listed = sheets;
      shownAsCurrent = current;
      return answer;
    });
  }

  QStringList listed;
  QString shownAsCurrent;
  QString answer = QStringLiteral("3年1組");
};

TEST_F(OtherSheetTest, ListsEverySheetAndLoadsTheOneChosen) {
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(listed, (QStringList{QStringLiteral("サンプル"), QStringLiteral("3年1組")}));
  EXPECT_EQ(shownAsCurrent, QStringLiteral("サンプル"));
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(form().lesson().selectedSheet(), u"3年1組");
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("期末テスト"));
  EXPECT_EQ(form().lesson().store().counts[0], 3);
  // Option1(0) is checked while サンプル is selected, so the load has to clear it without checking
  // another button in its place.
  for (const char* name : {"Option1(0)", "Option1(1)"}) {
    EXPECT_FALSE(Find<QRadioButton>(name)->isChecked()) << name << ": no button is that sheet";
  }
  // Command2 is not needed in between: choosing a sheet from the list also loads it, and drawing
  // is possible at once.
  Click("Command3");
  EXPECT_TRUE(form().lesson().chart().canvas.isVisible);

  // A sheet of the six checks its button again.
  answer = QStringLiteral("サンプル");
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Find<QRadioButton>("Option1(0)")->isChecked());
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("小テストの点数"));
}

// A teacher's own workbook whose sheets are named for the classes opens at its first sheet,
// says so without moving a control, and the other sheets are one choice away.
TEST_F(OtherSheetTest, AWorkbookWithOnlyOtherSheetsOpensAtItsFirstAndSaysSo) {
  // Placed beside the fixture's workbook under another name, so the window changes from one
  // existing file to another.
  const std::filesystem::path own =
      WorkbookPath().parent_path() / std::filesystem::path(u8"学年の記録.xlsx");
  TestSheet first = SimpleSheet("1組");
  first.title = "1組の記録";
  WriteTestWorkbook(own, {first, SimpleSheet("2組")});
  form().OpenWorkbookFile(own);
  ASSERT_EQ(reports.size(), 1u);
  // The one message has to name the sheet that was picked, since no button on the window shows it.
  EXPECT_TRUE(reports.front().contains(QStringLiteral("「1組」を選びました")))
      << reports.front().toStdString();
  EXPECT_EQ(form().lesson().workbook(), own);
  for (const char* name : {"Option1(0)", "Option1(1)", "Option1(2)"}) {
    EXPECT_FALSE(Find<QRadioButton>(name)->isChecked()) << name << ": no button is that sheet";
  }
  Click("Command2");
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("1組の記録"));
  answer = QStringLiteral("2組");
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(listed, (QStringList{QStringLiteral("1組"), QStringLiteral("2組")}));
  EXPECT_EQ(shownAsCurrent, QStringLiteral("1組"));
  EXPECT_EQ(form().lesson().selectedSheet(), u"2組");
  EXPECT_EQ(reports.size(), 1u) << "nothing more to say";
}

TEST_F(OtherSheetTest, ACancelChangesNothing) {
  // Loading first puts a title on screen, so a cancel that cleared or reloaded anything could be
  // noticed.
  Click("Command2");
  answer.clear();
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  // Two names were offered, so the question was really asked and it is its answer that leaves
  // everything as it was.
  EXPECT_EQ(listed.size(), 2);
  EXPECT_EQ(form().lesson().selectedSheet(), u"サンプル");
  EXPECT_TRUE(Find<QRadioButton>("Option1(0)")->isChecked());
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("小テストの点数"));
}

TEST_F(OtherSheetTest, AWorkbookThatIsGoneIsNamedInTheMessage) {
  // Removed after the window has opened it, so the shortcut has to go back to the file and cannot
  // rely on names read earlier.
  std::filesystem::remove(WorkbookPath());
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("データ.xlsx"))) << reports[0].toStdString();
  // The sheet asker was not called: the failure is reported before any question.
  EXPECT_TRUE(listed.isEmpty());
}

}  // namespace
}  // namespace dosu::test
