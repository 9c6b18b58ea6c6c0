/*
 * Checks the views that CumulativeView and BoxPlotView build from a Lesson, and the series that
 * NextPresentSeries moves to. The tests load a workbook from a fresh folder, ask for a view and
 * compare its figure with one drawn directly from the lesson's store. The cumulative polygon needs
 * a draw after the load, while the box plots need only the load, so views are asked for on both
 * sides of those steps.
 */
#include "app/figure_views.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chart/cumulative_chart.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// Two classes' scores, with a gap in the columns (C empty), and an empty sheet.
class FigureViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeFreshFolder("dosu-figure-views-");
    test::TestSheet sample;
    sample.name = "サンプル";
    sample.title = "テストの得点";
    // The nameless middle entry keeps its column, so 3組 stays at index 2 and not 1; the cases for
    // the next series count on that.
    sample.series = {{"1組", {62, 48, 75, 88, 70}}, {"", {}}, {"3組", {80, 55, 61}}};
    test::TestSheet empty;
    empty.name = "データ１";
    test::WriteTestWorkbook(dir_ / "scores.xlsx", {sample, empty});
  }
  void TearDown() override {
    // With an error code, a folder that can't be removed does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(FigureViewsTest, TheCumulativePolygonWaitsForADrawAndFollowsIt) {
  Lesson lesson(dir_ / "scores.xlsx");
  ASSERT_TRUE(lesson.Load().ok());
  FigureView view = CumulativeView(lesson, u"scores.xlsx");
  EXPECT_FALSE(view.figure);
  EXPECT_NE(view.emptyText.find(u"度数分布多角形を表示"), std::u16string::npos);
  EXPECT_EQ(view.title, u"テストの得点");

  ASSERT_TRUE(lesson.Draw(u"40", u"10", FrequencyMode::Absolute).ok());
  view = CumulativeView(lesson, u"scores.xlsx");
  ASSERT_TRUE(view.figure);
  EXPECT_TRUE(view.emptyText.empty());
  EXPECT_EQ(*view.figure, DrawCumulativeChart(lesson.store(), lesson.drawnTable().counted));
  EXPECT_EQ(view.footer, u"最初の値 40　階級の幅 10　scores.xlsx「サンプル」");

  // A mode choice takes the drawn classes away, and the polygon with them.
  lesson.ChooseMode(FrequencyMode::Relative);
  EXPECT_FALSE(CumulativeView(lesson, u"scores.xlsx").figure);
}

TEST_F(FigureViewsTest, TheBoxPlotsFollowTheLoadWithTheOptionsGiven) {
  Lesson lesson(dir_ / "scores.xlsx");
  EXPECT_FALSE(BoxPlotView(lesson, {}, u"scores.xlsx").figure);
  ASSERT_TRUE(lesson.Load().ok());
  const BoxPlotOptions upright{true, true};
  const FigureView view = BoxPlotView(lesson, upright, u"scores.xlsx");
  ASSERT_TRUE(view.figure);
  EXPECT_EQ(*view.figure, DrawBoxPlots(lesson.store(), upright));
  // The default options must give another figure, or the comparison above would pass even with the
  // options ignored.
  EXPECT_NE(*view.figure, DrawBoxPlots(lesson.store(), {}));
  EXPECT_EQ(view.footer, u"scores.xlsx「サンプル」");
}

TEST_F(FigureViewsTest, AnEmptySheetGetsNoBoxPlots) {
  Lesson lesson(dir_ / "scores.xlsx");
  // Index 1 is データ１, which has no series.
  lesson.ChooseSheet(1);
  (void)lesson.Load();
  const FigureView view = BoxPlotView(lesson, {}, u"scores.xlsx");
  EXPECT_FALSE(view.figure);
  EXPECT_NE(view.emptyText.find(u"データの読み込み"), std::u16string::npos);
}

TEST_F(FigureViewsTest, TheNextSeriesSkipsEmptyColumnsAndGoesRound) {
  Lesson lesson(dir_ / "scores.xlsx");
  ASSERT_TRUE(lesson.Load().ok());
  // From 0 the search passes the empty column 1 and stops at 2; from 2 it finds nothing further
  // and wraps to 0. Starts outside the columns, 12 and -1, also end at 0.
  const struct {
    const char* name;
    int from;
    int next;
  } cases[] = {
      {"from the first, over the empty column", 0, 2},
      {"from the last present, round to the first", 2, 0},
      {"from an empty column", 1, 2},
      {"from past the twelve", 12, 0},
      {"from below the first", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NextPresentSeries(lesson.store(), c.from), c.next);
  }
}

TEST_F(FigureViewsTest, ASingleSeriesStaysWhereItIs) {
  test::TestSheet one;
  one.name = "サンプル";
  one.series = {{"", {}}, {"ひとつ", {1, 2, 3}}};
  test::WriteTestWorkbook(dir_ / "one.xlsx", {one});
  Lesson lesson(dir_ / "one.xlsx");
  ASSERT_TRUE(lesson.Load().ok());
  // Column 0 is empty, so going round from 1 comes back to 1.
  EXPECT_EQ(NextPresentSeries(lesson.store(), 1), 1);
}

}  // namespace
}  // namespace dosu
