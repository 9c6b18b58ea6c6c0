/*
 * Tests the rows and heading that BuildDataCheckList makes from a Lesson, along with the caption
 * note and the copied text that go with them. The fixture writes a workbook with one sheet that
 * draws notes and one that draws none; the tests load a sheet or a pasted table into a Lesson and
 * compare what the list then says. The order of calls matters: the list has no rows before a load,
 * and choosing another sheet clears the caption note until the next load.
 */
#include "app/data_check_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "app/lesson.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// A NaN in a series leaves its cell blank, which is why C3 has no row in the expected list and C4
// counts as lying below a gap.
constexpr double kBlank = std::numeric_limits<double>::quiet_NaN();

class DataCheckListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeFreshFolder("dosu-check-list-");
    test::TestSheet sample;
    sample.name = "サンプル";
    sample.series = {{"1組", {62, 0, 75}}, {"2組", {55, kBlank, 90}}};
    // Row, column and text: {3, 2} is B3, in place of the 0 given above, and {5, 5} is E5, a
    // column that has no name in row 1.
    sample.texts = {{3, 2, "欠席"}, {5, 5, "8"}};
    test::TestSheet plain;
    plain.name = "データ１";
    plain.series = {{"A", {1, 2}}};
    test::WriteTestWorkbook(dir_ / "scores.xlsx", {sample, plain});
  }
  void TearDown() override {
    // The error code keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(DataCheckListTest, ListsEveryCellWithWhatWasReadAndMarksTheNotedOnes) {
  Lesson lesson(dir_ / "scores.xlsx");
  ASSERT_TRUE(lesson.Load().ok());
  const DataCheckList list = BuildDataCheckList(lesson);
  EXPECT_EQ(list.heading, u"シート「サンプル」\n" + lesson.dataCheck().notice);
  const DataCheckRow expected[] = {
      {u"1組", u"B1", u"1組", u"（系列の名前）", u"", false},
      {u"1組", u"B2", u"62", u"62", u"", false},
      {u"1組", u"B3", u"欠席", u"0", std::u16string(CellNoteText(CellNote::ReadAsZero)), true},
      {u"1組", u"B4", u"75", u"75", u"", false},
      {u"2組", u"C1", u"2組", u"（系列の名前）", u"", false},
      {u"2組", u"C2", u"55", u"55", u"", false},
      {u"2組", u"C4", u"90", u"（読まない）", std::u16string(CellNoteText(CellNote::BelowGap)),
       true},
      {u"（名前なし）", u"E5", u"8", u"（読まない）",
       std::u16string(CellNoteText(CellNote::WithoutName)), true},
  };
  // The sizes must agree before the loop, which indexes both lists with the same i.
  ASSERT_EQ(list.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < list.rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.rows[i], expected[i]);
  }
}

TEST_F(DataCheckListTest, SaysWhenNothingWasReadUnexpectedlyOrNothingYet) {
  Lesson lesson(dir_ / "scores.xlsx");
  const DataCheckList before = BuildDataCheckList(lesson);
  EXPECT_TRUE(before.rows.empty());
  EXPECT_NE(before.heading.find(u"データの読み込み"), std::u16string::npos);
  lesson.ChooseSheet(1);
  ASSERT_TRUE(lesson.Load().ok());
  const DataCheckList list = BuildDataCheckList(lesson);
  EXPECT_EQ(list.heading, u"シート「データ１」：思わぬ読み方をしたセルはありません。");
  // One row for the name A and one for each of its two values.
  EXPECT_EQ(list.rows.size(), 3u);
  EXPECT_TRUE(std::none_of(list.rows.begin(), list.rows.end(),
                           [](const DataCheckRow& r) { return r.isMarked; }));
}

// A series longer than a sheet is read to ends its list with what was left below, marked as a
// loss; one that fills the rows exactly ends with a plain line that nothing is missing.
TEST_F(DataCheckListTest, EndsASeriesAtTheLastRowReadWithWhatLayBelow) {
  test::TestSheet sheet;
  sheet.name = "サンプル";
  std::vector<double> longer, full;
  // The values 0 to 599 fill 600 rows; 500 of them are read, which leaves the 100 that the note
  // below counts.
  for (int i = 0; i < 600; ++i) longer.push_back(i);
  for (int i = 0; i < kMaxValuesPerSeries; ++i) full.push_back(i);
  sheet.series = {{"長い", longer}, {"ちょうど", full}};
  test::WriteTestWorkbook(dir_ / "long.xlsx", {sheet});
  Lesson lesson(dir_ / "long.xlsx");
  ASSERT_TRUE(lesson.Load().ok());
  const DataCheckList list = BuildDataCheckList(lesson);
  // Searches from the back, so it gives the last row of the series; a series that is not listed
  // gives an empty row, whose empty note fails the text checks.
  const auto last = [&list](const std::u16string& series) {
    const auto found = std::find_if(list.rows.rbegin(), list.rows.rend(),
                                    [&](const DataCheckRow& r) { return r.series == series; });
    return found == list.rows.rend() ? DataCheckRow{} : *found;
  };
  const DataCheckRow lost = last(u"長い");
  EXPECT_TRUE(lost.cell.empty());
  EXPECT_NE(lost.note.find(u"の値100個は読んでいません"), std::u16string::npos);
  EXPECT_TRUE(lost.isMarked);
  const DataCheckRow exact = last(u"ちょうど");
  EXPECT_NE(exact.note.find(u"500個まで読みました"), std::u16string::npos);
  EXPECT_FALSE(exact.isMarked);
  // The copied list says the same in the same place.
  const std::u16string text = DataCheckText(lesson.dataCheck());
  // Four tabs in a row leave the cell, sheet value and read value fields empty, as the row belongs
  // to no single cell.
  EXPECT_NE(text.find(u"長い\t\t\t\t" + lost.note + u"\n"), std::u16string::npos);
}

TEST_F(DataCheckListTest, NamesAPastedTableOrAFileByItsSourceNotAsASheet) {
  Lesson lesson(dir_ / "scores.xlsx");
  ASSERT_TRUE(lesson.LoadTable(SplitSeriesTable(u"A\n1\n", kTabSeparator), {}, u"点数.csv").ok());
  EXPECT_EQ(BuildDataCheckList(lesson).heading,
            u"「点数.csv」：思わぬ読み方をしたセルはありません。");
  // Loading the sheet again after the table must bring back the sheet heading; rfind from position
  // 0 tests for a prefix.
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(BuildDataCheckList(lesson).heading.rfind(u"シート「サンプル」", 0), 0u);
}

TEST_F(DataCheckListTest, TheCaptionNotesALoadThatMetSomethingUntilASheetChoice) {
  Lesson lesson(dir_ / "scores.xlsx");
  EXPECT_TRUE(DataCheckCaptionNote(lesson).empty());
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(DataCheckCaptionNote(lesson),
            u"\u3000\u3000" + lesson.dataCheck().notice + u"（Ctrl+D で一覧）");
  // The choice alone must clear the note, before anything is loaded from the new sheet.
  lesson.ChooseSheet(1);
  EXPECT_TRUE(DataCheckCaptionNote(lesson).empty()) << "the data it was about is gone";
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_TRUE(DataCheckCaptionNote(lesson).empty()) << "nothing to note";
}

}  // namespace
}  // namespace dosu
