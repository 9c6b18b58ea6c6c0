// Opening another workbook: the lesson switches only to a file that reads as a data workbook.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/lesson.h"
#include "core/utf.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// Builds a sheet with one series of two values, value and value + 10. The title is what later
// shows which workbook and sheet a load read.
test::TestSheet Sheet(std::string name, std::string title, double value) {
  test::TestSheet sheet;
  sheet.name = std::move(name);
  sheet.title = std::move(title);
  sheet.series = {{"一組", {value, value + 10}}};
  return sheet;
}

// Gives each test two workbooks: Home(), which the lesson usually starts with, and Own(), which it
// is asked to open. Both hold サンプル under different titles, and only Own() has a second sheet,
// データ２.
class LessonOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeFreshFolder("dosu-lesson-open-");
    test::WriteTestWorkbook(Home(), {Sheet("サンプル", "元の記録", 10)});
    test::WriteTestWorkbook(Own(),
                            {Sheet("サンプル", "自分の記録", 50), Sheet("データ２", "二", 7)});
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The u8 literal makes the path from UTF-8, whatever narrow encoding the platform uses for file
  // names.
  fs::path Home() const { return dir_ / fs::path(u8"データ.xlsx"); }
  fs::path Own() const { return dir_ / fs::path(u8"自分の.xlsx"); }

  fs::path dir_;
};

TEST_F(LessonOpenTest, AReadableWorkbookServesEveryLaterLoadAndHint) {
  Lesson lesson(Home());
  ASSERT_TRUE(lesson.Load().ok());
  ASSERT_EQ(lesson.screen().title, u"元の記録");
  // Opening only switches the workbook and clears the picture; the new title appears after the
  // next Load().
  const OpenResult opened = lesson.OpenWorkbook(Own());
  EXPECT_TRUE(opened.ok()) << Utf16ToUtf8(opened.error());
  EXPECT_EQ(lesson.workbook(), Own());
  EXPECT_FALSE(lesson.screen().isTitleWhite) << "back at the start picture";
  EXPECT_FALSE(lesson.screen().isDrawEnabled);
  EXPECT_FALSE(lesson.chart().canvas.isVisible);
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(lesson.screen().title, u"自分の記録");
  const HintResult hint = lesson.CheckHint();
  ASSERT_TRUE(hint.ok());
  EXPECT_EQ(hint.value(), Own());
}

TEST_F(LessonOpenTest, AWorkbookWithoutTheSelectedSheetOpensWhenItHoldsTheSample) {
  Lesson lesson(Home());
  // Index 3 is データ３, which neither workbook holds. Own() is accepted for its サンプル, the choice is
  // kept, and the lack of the sheet shows only when Load() fails and names it.
  lesson.ChooseSheet(3);
  EXPECT_TRUE(lesson.OpenWorkbook(Own()).ok());
  EXPECT_EQ(lesson.workbook(), Own());
  EXPECT_EQ(lesson.selectedSheet(), u"データ３") << "the sheet choice stays";
  const LoadResult missing = lesson.Load();
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(Utf16ToUtf8(missing.error()).find("データ３"), std::string::npos);
}

TEST_F(LessonOpenTest, AWorkbookWhoseSheetsHaveOtherNamesOpensAtItsFirstSheet) {
  const fs::path classes = dir_ / fs::path(u8"学年の記録.xlsx");
  test::WriteTestWorkbook(classes, {Sheet("1組", "1組の記録", 30), Sheet("2組", "2組の記録", 40)});
  Lesson lesson(Home());
  // The chosen データ２ is not in the new workbook, and neither is サンプル, so the selection has to move
  // to the first sheet, 1組, and the notice has to tell the user so.
  lesson.ChooseSheet(2);
  const OpenResult opened = lesson.OpenWorkbook(classes);
  ASSERT_TRUE(opened.ok()) << Utf16ToUtf8(opened.error());
  EXPECT_EQ(lesson.workbook(), classes);
  EXPECT_EQ(lesson.selectedSheet(), u"1組");
  ASSERT_TRUE(opened.value().notice);
  const std::string notice = Utf16ToUtf8(*opened.value().notice);
  for (const char* named : {"学年の記録.xlsx", "「1組」", "ほかのシートを選ぶ"}) {
    EXPECT_NE(notice.find(named), std::string::npos) << named << " in " << notice;
  }
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(lesson.screen().title, u"1組の記録");
  // A sheet outside the usual names is chosen by its name, not by an index.
  lesson.ChooseSheet(u"2組");
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(lesson.screen().title, u"2組の記録");
}

TEST_F(LessonOpenTest, AWorkbookWithTheSixSheetsOpensWithoutANotice) {
  Lesson lesson(Home());
  const OpenResult opened = lesson.OpenWorkbook(Own());
  ASSERT_TRUE(opened.ok());
  EXPECT_FALSE(opened.value().notice);
  EXPECT_EQ(lesson.selectedSheet(), u"サンプル");
}

// One file that OpenWorkbook must turn down, with the text its message has to contain.
struct Refusal {
  const char* label;
  const char* file;      // written by the test in its folder
  const char* contents;  // nullptr: no file at all
  const char* named;     // what the message names
};

class LessonOpenRefusals : public LessonOpenTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LessonOpenRefusals, ChangeNothingAndSayWhy) {
  const Refusal& row = GetParam();
  // The row holds UTF-8 bytes as plain char. Read as char8_t they become a UTF-8 path; as char
  // they would be taken in the platform's narrow encoding.
  const fs::path path = dir_ / fs::path(reinterpret_cast<const char8_t*>(row.file));
  if (row.contents != nullptr) {
    std::ofstream(path) << row.contents;
  }
  Lesson lesson(Home());
  ASSERT_TRUE(lesson.Load().ok());
  // A copy taken before the attempt, so that the comparison below shows any change the refusal
  // made to the screen.
  const LessonScreen loaded = lesson.screen();
  const OpenResult refused = lesson.OpenWorkbook(path);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(Utf16ToUtf8(refused.error()).find(row.named), std::string::npos)
      << Utf16ToUtf8(refused.error());
  EXPECT_EQ(lesson.workbook(), Home());
  EXPECT_EQ(lesson.screen(), loaded) << "the loaded sheet stays on screen";
}

// The label becomes part of the test's name, so it must be unique and made of ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    LessonOpen, LessonOpenRefusals,
    ::testing::Values(Refusal{"MissingFile", "ない.xlsx", nullptr, "ない.xlsx"},
                      Refusal{"NotAZip", "壊れた.xlsx", "not a workbook", "壊れた.xlsx"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(LessonOpenTest, TheMessageOfTheSearchStaysWithTheWorkbookBesideTheProgram) {
  const fs::path absent = dir_ / "nowhere" / fs::path(u8"データ.xlsx");
  // The second argument is the message for a first workbook that is not found. Once Own() is open
  // and then deleted, a failed load must name that file instead of repeating this text.
  Lesson lesson(absent, u"beside and in share");
  ASSERT_TRUE(lesson.OpenWorkbook(Own()).ok());
  fs::remove(Own());
  const LoadResult missing = lesson.Load();
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(Utf16ToUtf8(missing.error()).find("自分の.xlsx"), std::string::npos);
}

}  // namespace
}  // namespace dosu
