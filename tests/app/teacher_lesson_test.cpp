// A lesson as a teacher gives it, from one load to a pasted column, with every number worked out
// by hand beside the data: three classes' scores, of which two cells are read as 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/data_check.h"
#include "app/lesson.h"
#include "app/table_data.h"
#include "chart/box_plot.h"
#include "chart/cumulative_chart.h"
#include "core/utf.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// 1組: 55 62 欠席 71 78 84 90, read as 0 55 62 71 78 84 90 (n = 7).
// 2組: 48 65 ７２ 66 81 95, the full-width ７２ typed as text, read as 0 48 65 66 81 95 (n = 6).
// 3組: 70 73 58 88 91 64 77 82 (n = 8).
class TeacherLessonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeFreshFolder("dosu-teacher-");
    test::TestSheet scores;
    scores.name = "サンプル";
    scores.title = "3クラスの小テスト";
    scores.horizontalUnit = "点";
    scores.series = {{"1組", {55, 62, 0, 71, 78, 84, 90}},
                     {"2組", {48, 65, 0, 66, 81, 95}},
                     {"3組", {70, 73, 58, 88, 91, 64, 77, 82}}};
    scores.texts = {{4, 2, "欠席"}, {4, 3, "７２"}};
    test::WriteTestWorkbook(dir_ / "scores.xlsx", {scores});
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

// Counts of the classes 0以上10未満 … 90以上100未満, by hand.
constexpr int kCounts[3][10] = {
    {1, 0, 0, 0, 0, 1, 1, 2, 1, 1}, {1, 0, 0, 0, 1, 0, 2, 0, 1, 1}, {0, 0, 0, 0, 0, 1, 1, 3, 2, 1}};
constexpr int kSizes[3] = {7, 6, 8};

TEST_F(TeacherLessonTest, EveryNumberOfTheLessonIsTheHandComputedOne) {
  Lesson lesson(dir_ / "scores.xlsx");
  ASSERT_TRUE(lesson.Load().ok());

  // The two cells read as 0, and which they are.
  const DataCheck& check = lesson.dataCheck();
  std::vector<std::u16string> zeros;
  for (const CheckedSeries& series : check.series) {
    for (const CheckedCell& cell : series.cells) {
      if (cell.note == CellNote::ReadAsZero) zeros.push_back(cell.ref);
    }
  }
  EXPECT_EQ(zeros, (std::vector<std::u16string>{u"B4", u"C4"}));
  EXPECT_FALSE(check.notice.empty());

  // The histogram of 1組 under the polygons, on classes of 10 from 0.
  lesson.ShowHistogram(0);
  ASSERT_TRUE(lesson.Draw(u"0", u"10", FrequencyMode::Absolute).ok());
  const Analysis& counted = lesson.drawnTable().counted;
  ASSERT_EQ(counted.classCount, 10);
  const std::vector<FigureRect>& bars = lesson.chart().histogramBars;
  std::vector<double> heights;
  for (const FigureRect& bar : bars) {
    EXPECT_EQ(bar.series, 0);
    heights.push_back(bar.height);
  }
  std::vector<int> counts;
  for (int k = 0; k < 10; ++k) {
    if (kCounts[0][k] > 0) counts.push_back(kCounts[0][k]);
  }
  ASSERT_EQ(heights.size(), counts.size()) << "a bar for each class that holds a value";
  for (std::size_t i = 0; i < heights.size(); ++i) {
    // The chart keeps its places in single precision.
    EXPECT_NEAR(heights[i] / counts[i], heights[0] / counts[0], 1e-6 * heights[0]) << "bar " << i;
  }

  // The cumulative relative frequency at each upper boundary, 0 at the first lower one.
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const std::vector<CumulativePoint> points = CumulativePoints(lesson.store(), counted, s);
    ASSERT_EQ(points.size(), 11u);
    int below = 0;
    for (int k = 0; k <= 10; ++k) {
      if (k > 0) below += kCounts[s][k - 1];
      EXPECT_DOUBLE_EQ(points[k].boundary, 10.0 * k);
      EXPECT_EQ(points[k].cumulativeCount, below);
      EXPECT_DOUBLE_EQ(points[k].ratio, static_cast<double>(below) / kSizes[s]);
    }
    EXPECT_DOUBLE_EQ(points.back().ratio, 1.0);
  }

  // The box plots' five numbers: quartiles are the medians of the halves, the middle value
  // left out of both when the count is odd.
  struct Five {
    double minimum, q1, median, q3, maximum;
  };
  const Five expected[] = {{0, 55, 71, 84, 90}, {0, 48, 65.5, 81, 95}, {58, 67, 75, 85, 91}};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const FiveNumbers five = FiveNumbersOf(lesson.store(), s);
    EXPECT_EQ(five.count, kSizes[s]);
    EXPECT_EQ(five.minimum, expected[s].minimum);
    EXPECT_EQ(five.firstQuartile, expected[s].q1);
    EXPECT_EQ(five.median, expected[s].median);
    EXPECT_EQ(five.thirdQuartile, expected[s].q3);
    EXPECT_EQ(five.maximum, expected[s].maximum);
  }

  // A fresh column pasted from a spreadsheet, drawn on the same classes.
  const LoadResult pasted = lesson.LoadTable(
      SplitSeriesTable(u"4組\n60\n72\n85\n88\n", kTabSeparator), {}, kPastedDataName);
  ASSERT_TRUE(pasted.ok()) << Utf16ToUtf8(pasted.error());
  ASSERT_TRUE(lesson.Draw(u"0", u"10", FrequencyMode::Relative).ok());
  const Analysis& again = lesson.drawnTable().counted;
  EXPECT_EQ(lesson.store().counts[0], 4);
  EXPECT_FALSE(lesson.store().isPresent(1)) << "the pasted table is the lesson's data now";
  // The table holds counts whatever the mode: 1 in 60以上70未満, 1 in 70以上80未満 and 2 in
  // 80以上90未満, of 4 values.
  const int expectedCounts[] = {0, 0, 0, 0, 0, 0, 1, 1, 2};
  ASSERT_GE(again.classCount, 9);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(again.table[0][k], expectedCounts[k]) << "class " << k;
  }
  const std::vector<CumulativePoint> points = CumulativePoints(lesson.store(), again, 0);
  ASSERT_FALSE(points.empty());
  EXPECT_DOUBLE_EQ(points[7].ratio, 0.25);
  EXPECT_DOUBLE_EQ(points[8].ratio, 0.5);
  EXPECT_DOUBLE_EQ(points.back().ratio, 1.0);
}

}  // namespace
}  // namespace dosu
