// The commands around the window's controls: the arrow keys of the class boxes, opening another
// workbook by dialog and by drop, the chart on a whole screen, help, the context menus,
// accessible names and the focus ring.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/data_guide.h"
#include "core/utf.h"
#include "tests/ui/window_fixture.h"
#include "ui/app_settings.h"
#include "ui/chart_projector.h"
#include "ui/data_layout_page.h"
#include "ui/frequency_table_window.h"
#include "ui/help_window.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace dosu::test {
namespace {

// Drives the main window with simulated keys, drops and right clicks, then reads the result back
// from its widgets, its lesson object, the collected reports and the clipboard. The ClassroomTest
// fixture opens a window on one small sheet for each test; clicking Command2 loads the sheet and
// Command3 draws it, and the tests depend on that order. BadFileTest extends the fixture to send
// the same bad files through the dialog and the drop path. Expected box texts are written with a
// visible ◻, which Ideographic turns into the U+3000 space that the boxes hold.
QString Ideographic(QString text) { return text.replace(QChar(u'◻'), QChar(0x3000)); }

class ClassroomTest : public WindowTest {
 protected:
  void SetUp() override {
    // The stored settings are emptied before the window is opened, so nothing saved by an earlier
    // test is there when this one starts.
    Settings().clear();
    OpenWith({SimpleSheet()});
  }

  // A second workbook in the same folder as the fixture's. The u8 literal makes the path read the
  // name as UTF-8, whatever the narrow encoding of the system is.
  std::filesystem::path OwnWorkbook() const {
    return WorkbookPath().parent_path() / std::filesystem::path(u8"自分の記録.xlsx");
  }
  // The title differs from the one SimpleSheet gives, so the text in Label1 after a load tells
  // which of the two workbooks was read.
  void WriteOwnWorkbook() const {
    TestSheet own = SimpleSheet();
    own.title = "自分で作った記録";
    own.series = {{"A組", {50, 61, 72}}};
    WriteTestWorkbook(OwnWorkbook(), {own});
  }
  // Goes through UTF-16 on both sides, so Japanese names do not pass through the system's narrow
  // encoding.
  QString PathText(const std::filesystem::path& path) const {
    return QString::fromStdU16String(path.u16string());
  }

  // Presses a key in a box, as the user does with the box focused.
  void Key(const char* box, Qt::Key key) { QTest::keyClick(Box(box), key); }
  // Sends the key to the form itself and not to a box. The form is activated first because Qt
  // matches a window's shortcuts only while that window is active.
  void Command(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    form().activateWindow();
    QTest::keyClick(&form(), key, modifiers);
  }

  // The texts of the context menu that a right click on the widget opens.
  QStringList MenuTexts(QWidget* where) {
    QStringList texts;
    // Queued before the event is sent, because the menu is expected to run its own event loop
    // inside sendEvent. The zero timer fires in that loop, collects the texts and closes the menu,
    // which lets sendEvent return. When no menu is open the list stays empty, so a caller has to
    // check for that.
    QTimer::singleShot(0, [&texts] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (const QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
      }
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            where->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(where, &event);
    return texts;
  }

  // Plays a drag as the platform does: the enter event comes first, and the drop follows only if
  // the window accepted it. The result in wasAccepted is the answer to the enter event; whether
  // the file could then be opened shows in the reports. Both events point to the local mime data,
  // which therefore has to outlive them.
  void Drop(const QList<QUrl>& urls, bool* wasAccepted) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = form().rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &enter);
    *wasAccepted = enter.isAccepted();
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &drop);
  }
};

TEST_F(ClassroomTest, UpAndDownInTheWidthStepAndRedrawTheChartOnScreen) {
  Click("Command2");
  Click("Command3");
  // With start 12 and width 3 the largest value, 41, falls into class 9, as (41 - 12) / 3 is 9.67,
  // so there are ten classes counted from 0.
  ASSERT_EQ(form().lesson().analysis().classCount, 10);
  Key("Text2", Qt::Key_Up);
  EXPECT_EQ(Box("Text2")->text(), Ideographic(QStringLiteral("◻４")));
  EXPECT_DOUBLE_EQ(form().lesson().analysis().classWidth, 4);
  // 12..41 in classes of 4 from 12: eight classes.
  EXPECT_EQ(form().lesson().analysis().classCount, 8);
  Key("Text2", Qt::Key_Up);
  EXPECT_EQ(Box("Text2")->text(), Ideographic(QStringLiteral("◻５")));
  // Three steps down from 5 pass 4 and 3 and end at 2, so the same numbers are met on the way
  // back.
  Key("Text2", Qt::Key_Down);
  Key("Text2", Qt::Key_Down);
  Key("Text2", Qt::Key_Down);
  EXPECT_EQ(Box("Text2")->text(), Ideographic(QStringLiteral("◻２")));
  EXPECT_DOUBLE_EQ(form().lesson().analysis().classWidth, 2);
  EXPECT_TRUE(Chart()->isVisible());
  EXPECT_TRUE(reports.empty());
}

// A width one step too narrow gives the box's error word; the other key steps back from the
// number the draw read, and the chart returns.
TEST_F(ClassroomTest, AWidthStepTooFarIsUndoneByTheOtherKey) {
  Click("Command2");
  Click("Command3");
  // The limit of ten steps ends the loop should the error word never appear; the assertion after
  // it then fails the test instead of letting it hang.
  for (int i = 0; i < 10 && Box("Text2")->text() != QStringLiteral("エラー"); ++i) {
    Key("Text2", Qt::Key_Down);  // 2, 1, 0.5, 0.2: too many classes for 12..41 at last
  }
  ASSERT_EQ(Box("Text2")->text(), QStringLiteral("エラー"));
  // The box now holds a word and no number, but the analysis still has the width that the failed
  // draw read. That is the number the next step starts from.
  const double tooNarrow = form().lesson().analysis().classWidth;
  Key("Text2", Qt::Key_Up);
  EXPECT_GT(form().lesson().analysis().classWidth, tooNarrow);
  EXPECT_EQ(form().lesson().drawnTable().state, TableState::Drawn);
  EXPECT_TRUE(Chart()->isVisible());
}

// After a step the focus is still in the box: Ctrl+C there copies the chart as anywhere in the
// window, unless the box has text selected, which it copies as a box always does.
TEST_F(ClassroomTest, CtrlCInAClassBoxCopiesTheChartUnlessTextIsSelected) {
  form().activateWindow();
  // Focus and keyboard shortcuts depend on an active window, so the test waits for activation
  // before it sets the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  Click("Command2");
  Click("Command3");
  QLineEdit* width = Box("Text2");
  width->setFocus();
  Key("Text2", Qt::Key_Up);
  ASSERT_FALSE(width->hasSelectedText());
  // Emptied so that an image left from before cannot pass for the copy made by the next key press.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(width, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasImage()) << "the chart";

  QGuiApplication::clipboard()->clear();
  // With a selection the same key must reach the box's own copy. The clipboard was cleared again
  // above, so the text found afterwards comes from this press.
  width->selectAll();
  QTest::keyClick(width, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), width->text()) << "the selected text";
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

// The step for the start is the current class width. From 12 with width 3 one step down gives 9,
// and the chart is redrawn with that start.
TEST_F(ClassroomTest, UpAndDownInTheStartMoveItByOneWidth) {
  Click("Command2");
  Click("Command3");
  Key("Text1", Qt::Key_Down);
  EXPECT_EQ(Box("Text1")->text(), Ideographic(QStringLiteral("◻９")));
  EXPECT_DOUBLE_EQ(form().lesson().analysis().classStart, 9);
  // A start above the smallest value gives the draw button's error word in the box.
  Key("Text1", Qt::Key_Up);
  // The two steps up go from 9 to 12 and then to 15. At 15 the smallest value, 12, lies below the
  // first class, so the draw fails.
  Key("Text1", Qt::Key_Up);
  EXPECT_EQ(Box("Text1")->text(), QStringLiteral("エラー"));
  // The other key steps back from the number that draw read, and the chart returns.
  Key("Text1", Qt::Key_Down);
  // The step is taken from the 15 that the failed draw read: 15 - 3 = 12, a start that takes in
  // the smallest value again.
  EXPECT_EQ(Box("Text1")->text(), Ideographic(QStringLiteral("◻１２")));
  EXPECT_EQ(form().lesson().drawnTable().state, TableState::Drawn);
}

// Covers two ways of having no chart: nothing drawn since the load, and a chart hidden by a mode
// choice. In both the step writes the new number into the box but must not draw, since the chart
// would otherwise appear without the draw button.
TEST_F(ClassroomTest, AStepWithoutAChartOnScreenOnlyChangesTheBox) {
  Click("Command2");
  Key("Text2", Qt::Key_Up);
  EXPECT_EQ(Box("Text2")->text(), Ideographic(QStringLiteral("◻４")));
  EXPECT_FALSE(Chart()->isVisible());
  Click("Command3");
  Click("Option2(1)");
  Key("Text2", Qt::Key_Up);
  EXPECT_FALSE(Chart()->isVisible()) << "a mode choice took the chart away";
  // A typed digit keeps its half-width form; the full-width text with the leading space is what a
  // step or a load writes.
  Type("Text2", QStringLiteral("7"));
  EXPECT_EQ(Box("Text2")->text(), QStringLiteral("7")) << "typing works as before";
}

TEST_F(ClassroomTest, TheOpenCommandSwitchesToTheChosenWorkbook) {
  WriteOwnWorkbook();
  Click("Command2");
  Click("Command3");
  // The chooser takes the place of the file dialog and returns the chosen path as text. An empty
  // string stands for a cancelled dialog, as a later test uses it.
  form().setFileChooser([this] { return PathText(OwnWorkbook()); });
  Command(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(form().lesson().workbook(), OwnWorkbook());
  EXPECT_TRUE(form().windowTitle().startsWith(Form1::Caption()));
  EXPECT_TRUE(form().windowTitle().endsWith(QStringLiteral("自分の記録.xlsx")));
  EXPECT_FALSE(Chart()->isVisible()) << "back at the start picture";
  // The new workbook has been chosen but not loaded, so there is nothing to draw until Command2 is
  // clicked.
  EXPECT_FALSE(Button("Command3")->isEnabled());
  Click("Command2");
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("自分で作った記録"));
  // The hint button must follow the switch as well: the address handed to the opener is that of
  // the new workbook.
  Click("Command6");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(PathText(OwnWorkbook())));

  // Going back to the first workbook drops the file name from the caption, so the name is shown
  // just for a workbook other than that one.
  form().setFileChooser([this] { return PathText(WorkbookPath()); });
  Command(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(form().windowTitle(), Form1::Caption()) << "the workbook beside the program again";
}

// A file name whose bytes are not UTF-8, as on a stick written by an old system, opens like any
// other and shows in the caption with a replacement character.
TEST_F(ClassroomTest, AWorkbookWhoseNameIsNotUtf8Opens) {
  // On POSIX systems a path built from a narrow string keeps its bytes as they are, which is how
  // the invalid UTF-8 gets into the file name.
  const std::filesystem::path odd =
      WorkbookPath().parent_path() / std::string("\x8E\xA9\x95\xAA.xlsx");
  std::filesystem::copy_file(WorkbookPath(), odd);
  // Handed over as a path and not through the file chooser, whose QString could not carry these
  // bytes unchanged.
  form().OpenWorkbookFile(odd);
  // The streamed message is evaluated only when the check fails, that is when there is a report,
  // so front() is not called on an empty list.
  EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
  EXPECT_EQ(form().lesson().workbook(), odd);
  EXPECT_TRUE(form().windowTitle().endsWith(QStringLiteral(".xlsx")))
      << form().windowTitle().toStdString();
  EXPECT_TRUE(form().windowTitle().contains(QChar(0xFFFD)));
  // Loading reads the file once more by its stored path, which would fail if the path had been
  // rebuilt from the caption's text with its replacement character.
  Click("Command2");
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(Button("Command3")->isEnabled());
}

TEST_F(ClassroomTest, ACancelledDialogChangesNothing) {
  Click("Command2");
  form().setFileChooser([] { return QString(); });
  Command(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(form().lesson().workbook(), WorkbookPath());
  EXPECT_TRUE(Button("Command3")->isEnabled());
}

// One file that cannot be opened as a workbook. The label becomes part of the test's name, where
// GoogleTest allows ASCII letters and digits, so the Japanese file name is kept apart from it. The
// file name also serves as the text that the report must contain.
struct BadFile {
  const char* label;
  const char* name;
  const char* contents;  // nullptr: no file
};

class BadFileTest : public ClassroomTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  // The cast makes the path treat the bytes of the name as UTF-8, to match the fromUtf8 call that
  // looks for the same name in the report.
  std::filesystem::path BadPath() const {
    return WorkbookPath().parent_path() /
           std::filesystem::path(reinterpret_cast<const char8_t*>(GetParam().name));
  }
  void WriteBadFile() const {
    if (GetParam().contents == nullptr) return;
    QFile file(PathText(BadPath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The contents are written up to their terminating zero, so a case cannot hold a zero byte.
    // The file is closed when the function returns, before the window tries to open it.
    file.write(GetParam().contents);
  }
  // Expects that the caller has loaded and drawn before the attempt; otherwise the checks for the
  // visible chart and the title in Label1 would fail. Exactly one report is allowed, so a failure
  // announced twice is caught too.
  void ExpectNothingChanged() const {
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8(GetParam().name)))
        << reports[0].toStdString();
    EXPECT_EQ(form().lesson().workbook(), WorkbookPath());
    EXPECT_EQ(form().windowTitle(), Form1::Caption());
    EXPECT_TRUE(Chart()->isVisible()) << "the chart stays";
    EXPECT_EQ(Label("Label1")->text(), QStringLiteral("小テストの点数"));
  }
};

TEST_P(BadFileTest, ByDialogIsReportedAndChangesNothing) {
  WriteBadFile();
  Click("Command2");
  Click("Command3");
  form().setFileChooser([this] { return PathText(BadPath()); });
  Command(Qt::Key_O, Qt::ControlModifier);
  ExpectNothingChanged();
}

TEST_P(BadFileTest, ByDropIsReportedAndChangesNothing) {
  WriteBadFile();
  Click("Command2");
  Click("Command3");
  bool wasAccepted = false;
  Drop({QUrl::fromLocalFile(PathText(BadPath()))}, &wasAccepted);
  // The drag is accepted even for the file that does not exist. The window therefore decides on
  // the address alone at this point, and the failure is reported when it tries to open the file.
  EXPECT_TRUE(wasAccepted);
  ExpectNothingChanged();
}

// Each of the two files runs through both tests above, which makes four tests in all.
INSTANTIATE_TEST_SUITE_P(Classroom, BadFileTest,
                         ::testing::Values(BadFile{"Missing", "ない.xlsx", nullptr},
                                           BadFile{"Damaged", "壊れた.xlsx", "PK\x03\x04 broken"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ClassroomTest, ADroppedWorkbookIsOpened) {
  WriteOwnWorkbook();
  bool wasAccepted = false;
  // The text file comes first on purpose: the window has to look past it and open the workbook
  // that follows in the list.
  Drop({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt")),
        QUrl::fromLocalFile(PathText(OwnWorkbook()))},
       &wasAccepted);
  EXPECT_TRUE(wasAccepted);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(form().lesson().workbook(), OwnWorkbook());
  EXPECT_TRUE(form().windowTitle().endsWith(QStringLiteral("自分の記録.xlsx")));
}

TEST_F(ClassroomTest, DropsOfOtherThingsAreRefused) {
  // Starts as true so that the false expected below can only have been written by Drop.
  bool wasAccepted = true;
  Drop({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))}, &wasAccepted);
  EXPECT_FALSE(wasAccepted);
  // The ending .xlsx is not enough. The address must also be that of a local file.
  Drop({QUrl(QStringLiteral("https://example.org/data.xlsx"))}, &wasAccepted);
  EXPECT_FALSE(wasAccepted);
  EXPECT_EQ(form().lesson().workbook(), WorkbookPath());
}

TEST_F(ClassroomTest, TheChartFillsTheScreenAndFollowsRedraws) {
  Click("Command2");
  Click("Command3");
  Command(Qt::Key_F11);
  ChartProjector& projector = ChartCommands()->projector();
  // The pictures below are taken from the projector, so the test waits until its window is on the
  // screen with its final size.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&projector));
  EXPECT_TRUE(projector.isFullScreen());
  EXPECT_EQ(projector.geometry(), form().screen()->geometry());
  const QImage first = projector.grab().toImage();
  first.save(QStringLiteral("projector.png"));
  // The key goes to the box in the main window while the projector covers the screen; the
  // projector must follow without being opened again.
  Key("Text2", Qt::Key_Up);
  const QImage redrawn = projector.grab().toImage();
  EXPECT_NE(first, redrawn) << "the projector shows the new classes";
  // The chart is scaled to the screen: the series' colour shows far beyond the window's chart.
  const QColor navy(0, 0, 128);
  int navyRight = 0;
  for (int y = 0; y < redrawn.height(); y += 2) {
    // Looks at the right quarter of the picture, every second pixel each way. On a screen 1920
    // pixels wide that starts at x = 1440. A chart left at its window size in a corner would put
    // no navy there.
    for (int x = redrawn.width() * 3 / 4; x < redrawn.width(); x += 2) {
      navyRight += redrawn.pixelColor(x, y) == navy ? 1 : 0;
    }
  }
  QTest::keyClick(&projector, Qt::Key_Escape);
  EXPECT_FALSE(projector.isVisible());
  EXPECT_GT(navyRight, 0);
}

TEST_F(ClassroomTest, HelpListsEveryCommandWithItsKeys) {
  Command(Qt::Key_F1);
  auto* help = form().findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("使い方"));
  const QString text = help->Text();
  // Walks through the actions the form really has, so a command added later fails here until it
  // has a key and an entry in the help text.
  for (const QAction* action : form().actions()) {
    SCOPED_TRACE(action->text().toStdString());
    ASSERT_FALSE(action->shortcuts().isEmpty()) << "every command has a key";
    // The help text is HTML, so the name is escaped before the search; a name with an ampersand
    // would not be found otherwise.
    EXPECT_TRUE(text.contains(action->text().toHtmlEscaped()));
    EXPECT_TRUE(text.contains(action->shortcut().toString(QKeySequence::NativeText)));
  }
  EXPECT_TRUE(text.contains(QStringLiteral("階級の幅")));
  // The table window's keys and the keys that are no command, Esc among them.
  for (const QAction* action : form().tableWindow()->actions()) {
    SCOPED_TRACE(action->text().toStdString());
    ASSERT_FALSE(action->text().isEmpty()) << "every key of the table window is named";
    EXPECT_TRUE(text.contains(action->text().toHtmlEscaped()));
    EXPECT_TRUE(text.contains(action->shortcut().toString(QKeySequence::NativeText)));
  }
  EXPECT_GE(text.count(QStringLiteral("Esc")), 2) << "the full-screen chart and the windows";
  help->grab().save(QStringLiteral("help.png"));
  help->close();
}

TEST_F(ClassroomTest, HelpOpensTheDataLayoutWithTheSampleSheetsRules) {
  Command(Qt::Key_F1);
  auto* help = form().findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  auto* button = help->findChild<QPushButton*>(QStringLiteral("showDataLayout"));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  auto* page = form().findChild<DataLayoutPage*>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  // The notice belongs to the case where the hint could not open the workbook. Reached from help,
  // the page must show without it.
  EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("notice"))->isVisible());
  const QString rules = page->RulesText();
  for (const char* rule : {"A1", "A2", "A3", "1行目", "2行目から下", "最初の空のセル", "500", "12",
                           "サンプル", "データ５"}) {
    EXPECT_TRUE(rules.contains(QString::fromUtf8(rule))) << rule << "\n" << rules.toStdString();
  }
  QTest::keyClick(page, Qt::Key_Escape);
  EXPECT_FALSE(page->isVisible());
  help->close();
}

TEST_F(ClassroomTest, TheDataLayoutShowsTheLessonsCellsColoursAndRules) {
  Command(Qt::Key_F1);
  auto* help = form().findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("showDataLayout")),
                    Qt::LeftButton);
  auto* page = form().findChild<DataLayoutPage*>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  // The expected contents are built from the same workbook as the page's, and the loops below
  // compare them cell by cell. The literal title checked at cell 0, 0 ties the comparison to known
  // data.
  const DataGuide guide = BuildDataGuide(WorkbookPath());
  EXPECT_EQ(page->windowTitle(), ToQString(guide.title));
  const auto* cells = page->findChild<QTableWidget*>(QStringLiteral("sampleCells"));
  ASSERT_NE(cells, nullptr);
  // The sizes are asserted and not just expected, because the loops index the guide's cells and
  // column names by the table's own counts.
  ASSERT_EQ(cells->rowCount(), static_cast<int>(guide.cells.size()));
  ASSERT_EQ(cells->columnCount(), static_cast<int>(guide.columnNames.size()));
  EXPECT_EQ(cells->item(0, 0)->text(), QStringLiteral("小テストの点数"));
  for (int c = 0; c < cells->columnCount(); ++c) {
    EXPECT_EQ(cells->horizontalHeaderItem(c)->text(), ToQString(guide.columnNames[c]));
  }
  for (int r = 0; r < cells->rowCount(); ++r) {
    for (int c = 0; c < cells->columnCount(); ++c) {
      const GuideCell& cell = guide.cells[r][c];
      const QTableWidgetItem* item = cells->item(r, c);
      EXPECT_EQ(item->text(), ToQString(cell.text)) << r << "," << c;
      const Rgb rgb = GuideCellColour(cell.role);
      EXPECT_EQ(item->background().color(), QColor(rgb.red, rgb.green, rgb.blue)) << r << "," << c;
      // An equality of two conditions: a value cell must be right-aligned, and a cell of another
      // role must not be.
      EXPECT_EQ(item->textAlignment() == static_cast<int>(Qt::AlignRight | Qt::AlignVCenter),
                cell.role == GuideCellRole::Value)
          << r << "," << c;
    }
  }
  // The whole corner shows at once: no cell is scrolled out of view.
  const QRect last =
      cells->visualItemRect(cells->item(cells->rowCount() - 1, cells->columnCount() - 1));
  // visualItemRect gives viewport coordinates, so the last cell lying inside the viewport means
  // that neither the right nor the bottom edge is cut off.
  EXPECT_TRUE(cells->viewport()->rect().contains(last)) << "the picture is not cut";
  const QString rules = page->RulesText();
  for (const GuideRule& rule : guide.rules) {
    EXPECT_TRUE(rules.contains(ToQString(rule.place).toHtmlEscaped())) << Utf16ToUtf8(rule.place);
    EXPECT_TRUE(rules.contains(ToQString(rule.text).toHtmlEscaped())) << Utf16ToUtf8(rule.text);
  }
  EXPECT_TRUE(rules.contains(ToQString(guide.closing).toHtmlEscaped()));
  page->grab().save(QStringLiteral("data_layout_page_from_help.png"));
  QTest::keyClick(page, Qt::Key_Escape);
  EXPECT_FALSE(page->isVisible());
  help->close();
}

TEST_F(ClassroomTest, ContextMenusListTheCommands) {
  const QStringList window = MenuTexts(form().centralWidget());
  const QStringList expected = {QStringLiteral("拡大"),          QStringLiteral("縮小"),
                                QStringLiteral("実際の大きさ"),  QStringLiteral("画面に合わせる"),
                                QStringLiteral("ブックを開く…"), QStringLiteral("使い方")};
  for (const QString& text : expected) EXPECT_TRUE(window.contains(text)) << text.toStdString();
  // Nothing is drawn yet, so the command for the full-screen chart must be missing here; it heads
  // the chart's own menu below.
  EXPECT_FALSE(window.contains(QStringLiteral("図だけを全画面に表示")));

  Click("Command2");
  Click("Command3");
  const QStringList chart = MenuTexts(Chart());
  // Stops the test when no menu came up, since front() on an empty list is not allowed.
  ASSERT_FALSE(chart.isEmpty());
  EXPECT_EQ(chart.front(), QStringLiteral("図だけを全画面に表示"));
  for (const QString& text : expected) EXPECT_TRUE(chart.contains(text)) << text.toStdString();
}

// One character from U+3000 upwards is enough, which takes in kana, the common kanji and
// full-width forms. A text may thus mix in Latin letters, as in a menu entry with its key, while
// an empty text fails.
bool IsJapanese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

// The texts that come from Qt itself: an entry box's menu and the buttons of the dialogs.
TEST_F(ClassroomTest, QtsOwnTextsAreJapaneseToo) {
  // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr deletes it
  // at the end of the test.
  const std::unique_ptr<QMenu> menu(Box("Text2")->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  // ("OK" reads the same in Japanese.)
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                           QDialogButtonBox::Close);
  for (QAbstractButton* button : buttons.buttons()) texts << button->text();
  // Three of the texts come from the dialog buttons, so at least three must come from the menu.
  // Without this an empty list would pass the loop.
  ASSERT_GE(texts.size(), 6);
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; }));
  }
}

TEST_F(ClassroomTest, EveryControlHasAJapaneseAccessibleNameAndDescription) {
  const QList<QWidget*> controls = form().centralWidget()->findChildren<QWidget*>();
  ASSERT_GE(controls.size(), 20);
  for (const QWidget* control : controls) {
    if (control->objectName() == QStringLiteral("FocusRing")) continue;
    // Qt gives its own inner widgets, such as the viewport of a scroll area, names that begin with
    // qt_. They are not controls of this window and carry no names for a screen reader.
    if (control->objectName().startsWith(QStringLiteral("qt_"))) continue;
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(IsJapanese(control->accessibleName())) << control->accessibleName().toStdString();
    EXPECT_TRUE(IsJapanese(control->accessibleDescription()));
  }
}

TEST_F(ClassroomTest, TheFocusIsFramedWithoutMovingAnyControl) {
  form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  QWidget* load = Find<QWidget>("Command2");
  ASSERT_EQ(QApplication::focusWidget(), load);
  QTest::keyClick(load, Qt::Key_Tab);
  QWidget* exit = Find<QWidget>("Command1");
  ASSERT_EQ(QApplication::focusWidget(), exit);
  auto* ring = form().findChild<QWidget*>(QStringLiteral("FocusRing"));
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_TRUE(ring->geometry().contains(exit->geometry()));
  // The rectangle is computed from fixed twips, so it fails if the ring or the focus shifts or
  // resizes the button.
  EXPECT_EQ(exit->geometry(), TwipsRect(*exit, 18720, 240, 1335, 495)) << "the control stays";
  const QImage image = form().centralWidget()->grab().toImage();
  image.save(QStringLiteral("focus_ring.png"));
  // Two pixels left of the button must be yellow and eight pixels left must be the window's green,
  // so the frame reaches past the first point and ends before the second.
  const QPoint justLeft(exit->geometry().left() - 2, exit->geometry().center().y());
  EXPECT_EQ(image.pixelColor(justLeft), QColor(255, 230, 0)) << "yellow beside the control";
  const QPoint outside(exit->geometry().left() - 8, exit->geometry().center().y());
  EXPECT_EQ(image.pixelColor(outside), QColor(0, 128, 0)) << "green a little further out";
}

}  // namespace
}  // namespace dosu::test
