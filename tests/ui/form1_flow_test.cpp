// The window's handlers, clicked through their transitions on small workbooks of known content.
#include <QImage>
#include <QScreen>
#include <QTimer>

#include "chart/chart_model.h"
#include "tests/ui/window_fixture.h"
#include "ui/twips.h"

namespace dosu::test {
namespace {

// Clicks through the main window's load, draw, sheet, mode and exit handlers and checks the
// widgets together with the lesson's analysis and chart model. FlowTest opens a sheet whose two
// series hold 12, 15, 27, 33 and 20, 41, and the expected classes are worked out from these. A
// load must come before a draw, because it enables the draw button and fills the boxes.
// ChartPicture compares the chart model before and after a click, while ChartOnScreen and PixelsOf
// check what really reached the screen.
QString Ideographic(QString text) { return text.replace(QChar(u'◻'), QChar(0x3000)); }

// What the chart canvas holds: its visibility, its texts and every line object.
struct ChartPicture {
  bool isVisible;
  std::vector<PrintedText> texts;
  std::vector<LineObject> lines;
  friend bool operator==(const ChartPicture&, const ChartPicture&) = default;
};

// Copies the texts, the two axes and then the lines of the three pools in a fixed order, so two
// pictures can be compared member by member. Hidden lines are copied too, so a change to a line
// that is not showing also counts as a difference.
ChartPicture PictureOf(const ChartModel& chart) {
  ChartPicture picture{
      chart.canvas.isVisible, chart.canvas.texts(), {chart.verticalAxis, chart.horizontalAxis}};
  for (const LinePool* pool : {&chart.polygonSegments, &chart.boundaryTicks, &chart.gridLines}) {
    for (int i = 0; i < pool->size(); ++i) picture.lines.push_back(pool->at(i));
  }
  return picture;
}

// Leaves out the two axes, which are not in a pool. The count can therefore be 0 while the axes
// still stand, as after a counting error.
int VisiblePoolLines(const ChartModel& chart) {
  int visible = 0;
  for (const LinePool* pool : {&chart.polygonSegments, &chart.boundaryTicks, &chart.gridLines}) {
    for (int i = 0; i < pool->size(); ++i) visible += pool->at(i).isVisible ? 1 : 0;
  }
  return visible;
}

class FlowTest : public WindowTest {
 protected:
  void SetUp() override { OpenWith({SimpleSheet()}); }
  void LoadAndDraw() {
    Click("Command2");
    Click("Command3");
  }
};

TEST_F(FlowTest, LoadFillsTheStripTheSummaryAndTheBoxes) {
  Click("Command2");

  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("小テストの点数"));
  EXPECT_EQ(Background("Label1"), QColor(255, 255, 255));
  ASSERT_TRUE(Summary()->isVisible());
  EXPECT_EQ(SummaryTexts(),
            (std::vector<QString>{QStringLiteral("最小値"), QStringLiteral("１２"),
                                  QStringLiteral("最大値"), QStringLiteral("４１"),
                                  QStringLiteral("最大の度数"), QStringLiteral("４")}));
  // Class start 12 for a smallest value of 12; width 3 for a range of 29.
  EXPECT_EQ(Box("Text1")->text(), Ideographic(QStringLiteral("◻１２")));
  EXPECT_EQ(Box("Text2")->text(), Ideographic(QStringLiteral("◻３")));
  for (const char* name : {"Text1", "Text2", "Label3(0)", "Label3(1)"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Find<QWidget>(name)->isVisible());
  }
  EXPECT_TRUE(Button("Command3")->isEnabled());
  EXPECT_FALSE(Chart()->isVisible()) << "loading does not show the chart";
}

TEST_F(FlowTest, DrawShowsTheChartOfTheBoxes) {
  LoadAndDraw();

  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(Chart()->isVisible());
  EXPECT_TRUE(form().lesson().chart().canvas.isVisible);
  EXPECT_FALSE(form().lesson().chart().canvas.texts().empty());
  EXPECT_GT(VisiblePoolLines(form().lesson().chart()), 0);
  const Analysis& a = form().lesson().analysis();
  EXPECT_DOUBLE_EQ(a.classStart, 12);
  EXPECT_DOUBLE_EQ(a.classWidth, 3);
  // 12, 15, 27, 33 fall into classes 0, 1, 5, 7; 20 and 41 into 2 and 9.
  EXPECT_EQ(a.table[0][0] + a.table[0][1] + a.table[0][5] + a.table[0][7], 4);
  EXPECT_EQ(a.table[1][2] + a.table[1][9], 2);
  EXPECT_EQ(a.classCount, 10);
  EXPECT_EQ(Box("Text1")->text(), Ideographic(QStringLiteral("◻１２"))) << "no error word";
}

TEST_F(FlowTest, LoadingAgainRenewsSummaryAndBoxesButKeepsTheEarlierChart) {
  LoadAndDraw();
  const ChartPicture drawn = PictureOf(form().lesson().chart());
  TestSheet changed = SimpleSheet();
  // The new values run from 105 to 180, far from the old ones, so the start of 100 and the width
  // of 10 expected below can only come from the second load.
  changed.series = {{"一組", {105, 130, 180}}};
  WriteTestWorkbook(WorkbookPath(), {changed});
  // An edited width must give way to the one the load works out: the box shows 10 afterwards, not
  // 7.
  Type("Text2", QStringLiteral("7"));

  Click("Command2");

  ASSERT_EQ(SummaryTexts().size(), 6u);
  EXPECT_EQ(SummaryTexts()[0], QStringLiteral("最小値"));
  EXPECT_EQ(SummaryTexts()[1], QStringLiteral("１０５"));
  EXPECT_EQ(Box("Text1")->text(), Ideographic(QStringLiteral("◻１００")));
  EXPECT_EQ(Box("Text2")->text(), Ideographic(QStringLiteral("◻１０")));
  EXPECT_TRUE(Chart()->isVisible());
  EXPECT_TRUE(PictureOf(form().lesson().chart()) == drawn) << "the chart waits for the next draw";
}

TEST_F(FlowTest, ASheetChoiceAfterDrawingReturnsToTheStartPicture) {
  LoadAndDraw();
  Type("Text1", QStringLiteral("10"));

  Click("Option1(3)");

  EXPECT_EQ(form().lesson().selectedSheet(), u"データ３");
  EXPECT_TRUE(Button("Option1(3)")->isChecked());
  EXPECT_TRUE(Button("Option2(0)")->isChecked()) << "the mode stays";
  EXPECT_EQ(Background("Label1"), QColor(0, 128, 0));
  EXPECT_TRUE(Label("Label1")->text().isEmpty());
  for (const char* name : {"Picture1", "Picture2", "Text1", "Text2", "Label3(0)", "Label3(1)"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Find<QWidget>(name)->isVisible());
  }
  EXPECT_FALSE(Button("Command3")->isEnabled());
  EXPECT_EQ(Box("Text1")->text(), QStringLiteral("10")) << "hidden, not cleared";
  // The disabled draw button takes no click.
  const ChartPicture before = PictureOf(form().lesson().chart());
  // The click must change neither texts nor lines, although the chart model still holds the
  // earlier drawing behind the hidden canvas.
  Click("Command3");
  EXPECT_TRUE(PictureOf(form().lesson().chart()) == before);
}

TEST_F(FlowTest, EachSheetButtonSelectsItsOwnSheet) {
  const char16_t* names[] = {u"サンプル", u"データ１", u"データ２",
                             u"データ３", u"データ４", u"データ５"};
  // The order is mixed so that each click has to jump to its own sheet. The workbook holds one
  // sheet, so a choice just records the name; a missing sheet is reported at the next load.
  for (int i : {3, 1, 5, 0, 4, 2}) {
    const std::string button = "Option1(" + std::to_string(i) + ")";
    SCOPED_TRACE(button);
    Click(button.c_str());
    EXPECT_EQ(form().lesson().selectedSheet(), names[i]);
  }
}

TEST_F(FlowTest, AModeChoiceHidesTheChartAndTheNextDrawIsRelative) {
  LoadAndDraw();
  Click("Option2(1)");
  EXPECT_FALSE(Chart()->isVisible());
  EXPECT_TRUE(Button("Command3")->isEnabled());
  EXPECT_TRUE(Summary()->isVisible());

  Click("Command3");

  EXPECT_TRUE(Chart()->isVisible());
  const Analysis& a = form().lesson().analysis();
  // One value of four in each of the classes of 一組, one of two in those of 二組.
  EXPECT_DOUBLE_EQ(a.table[0][0], 25);
  EXPECT_DOUBLE_EQ(a.table[0][7], 25);
  EXPECT_DOUBLE_EQ(a.table[1][9], 50);
}

// The chart disappears on the click itself and not on a change of the selection, since the button
// was already checked.
TEST_F(FlowTest, ChoosingTheModeAlreadySelectedHidesTheChartAllTheSame) {
  LoadAndDraw();
  Click("Option2(0)");
  EXPECT_FALSE(Chart()->isVisible());
  EXPECT_TRUE(Button("Option2(0)")->isChecked());
}

TEST_F(FlowTest, AWidthNotAboveZeroWritesErrorAndLeavesTheChartUntouched) {
  LoadAndDraw();
  const ChartPicture drawn = PictureOf(form().lesson().chart());
  // A copy and not a reference, so the table from before the bad draws is still there to compare
  // with.
  const Analysis table = form().lesson().analysis();
  for (const QString& width :
       {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("－０．５")}) {
    SCOPED_TRACE(width.toStdString());
    Type("Text2", width);

    Click("Command3");

    // A width that is not above zero gets this word, while values that do not fit the classes give
    // エラー. The draw stops before it counts, so the table and the chart stay as they were.
    EXPECT_EQ(Box("Text2")->text(), QStringLiteral("ERROR"));
    EXPECT_EQ(Box("Text1")->text(), Ideographic(QStringLiteral("◻１２")));
    EXPECT_TRUE(Chart()->isVisible());
    EXPECT_TRUE(PictureOf(form().lesson().chart()) == drawn);
    EXPECT_EQ(form().lesson().analysis().table, table.table);
    EXPECT_TRUE(reports.empty()) << "input errors show in the boxes only";
  }
}

TEST_F(FlowTest, AStartAboveTheSmallestValueHidesTheLinesAndKeepsTheTexts) {
  LoadAndDraw();
  const std::vector<PrintedText> texts = form().lesson().chart().canvas.texts();
  const LineObject axis = form().lesson().chart().verticalAxis;
  // One above the smallest value: the 12 lies below the first class and cannot be counted.
  Type("Text1", QStringLiteral("13"));

  Click("Command3");

  EXPECT_EQ(Box("Text1")->text(), QStringLiteral("エラー"));
  EXPECT_EQ(Box("Text2")->text(), Ideographic(QStringLiteral("◻３"))) << "the width was fine";
  EXPECT_TRUE(Chart()->isVisible()) << "the canvas is neither hidden";
  EXPECT_EQ(form().lesson().chart().canvas.texts(), texts) << "nor cleared";
  EXPECT_EQ(form().lesson().chart().verticalAxis, axis);
  EXPECT_EQ(VisiblePoolLines(form().lesson().chart()), 0);
}

// What the screen shows of the chart canvas: the window's backing store, as the platform has
// it, not a fresh rendering of the model.
QImage ChartOnScreen(QWidget& window, QWidget& chart) {
  // Pending repaints have to be carried out first, or the grab would show the window as it was
  // before the last click.
  QApplication::processEvents();
  const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
  // The widget's coordinates are used as image pixels, so the crop fits when the screen's device
  // pixel ratio is 1.
  return screen.copy(QRect(chart.mapTo(&window, QPoint(0, 0)), chart.size()));
}

// Counts exact matches only. Pixels blended at the edge of a line do not count, which is why
// callers compare with a rough lower limit or with zero.
int PixelsOf(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return n;
}

TEST_F(FlowTest, ACountingErrorTakesThePolygonsOffTheScreenAndLeavesTheTexts) {
  LoadAndDraw();
  const QImage drawn = ChartOnScreen(form(), *Chart());
  // Makes sure that navy was on the screen at first; without it the zero after the failed draw
  // would prove nothing.
  ASSERT_GT(PixelsOf(drawn, QColor(0, 0, 128)), 50);
  Type("Text1", QStringLiteral("13"));

  Click("Command3");

  const QImage after = ChartOnScreen(form(), *Chart());
  EXPECT_EQ(PixelsOf(after, QColor(0, 0, 128)), 0) << "series 0's polygon";
  EXPECT_EQ(PixelsOf(after, QColor(0, 128, 0)), 0) << "series 1's polygon";
  EXPECT_GT(PixelsOf(after, QColor(0, 0, 0)), 500) << "the axes and the texts";
}

TEST_F(FlowTest, BothBoxesShowTheirErrorAfterOneDraw) {
  TestSheet sheet = SimpleSheet();
  // With start 10 and width 10 the 5 lies below the first class, while 5000 would need class 499.
  // The two faults sit in different series, so the count must go on after the first one to mark
  // both boxes.
  sheet.series = {{"低い組", {5, 50}}, {"高い組", {60, 5000}}};
  WriteTestWorkbook(WorkbookPath(), {sheet});
  Click("Command2");
  Type("Text1", QStringLiteral("10"));
  Type("Text2", QStringLiteral("10"));

  Click("Command3");

  EXPECT_EQ(Box("Text1")->text(), QStringLiteral("エラー")) << "5 lies below the start";
  EXPECT_EQ(Box("Text2")->text(), QStringLiteral("エラー")) << "5000 lies beyond the classes";
  EXPECT_FALSE(Chart()->isVisible()) << "nothing was drawn before";
}

TEST_F(FlowTest, FullWidthAndHalfWidthDigitsTypedIntoTheBoxesCountAlike) {
  Click("Command2");
  struct Typed {
    const char* name;
    QString start;
    QString width;
  };
  const Typed cases[] = {
      {"half-width", QStringLiteral("10"), QStringLiteral("5")},
      {"full-width", QStringLiteral("１０"), QStringLiteral("５")},
      {"mixed", QStringLiteral("1０"), QStringLiteral("５")},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.name);
    Type("Text1", c.start);
    Type("Text2", c.width);
    // Typing alone converts nothing; the text stays as entered until the draw reads it.
    EXPECT_EQ(Box("Text1")->text(), c.start);
    Click("Command3");
    const Analysis& a = form().lesson().analysis();
    EXPECT_DOUBLE_EQ(a.classStart, 10);
    EXPECT_DOUBLE_EQ(a.classWidth, 5);
    // 12 and 15 fall into classes 0 and 1, 27 and 33 into 3 and 4; 41 makes class 6 the last.
    EXPECT_EQ(a.table[0][0], 1);
    EXPECT_EQ(a.table[0][1], 1);
    EXPECT_EQ(a.table[0][3], 1);
    EXPECT_EQ(a.table[0][4], 1);
    // (41 - 10) / 5 is 6.2, which puts 41 in class 6 and makes seven classes counted from 0.
    EXPECT_EQ(a.classCount, 7);
    EXPECT_TRUE(Chart()->isVisible());
  }
}

TEST_F(FlowTest, TheExitButtonEndsTheProgram) {
  // Queued so that the click happens inside the running event loop. A quit requested before exec
  // starts would have no effect, and exec would not return.
  QTimer::singleShot(0, [this] { Click("Command1"); });
  // Should the click not end the event loop, this ends it with another code.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(FlowTest, TheDrawnWindowShowsStripSummaryAndChart) {
  LoadAndDraw();
  QApplication::processEvents();
  const QImage image = form().grab().toImage();
  image.save(QStringLiteral("form1_drawn.png"));
  // Takes a point in twips, the unit of the form's layout, and converts it to the pixel it falls
  // on at the form's scale.
  const auto pixelAtTwips = [&](double x, double y) {
    return image.pixelColor(qRound(TwipsToPx(form(), x)), qRound(TwipsToPx(form(), y)));
  };
  EXPECT_EQ(pixelAtTwips(6800, 420), QColor(255, 255, 255)) << "the title strip";
  EXPECT_EQ(pixelAtTwips(3700, 5500), QColor(255, 255, 255)) << "the summary panel";
  EXPECT_EQ(pixelAtTwips(300, 7000), QColor(0, 128, 0)) << "the window";
  // Series 0 in navy, series 1 in green, both somewhere on the chart canvas.
  const QRect canvas = Chart()->geometry();
  int navy = 0, canvasGreen = 0;
  // The loops include the last row and column, because bottom() and right() of a QRect lie inside
  // the rectangle. Green is counted inside the canvas alone, as the window around it has the same
  // colour as series 1.
  for (int y = canvas.top(); y <= canvas.bottom(); ++y) {
    for (int x = canvas.left(); x <= canvas.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      navy += c == QColor(0, 0, 128) ? 1 : 0;
      canvasGreen += c == QColor(0, 128, 0) ? 1 : 0;
    }
  }
  EXPECT_GT(navy, 50);
  EXPECT_GT(canvasGreen, 50);
}

}  // namespace
}  // namespace dosu::test
