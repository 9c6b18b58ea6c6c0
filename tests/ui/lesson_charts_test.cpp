// The windows and the command of today's lessons, used as a teacher would: keys on the main
// window, the real widgets of each window, pictures read back from the screen and from files.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTableWidget>
#include <cmath>
#include <limits>

#include "chart/histogram_bars.h"
#include "tests/common/image_colours.h"
#include "ui/app_settings.h"
#include "ui/chart_view.h"
#include "ui/data_check_window.h"
#include "ui/figure_window.h"
#include "window_fixture.h"

namespace dosu::test {
namespace {

// A NaN marks a blank cell in a series; 0 could not do so, because it is a possible score.
constexpr double kBlank = std::numeric_limits<double>::quiet_NaN();

// The folder is made on demand. A picture that cannot be written counts as a failure but does not
// stop the test.
void SaveShot(const QImage& image, const QString& name) {
  const QString dir = QStringLiteral(DOSU_SHOTS_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(image.save(dir + u'/' + name + QStringLiteral(".png")));
}

// Three classes' test scores with 欠席 and a full-width ７２ typed as text and a blank cell
// part-way down 2組; and a sheet with nothing in it.
class LessonChartsTest : public WindowTest {
 protected:
  void SetUp() override {
    TestSheet sample;
    sample.name = "サンプル";
    sample.title = "3クラスの小テスト";
    sample.horizontalUnit = "点";
    sample.series = {{"1組", {62, 0, 75, 88, 45, 71, 93, 58, 66, 80}},
                     {"2組", {55, 71, 68, kBlank, 90, 64}},
                     {"3組", {80, 0, 77, 52, 69, 85, 91, 60}}};
    // Row and column count from 1 and the first score is in row 2, so {3, 2} is B3 and {3, 4} is
    // D3; the 0 in 1組 and 3組 only holds the place of the text. kBlank, the fourth value of 2組, is
    // C5, which puts 90 and 64 below the gap in C6 and C7.
    sample.texts = {{3, 2, "欠席"}, {3, 4, "７２"}};
    TestSheet empty;
    empty.name = "データ１";
    // The order matters: the form starts on the sample, and the tests reach the empty sheet with
    // Option1(1).
    OpenWith({sample, empty});
  }
  // Loads the sheet, sets classes of width 10 from 0 and draws. The assertion leaves only this
  // helper, so a caller carries on even when the chart did not appear.
  void LoadAndDraw() {
    Click("Command2");
    Type("Text1", QStringLiteral("0"));
    Type("Text2", QStringLiteral("10"));
    Click("Command3");
    ASSERT_TRUE(form().lesson().chart().canvas.isVisible);
  }
  // The key goes to the main window itself, whichever widget has the focus; tests about focus send
  // theirs straight to the box instead.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(&form(), static_cast<Qt::Key>(key), modifiers);
  }
  // Gives null when no such window exists under the form, so callers assert on the result before
  // using it.
  FigureWindow* Window(const char* name) const { return form().findChild<FigureWindow*>(name); }
};

TEST_F(LessonChartsTest, TheHistogramIsOffUntilChosenAndThenStaysUnderThePolygons) {
  LoadAndDraw();
  EXPECT_TRUE(form().lesson().chart().histogramBars.empty()) << "the chart as it always was";
  // Taken before the histogram is switched on, as the reference for the pixel comparison below.
  const QImage plain = Chart()->grab().toImage();
  Key(Qt::Key_H);
  const std::vector<FigureRect>& bars = form().lesson().chart().histogramBars;
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.front().series, 0);
  // The chart on screen shows the bars' tint where the plain chart was white.
  const QImage withBars = Chart()->grab().toImage();
  SaveShot(withBars, QStringLiteral("histogram_under_polygons"));
  const FigureRect& bar = bars.front();
  // A pixel is 15 twips at ratio 1 and 7.5 at ratio 2, so the point found below is in the device
  // pixels of the grabbed image.
  const double twipsPerPx = 15.0 / Chart()->devicePixelRatioF();
  // The added 15 twips step over the chart's one-pixel border. At ratio 1 a bar with x 1500 and
  // width 600 is probed at (15 + 1500 + 300) / 15 = 121. The point is well away from the middle of
  // the bar's top, where the polygon of the same series passes.
  const QPoint inside(qRound((15 + bar.x + bar.width / 2) / twipsPerPx),
                      qRound((15 + bar.y + bar.height * 0.8) / twipsPerPx));
  EXPECT_NE(withBars.pixelColor(inside), plain.pixelColor(inside));
  // Another series, then a redraw in relative mode keeps the choice.
  Key(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form().lesson().chart().histogramBars.front().series, 1);
  Click("Option2(1)");
  Click("Command3");
  ASSERT_FALSE(form().lesson().chart().histogramBars.empty());
  EXPECT_EQ(form().lesson().chart().histogramBars.front().series, 1);
  // With the keyboard in a class box, the box keeps its text and the command still works.
  const QString width = Box("Text2")->text();
  // Some platforms' text boxes take Ctrl+H and Ctrl+D as keys that delete a character, hence the
  // check that the text is unchanged. The histogram was on, so this press turns it off.
  QTest::keyClick(Box("Text2"), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(form().lesson().chart().histogramBars.empty());
  EXPECT_EQ(Box("Text2")->text(), width);
  QTest::keyClick(Box("Text2"), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Box("Text2")->text(), width);
}

TEST_F(LessonChartsTest, TheHistogramChoiceIsRemembered) {
  // Pressed before anything is loaded or drawn: the choice has to reach the settings at once, not
  // at the next draw or on closing.
  Key(Qt::Key_H);
  // In the program's one settings file, beside every other choice.
  EXPECT_TRUE(Settings().value(QStringLiteral("chart/histogram")).toBool());
  form().close();
  Open(WorkbookPath());
  LoadAndDraw();
  EXPECT_FALSE(form().lesson().chart().histogramBars.empty());
  // The second round proves that switching off is remembered too, and it leaves the setting off
  // for later tests, since SetUp does not clear the settings.
  Key(Qt::Key_H);
  form().close();
  Open(WorkbookPath());
  LoadAndDraw();
  EXPECT_TRUE(form().lesson().chart().histogramBars.empty());
}

TEST_F(LessonChartsTest, TheCumulativeWindowFollowsEveryDrawAndCopiesAndSaves) {
  Key(Qt::Key_U);
  FigureWindow* window = Window("cumulativeWindow");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_FALSE(window->shown().figure) << "nothing drawn yet";
  EXPECT_FALSE(window->commands().copyAction()->isEnabled());
  LoadAndDraw();
  ASSERT_TRUE(window->shown().figure);
  // A copy, because the next draw replaces the figure that the window shows.
  const Figure first = *window->shown().figure;
  Type("Text2", QStringLiteral("20"));
  Click("Command3");
  ASSERT_TRUE(window->shown().figure);
  EXPECT_NE(*window->shown().figure, first) << "the classes of the new draw";
  SaveShot(window->grab().toImage(), QStringLiteral("cumulative_window"));

  // Emptied first, so that whatever is found afterwards was put there by the key press. The key
  // goes to the figure window, not to the main one.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasImage());
  EXPECT_TRUE(copied->hasFormat(QStringLiteral("image/svg+xml")));

  const QString path = QString::fromStdString((WorkbookPath().parent_path() / "累積.png").string());
  // Stands in for the file dialog, which would otherwise wait for a person. The lambda holds path
  // by reference, so path must outlive the save below.
  window->commands().setSaveDialog([&](QWidget*, const QString&, bool) {
    SaveChoice choice{path, ChartFileFormat::Png, 1};
    choice.isTitled = false;
    return std::optional<SaveChoice>(choice);
  });
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
  const QImage saved(path);
  ASSERT_FALSE(saved.isNull());
  // Half of 2114 by 1202, the chart's size in device pixels at ratio 2: a file saved at scale 1
  // does not depend on the screen.
  EXPECT_EQ(saved.size(), QSize(1057, 601));
  const auto colours = ColoursOf(saved);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(Shows(colours, SeriesQColor(s))) << s;

  // A mode choice takes the chart away; the window says how to get it back.
  Click("Option2(1)");
  EXPECT_FALSE(window->shown().figure);
}

TEST_F(LessonChartsTest, TheBoxPlotWindowFollowsEveryLoadAndItsChoices) {
  Key(Qt::Key_B);
  FigureWindow* window = Window("boxPlotWindow");
  ASSERT_NE(window, nullptr);
  // Box plots need only a load, not a draw: the window is empty here and filled right after
  // Command2.
  EXPECT_FALSE(window->shown().figure);
  Click("Command2");
  ASSERT_TRUE(window->shown().figure);
  std::size_t boxes = window->shown().figure->rects.size();
  EXPECT_EQ(boxes, 3u);
  SaveShot(window->grab().toImage(), QStringLiteral("box_plot_window"));
  const Figure lying = *window->shown().figure;
  auto* vertical = window->findChild<QCheckBox*>(QStringLiteral("verticalBoxes"));
  ASSERT_NE(vertical, nullptr);
  // Aimed at the tick box at the left end. A check box reacts only on its indicator and label, so
  // a click in the middle of a wide one could miss.
  QTest::mouseClick(vertical, Qt::LeftButton, Qt::NoModifier, QPoint(8, vertical->height() / 2));
  ASSERT_TRUE(vertical->isChecked());
  ASSERT_TRUE(window->shown().figure);
  EXPECT_NE(*window->shown().figure, lying);
  auto* means = window->findChild<QCheckBox*>(QStringLiteral("boxMeans"));
  ASSERT_NE(means, nullptr);
  // Counted after the boxes were stood up, so that the difference below comes from the means
  // alone: two strokes for each of three crosses, 6 lines.
  const std::size_t lines = window->shown().figure->lines.size();
  means->click();
  EXPECT_EQ(window->shown().figure->lines.size(), lines + 6) << "a cross for each class";
  SaveShot(window->grab().toImage(), QStringLiteral("box_plot_window_standing"));

  const QString path = QString::fromStdString((WorkbookPath().parent_path() / "箱.svg").string());
  window->commands().setSaveDialog([&](QWidget*, const QString&, bool) {
    SaveChoice choice{path, ChartFileFormat::Svg};
    choice.isTitled = true;
    return std::optional<SaveChoice>(choice);
  });
  window->commands().saveAction()->trigger();
  QFile svg(path);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray content = svg.readAll();
  // Finding the names as plain bytes also shows that the SVG keeps its text as text and not as
  // outlines.
  EXPECT_TRUE(content.contains("1組"));
  EXPECT_TRUE(content.contains("3組"));
  EXPECT_TRUE(content.contains("3クラスの小テスト")) << "the title in its band above the chart";

  // The sheet choice returns to the start picture: no box plots of a sheet no longer shown.
  Click("Option1(1)");
  EXPECT_FALSE(window->shown().figure);
}

TEST_F(LessonChartsTest, ALoadThatMetSurprisesSaysSoInTheCaptionAndListsTheCells) {
  // Places are noted before the load, to show that the notice in the caption moves nothing on the
  // form.
  const QRect chartPlace = Chart()->geometry();
  const QRect drawPlace = Button("Command3")->geometry();
  Click("Command2");
  EXPECT_TRUE(reports.empty()) << "no message box";
  const QString caption = form().windowTitle();
  EXPECT_TRUE(caption.startsWith(Form1::Caption()));
  EXPECT_TRUE(caption.contains(QStringLiteral("0として読んだ文字2個（B3・D3）")))
      << caption.toStdString();
  EXPECT_TRUE(caption.contains(QStringLiteral("空のセルより下で読まなかった値2個（C6・C7）")));
  EXPECT_EQ(Chart()->geometry(), chartPlace);
  EXPECT_EQ(Button("Command3")->geometry(), drawPlace);

  Key(Qt::Key_D);
  auto* window = form().findChild<DataCheckWindow*>(QStringLiteral("dataCheckWindow"));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QTableWidget& table = window->table();
  int marked = 0;
  QStringList markedCells;
  for (int row = 0; row < table.rowCount(); ++row) {
    // Column 4 holds the remark, empty for an ordinary cell, and column 1 the cell's address.
    if (!table.item(row, 4)->text().isEmpty()) {
      ++marked;
      markedCells << table.item(row, 1)->text();
    }
  }
  EXPECT_EQ(marked, 4);
  // Column by column, not row by row: D3 comes after C7. The four are the two texts and the two
  // values below the blank C5.
  EXPECT_EQ(markedCells, (QStringList{"B3", "C6", "C7", "D3"}));
  SaveShot(window->grab().toImage(), QStringLiteral("data_check_window"));
  QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdU16String(),
            DataCheckText(form().lesson().dataCheck()));

  // Choosing another sheet takes the notice out of the caption.
  Click("Option1(1)");
  EXPECT_EQ(form().windowTitle(), Form1::Caption());
}

// Scores to 99 in classes of 3: the labels are thinned, and the closed class's boundary, 99, is
// not among every fifth one; it keeps its value above 「以下」 on the screen.
TEST_F(LessonChartsTest, TheClosedClassReadsWithItsValueWhereTheLabelsAreThinned) {
  TestSheet scores;
  scores.name = "サンプル";
  scores.title = "小テスト（99点満点）";
  scores.horizontalUnit = "点";
  scores.series = {{"1組", {0, 12, 35, 48, 51, 63, 66, 72, 80, 87, 99, 99}}};
  OpenWith({scores});
  auto* close = Find<QAction>("CloseLastClass");
  ASSERT_NE(close, nullptr);
  // The shortcut toggles, so a choice left on by an earlier test would be switched off by it.
  ASSERT_FALSE(close->isChecked());
  Click("Command2");
  Type("Text1", QStringLiteral("0"));
  Type("Text2", QStringLiteral("3"));
  Key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(close->isChecked());
  Click("Command3");
  ASSERT_TRUE(form().lesson().chart().canvas.isVisible);
  // Counting from 0, class 32 starts at 32 * 3 = 96 and ends at 99. Being closed, it takes in the
  // two scores of 99, which would otherwise need a class from 99 to 102.
  ASSERT_EQ(form().lesson().drawnTable().counted.closedClass, 32);

  QStringList labels;
  for (const PrintedText& t : form().lesson().chart().canvas.texts()) {
    if (t.role == TextRole::BoundaryLabel) labels << QString::fromStdU16String(t.text).trimmed();
  }
  // 99 is boundary number 33, not a multiple of 5, so thinning alone would drop it.
  EXPECT_TRUE(labels.contains(QStringLiteral("99"))) << labels.join(u'|').toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("以下")));
  // Boundaries 0 to 102 in steps of 3 would make 35 labels.
  EXPECT_LT(labels.size(), 35) << "thinned: not every boundary of 0 .. 102";
  SaveShot(Chart()->grab().toImage(), QStringLiteral("closed_class_thinned_labels"));
  // The choice is remembered; the next test starts with it off.
  Key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(close->isChecked());
}

TEST_F(LessonChartsTest, AnEmptySheetIsReportedByName) {
  Click("Option1(1)");
  Click("Command2");
  // Asserted, not just expected, because reports[0] is read next.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("「データ１」"))) << reports[0].toStdString();
  EXPECT_TRUE(reports[0].contains(QStringLiteral("B列からM列")));
}

}  // namespace
}  // namespace dosu::test
