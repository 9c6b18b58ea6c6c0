// 「データの作り方」: the sample sheet's corner as the workbook holds it, and the layout's rules.
#include "app/data_guide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/utf.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// Takes the narrow literal as UTF-8, so that expected texts can be compared with the guide's
// UTF-16.
std::u16string U16(const char* text) { return Utf8ToUtf16(text); }

// Gives each test a fresh folder of its own, so a workbook left by one test cannot be picked up by
// another.
class DataGuideTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::MakeFreshFolder("dosu-data-guide-"); }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Every call uses the same file name in the test's folder, so a test can have one such workbook
  // at a time.
  fs::path Write(const std::vector<test::TestSheet>& sheets) const {
    const fs::path path = dir_ / fs::path(u8"データ.xlsx");
    test::WriteTestWorkbook(path, sheets);
    return path;
  }
  // 一組 has seven values, more than the picture shows, and 二組 has an empty cell before its 20, so
  // both ways of cutting a series short are covered. With no third series, column D shows what an
  // unused column looks like.
  static test::TestSheet Sample() {
    test::TestSheet sheet;
    sheet.name = "サンプル";
    sheet.title = "小テストの点数";
    sheet.horizontalUnit = "点";
    sheet.verticalUnit = "人";
    sheet.series = {{"一組", {27, 12, 33, 15, 8, 41, 19}}, {"二組", {41, NAN, 20}}};
    return sheet;
  }
  fs::path dir_;
};

TEST_F(DataGuideTest, ThePictureIsTheSampleSheetsOwnCorner) {
  const DataGuide guide = BuildDataGuide(Write({Sample()}));
  ASSERT_EQ(guide.columnNames, (std::vector<std::u16string>{u"A", u"B", u"C", u"D", u"E"}));
  // The name row, five rows of values and a last row of ⋮ make seven.
  ASSERT_EQ(guide.cells.size(), 7u);
  for (const auto& row : guide.cells) ASSERT_EQ(row.size(), guide.columnNames.size());
  // Row and column count from 0 here, so text(1, 2) is the sheet's C2.
  const auto text = [&](int row, int column) { return guide.cells[row][column].text; };
  EXPECT_EQ(text(0, 0), U16("小テストの点数"));
  EXPECT_EQ(text(1, 0), U16("点"));
  EXPECT_EQ(text(2, 0), U16("人"));
  EXPECT_EQ(text(0, 1), U16("一組"));
  EXPECT_EQ(text(0, 2), U16("二組"));
  EXPECT_EQ(text(0, 3), u"") << "no third series";
  // Values in the sheet's order, the first five only.
  const char16_t* first[] = {u"27", u"12", u"33", u"15", u"8"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(text(1 + k, 1), first[k]) << k;
  EXPECT_EQ(text(1, 2), u"41");
  EXPECT_EQ(text(2, 2), u"") << "the empty cell ends 二組";
  // C4 does hold 20 in the workbook; the picture leaves it out because C3 ended the series.
  EXPECT_EQ(text(3, 2), u"") << "what follows the empty cell is not part of the series";
  // The marks stand under D too, although the sample has no series there.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(text(6, c), u"⋮") << c;
  for (int r = 0; r < 7; ++r) EXPECT_EQ(text(r, 4), u"") << r;
}

TEST_F(DataGuideTest, EachCellHasTheRoleOfWhatBelongsThere) {
  const DataGuide guide = BuildDataGuide(Write({Sample()}));
  for (int r = 0; r < 3; ++r) EXPECT_EQ(guide.cells[r][0].role, GuideCellRole::Heading) << r;
  for (int r = 3; r < 7; ++r) EXPECT_EQ(guide.cells[r][0].role, GuideCellRole::Empty) << r;
  // The role follows the place and not the content: D1 is empty in the sample and still has the
  // role of a name.
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(guide.cells[0][c].role, GuideCellRole::Name) << c;
    for (int r = 1; r < 7; ++r) EXPECT_EQ(guide.cells[r][c].role, GuideCellRole::Value) << r;
  }
  for (int r = 0; r < 7; ++r) EXPECT_EQ(guide.cells[r][4].role, GuideCellRole::Empty) << r;
  const GuideCellRole roles[] = {GuideCellRole::Heading, GuideCellRole::Name, GuideCellRole::Value,
                                 GuideCellRole::Empty};
  // Compares every pair of different roles, so that two of them sharing a colour would fail.
  for (const GuideCellRole a : roles) {
    for (const GuideCellRole b : roles) {
      if (a != b) {
        EXPECT_FALSE(GuideCellColour(a) == GuideCellColour(b)) << "roles look apart";
      }
    }
  }
}

TEST_F(DataGuideTest, WithoutASampleSheetThePictureNamesWhatBelongsInEachCell) {
  test::TestSheet other = Sample();
  other.name = "データ１";
  const struct {
    const char* name;
    fs::path workbook;
  } cases[] = {
      {"no workbook", dir_ / "none.xlsx"},
      {"no sheet サンプル", Write({other})},
  };
  for (const auto& c : cases) {
    const DataGuide guide = BuildDataGuide(c.workbook);
    ASSERT_EQ(guide.cells.size(), 7u) << c.name;
    EXPECT_EQ(guide.cells[0][0].text, U16("グラフのタイトル")) << c.name;
    EXPECT_EQ(guide.cells[1][0].text, U16("(横軸の単位)")) << c.name;
    EXPECT_EQ(guide.cells[0][1].text, U16("系列1の名前")) << c.name;
    EXPECT_EQ(guide.cells[0][3].text, U16("系列3の名前")) << c.name;
    // Row 5 and column 2 mean C6, the last row of values above the ⋮ marks.
    EXPECT_EQ(guide.cells[5][2].text, U16("値")) << c.name;
  }
}

TEST_F(DataGuideTest, TheRulesGiveTheLayoutAndItsLimits) {
  // The rules and the closing text must be complete even without a workbook to read.
  const DataGuide guide = BuildDataGuide(dir_ / "none.xlsx");
  EXPECT_EQ(guide.title, U16("データの作り方"));
  std::vector<std::u16string> places;
  for (const GuideRule& rule : guide.rules) places.push_back(rule.place);
  EXPECT_EQ(places, (std::vector<std::u16string>{u"A1", u"A2", u"A3", U16("A4、A5"),
                                                 U16("1行目（B1〜M1）"), U16("2行目から下")}));
  // B to M are twelve columns, which is where the limit of 12 series in this rule comes from.
  EXPECT_NE(guide.rules[4].text.find(u"12 系列"), std::u16string::npos);
  EXPECT_NE(guide.rules[5].text.find(u"500 個"), std::u16string::npos);
  EXPECT_NE(guide.rules[5].text.find(U16("最初の空のセルで系列が終わります")),
            std::u16string::npos);
  // The closing text has to name the six sheets in this order, together with their number.
  EXPECT_NE(
      guide.closing.find(U16("サンプル、データ１、データ２、データ３、データ４、データ５ の 6 つ")),
      std::u16string::npos)
      << Utf16ToUtf8(guide.closing);
}

TEST(DataGuideNotice, NamesTheFileNoProgramOpens) {
  // The path holds Japanese characters and must come through whole, inside the quotation brackets.
  const std::u16string notice = NoProgramNotice(u"/home/先生/データ.xlsx");
  EXPECT_NE(notice.find(u"「/home/先生/データ.xlsx」"), std::u16string::npos);
  EXPECT_NE(notice.find(U16("開くプログラムが見つからない")), std::u16string::npos);
}

}  // namespace
}  // namespace dosu
