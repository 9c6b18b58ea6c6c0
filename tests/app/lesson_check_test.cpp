#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "app/lesson.h"
#include "core/utf.h"
#include "platform/path_text.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

constexpr double kBlank = std::numeric_limits<double>::quiet_NaN();

// Three classes' scores with what real files hold: 欠席 and a full-width ７２ typed as text, and a
// blank cell part-way down; and an empty sheet.
class LessonCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeFreshFolder("dosu-lesson-check-");
    test::TestSheet sample;
    sample.name = "サンプル";
    sample.title = "テストの得点";
    sample.horizontalUnit = "点";
    sample.series = {{"1組", {62, 0, 75, 88}}, {"2組", {55, 71, kBlank, 90, 64}}, {"3組", {80, 0}}};
    sample.texts = {{3, 2, "欠席"}, {3, 4, "７２"}};
    test::TestSheet empty;
    empty.name = "データ１";
    test::WriteTestWorkbook(dir_ / "scores.xlsx", {sample, empty});
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(LessonCheckTest, ALoadChecksTheCellsAsRead) {
  Lesson lesson(dir_ / "scores.xlsx");
  EXPECT_TRUE(lesson.dataCheck().series.empty());
  const LoadResult loaded = lesson.Load();
  ASSERT_TRUE(loaded.ok());
  // No message box: the marks are for the window to show quietly.
  EXPECT_FALSE(loaded.value().notice);
  const DataCheck& check = lesson.dataCheck();
  EXPECT_EQ(check.sheet, u"サンプル");
  EXPECT_EQ(check.notedCells, 4);
  EXPECT_EQ(check.notice,
            u"データの確認：0として読んだ文字2個（B3・D3）、"
            u"空のセルより下で読まなかった値2個（C5・C6）");
  // What the store holds agrees: 2組 has two values, 1組 four with 欠席 as 0.
  EXPECT_EQ(lesson.store().counts[1], 2);
  EXPECT_EQ(lesson.store().counts[0], 4);
}

TEST_F(LessonCheckTest, AnEmptySheetIsReportedWithTheLayoutItNeeds) {
  Lesson lesson(dir_ / "scores.xlsx");
  lesson.ChooseSheet(1);
  const LoadResult loaded = lesson.Load();
  ASSERT_TRUE(loaded.ok()) << "the empty sheet is shown";
  EXPECT_TRUE(lesson.dataCheck().isSheetEmpty);
  EXPECT_EQ(loaded.value().notice, EmptySheetMessage(u"データ１"));
}

TEST_F(LessonCheckTest, AFailedLoadKeepsTheCheckOfTheLastSheetRead) {
  Lesson lesson(dir_ / "scores.xlsx");
  ASSERT_TRUE(lesson.Load().ok());
  const DataCheck before = lesson.dataCheck();
  lesson.ChooseSheet(u"ない");
  const LoadResult missing = lesson.Load();
  ASSERT_FALSE(missing.ok());
  EXPECT_FALSE(missing.error().empty());
  EXPECT_EQ(lesson.dataCheck(), before);
}

}  // namespace
}  // namespace dosu

namespace dosu {
namespace {

// The histogram command: bars of the chosen series under the polygons from the chart on
// screen on, in the draw's mode; a series that is not there gives way to the first one.
TEST_F(LessonCheckTest, TheHistogramFollowsTheChosenSeriesAndEveryDraw) {
  Lesson lesson(dir_ / "scores.xlsx");
  ASSERT_TRUE(lesson.Load().ok());
  ASSERT_TRUE(lesson.Draw(u"0", u"10", FrequencyMode::Absolute).ok());
  EXPECT_TRUE(lesson.chart().histogramBars.empty());
  lesson.ShowHistogram(1);
  ASSERT_FALSE(lesson.chart().histogramBars.empty());
  for (const FigureRect& bar : lesson.chart().histogramBars) EXPECT_EQ(bar.series, 1);
  // 2組 read 55 and 71: classes 5 and 7.
  EXPECT_EQ(lesson.chart().histogramBars.size(), 2u);
  lesson.ShowHistogram(7);
  ASSERT_FALSE(lesson.chart().histogramBars.empty());
  EXPECT_EQ(lesson.chart().histogramBars.front().series, 0);
  lesson.ShowHistogram(1);
  // A draw that stops at a box leaves no bars; the next good draw brings them back.
  const DrawResult stopped = lesson.Draw(u"60", u"10", FrequencyMode::Absolute);
  ASSERT_FALSE(stopped.ok());
  EXPECT_TRUE(stopped.error().boxTexts.start.has_value());
  EXPECT_TRUE(lesson.chart().histogramBars.empty());
  ASSERT_TRUE(lesson.Draw(u"0", u"10", FrequencyMode::Relative).ok());
  EXPECT_EQ(lesson.chart().histogramBars.size(), 2u);
  lesson.ShowHistogram(std::nullopt);
  EXPECT_TRUE(lesson.chart().histogramBars.empty());
  EXPECT_EQ(lesson.histogramSeries(), std::nullopt);
}

// A workbook named from the program's folder is named in full in the message, as the user
// cannot know which folder a relative name meant.
TEST(LessonLoadMessage, NamesAMissingWorkbookByItsFullPath) {
  const fs::path relative = fs::path("dosu-no-such-folder") / "データ.xlsx";
  Lesson lesson(relative);
  const LoadResult missing = lesson.Load();
  ASSERT_FALSE(missing.ok());
  const std::u16string& message = missing.error();
  EXPECT_NE(message.find(DisplayPath(fs::absolute(relative))), std::u16string::npos)
      << Utf16ToUtf8(message);
}

}  // namespace
}  // namespace dosu
