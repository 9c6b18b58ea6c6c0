/*
 * Checks the status line that stands in for or above the frequency table, and the footers of
 * printed chart pages. TableStatus reads the state of a Lesson, so its tests bring one to a given
 * stage by Load and then Draw: nothing loaded, loaded, drawn, or a draw that failed. The footers
 * are built from plain values and need no lesson.
 */
#include "app/table_status.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/printed_page.h"
#include "core/utf.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own with a one-sheet workbook. The smallest value, 149, is what
// the start texts in the tests are chosen around.
class TableStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeFreshFolder("dosu-table-status-");
    test::TestSheet sample;
    sample.name = "サンプル";
    sample.title = "身長の記録";
    sample.series = {{"1組", {152, 160.5, 149, 171}}};
    test::WriteTestWorkbook(dir_ / fs::path(u8"データ.xlsx"), {sample});
  }
  void TearDown() override {
    // With an error code, remove_all reports a failure there and does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Lesson MakeLesson() const { return Lesson(dir_ / fs::path(u8"データ.xlsx")); }

  fs::path dir_;
};

TEST_F(TableStatusTest, TellsWhatToPressUntilAChartIsDrawn) {
  Lesson lesson = MakeLesson();
  EXPECT_EQ(Utf16ToUtf8(TableStatus(lesson)),
            "まず「① データの読み込み」でシートを読み込み、「② 度数分布多角形を表示」を押して"
            "ください。グラフと同じ階級で度数分布表がここに出ます。");
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(Utf16ToUtf8(TableStatus(lesson)),
            "「② 度数分布多角形を表示」を押すと、グラフと同じ階級で度数分布表がここに出ます。");
}

TEST_F(TableStatusTest, NamesTheTitleAndTheClassesOfTheDrawnTable) {
  Lesson lesson = MakeLesson();
  ASSERT_TRUE(lesson.Load().ok());
  // The boxes accept full-width digits, and the status shows the numbers they were read as: １４０
  // comes back as 140. The start lies below the smallest value 149, so the draw is accepted.
  ASSERT_TRUE(lesson.Draw(u"１４０", u"１０", FrequencyMode::Absolute).ok());
  EXPECT_EQ(Utf16ToUtf8(TableStatus(lesson)),
            "身長の記録　最初の値 140、階級の幅 10（グラフと同じ階級です）");
}

TEST_F(TableStatusTest, NamesTheErrorWordsOfEachBoxOfAFailedDraw) {
  struct Case {
    const char* name;
    std::u16string start, width;
    const char* words;
  };
  // In each case one box is wrong and the other is good, so the message must name the right box. A
  // start of 150 fails because it is above 149, and the two boxes show different error words.
  const Case cases[] = {
      {"width zero", u"140", u"0", "階級の幅の欄に「ERROR」"},
      {"start above the smallest value", u"150", u"10", "最初の値の欄に「エラー」"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new lesson for each case, so the error of the first draw cannot still be standing in the
    // second.
    Lesson lesson = MakeLesson();
    ASSERT_TRUE(lesson.Load().ok());
    ASSERT_FALSE(lesson.Draw(c.start, c.width, FrequencyMode::Absolute).ok());
    EXPECT_EQ(Utf16ToUtf8(TableStatus(lesson)),
              std::string("入力欄に誤りがあるため、度数分布表を作れません（") + c.words +
                  "）。メインの画面で直して、もう一度「② 度数分布多角形を表示」を押してください。");
  }
}

TEST(ChartPageFooter, NamesTheClassesTheModeTheWorkbookAndTheSheet) {
  EXPECT_EQ(
      Utf16ToUtf8(ChartPageFooter(4, 0.5, FrequencyMode::Relative, u"データ.xlsx", u"サンプル")),
      "最初の値 4　階級の幅 0.5　相対度数　データ.xlsx「サンプル」");
  // A negative start keeps its sign, whole numbers are written without decimals, and the
  // full-width digit in the sheet name is left as it is.
  EXPECT_EQ(Utf16ToUtf8(ChartPageFooter(-10, 20, FrequencyMode::Absolute, u"my.xlsx", u"データ１")),
            "最初の値 -10　階級の幅 20　度数　my.xlsx「データ１」");
}

TEST(ChartPageFooter, AChartWithoutAModeNamesWhatItWasDrawnFromAlike) {
  EXPECT_EQ(Utf16ToUtf8(ClassesPageFooter(0, 10, u"データ.xlsx", u"サンプル")),
            "最初の値 0　階級の幅 10　データ.xlsx「サンプル」");
  EXPECT_EQ(Utf16ToUtf8(SheetPageFooter(u"my.xlsx", u"データ１")), "my.xlsx「データ１」");
}

}  // namespace
}  // namespace dosu
