/*
 * Tests how CheckSheetCells judges the cells of a sheet: which values are read, which cells get a
 * note, and how the notice and the tab-separated text sum this up. Most tests build the cells in
 * memory with Sheet() and look at the resulting DataCheck, by position or by cell reference with
 * Find(). Two others tie the check to the loading code: one reads a real workbook of 600 values
 * through LoadSheet, the other compares the check with what FillStore puts into a SeriesStore.
 */
#include "app/data_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/utf.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"
#include "workbook/load_sheet.h"
#include "workbook/sheet_layout.h"

namespace dosu {
namespace {

using xlsx::SheetCells;

// A sheet with a title and the given columns from B on: a name, then the cells from row 2.
SheetCells Sheet(const std::vector<std::pair<Value, std::vector<Value>>>& columns) {
  SheetCells cells;
  cells.at(1, 1) = Value(u"3クラスのテスト");
  for (std::size_t k = 0; k < columns.size(); ++k) {
    // Columns and rows count from 1: the first series goes to column 2 (B), and its first value to
    // row 2, below the name.
    const int column = 2 + static_cast<int>(k);
    cells.at(1, column) = columns[k].first;
    for (std::size_t r = 0; r < columns[k].second.size(); ++r) {
      cells.at(2 + static_cast<int>(r), column) = columns[k].second[r];
    }
  }
  return cells;
}

// Looks through the names as well as the values, and gives nullptr for a cell the check does not
// list. The pointer leads into the check, which must outlive it.
const CheckedCell* Find(const DataCheck& check, const std::u16string& ref) {
  for (const CheckedSeries& s : check.series) {
    if (s.name.ref == ref) return &s.name;
    for (const CheckedCell& c : s.cells) {
      if (c.ref == ref) return &c;
    }
  }
  return nullptr;
}

// One cell to judge: value is what it should be read as, and note stays empty when the reading is
// the expected one.
struct MarkCase {
  const char* name;
  Value cell;
  std::optional<double> value;  // as read
  std::optional<CellNote> note;
};

class CellMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(CellMarkTest, EachCellIsReadAsTheStoreReadsItAndMarkedWhenUnexpected) {
  const MarkCase& c = GetParam();
  // The cell under test is B3, between two plain numbers in B2 and B4, so any note the check
  // counts must come from it.
  const SheetCells cells = Sheet({{Value(u"1組"), {Value(70.0), c.cell, Value(80.0)}}});
  const DataCheck check = CheckSheetCells(cells, u"データ１");
  const CheckedCell* cell = Find(check, u"B3");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->value, c.value);
  EXPECT_EQ(cell->note, c.note);
  EXPECT_EQ(check.notedCells, c.note ? 1 : 0);
  EXPECT_EQ(check.notice.empty(), !c.note.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellMarkTest,
    ::testing::Values(MarkCase{"number", Value(72.0), 72, std::nullopt},
                      MarkCase{"number typed as text", Value(u"72"), 72, std::nullopt},
                      MarkCase{"number as text with blanks", Value(u" 72 "), 72, std::nullopt},
                      MarkCase{"absent", Value(u"欠席"), 0, CellNote::ReadAsZero},
                      MarkCase{"full width digits", Value(u"７２"), 0, CellNote::ReadAsZero},
                      MarkCase{"only blanks", Value(u"  "), 0, CellNote::ReadAsZero},
                      MarkCase{"error value", Value(u"#N/A"), 0, CellNote::ReadAsZero},
                      MarkCase{"unit after the number", Value(u"12kg"), 12,
                               CellNote::ReadByLeadingNumber},
                      MarkCase{"two numbers", Value(u"3 4"), 3, CellNote::ReadByLeadingNumber}),
    [](const auto& info) {
      // A test name may hold only letters, digits and underscores, so "two numbers" becomes
      // "two_numbers".
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(DataCheck, ValuesBelowABlankCellAreListedAsNotRead) {
  // 10 of 35 pupils: a blank in row 12 ends the series.
  std::vector<Value> column;
  for (int i = 0; i < 35; ++i) column.push_back(Value(50.0 + i));
  // Index 10 is row 12, as the values start in row 2: B2 to B11 are read, and B13 to B36 lie below
  // the gap.
  column[10] = Value();
  const DataCheck check = CheckSheetCells(Sheet({{Value(u"1組"), column}}), u"データ１");
  ASSERT_EQ(check.series.size(), 1u);
  const CheckedSeries& s = check.series[0];
  EXPECT_EQ(s.readCount, 10);
  // The blank cell itself is not listed: 35 values less one leave 34, of which 10 were read and 24
  // are noted.
  ASSERT_EQ(s.cells.size(), 34u);
  EXPECT_EQ(s.cells[9].ref, u"B11");
  EXPECT_FALSE(s.cells[9].note);
  EXPECT_EQ(s.cells[10].ref, u"B13");
  EXPECT_EQ(s.cells[10].note, CellNote::BelowGap);
  EXPECT_FALSE(s.cells[10].value);
  EXPECT_EQ(s.cells[33].ref, u"B36");
  EXPECT_EQ(check.notedCells, 24);
  EXPECT_EQ(check.notice, u"データの確認：空のセルより下で読まなかった値24個（B13・B14・B15ほか）");
}

TEST(DataCheck, ANameThatIsANumberSuggestsAMissingHeaderRow) {
  const DataCheck check = CheckSheetCells(
      Sheet({{Value(58.0), {Value(61.0)}}, {Value(u"６５"), {Value(1.0)}}, {Value(u"1組"), {}}}),
      u"データ２");
  ASSERT_EQ(check.series.size(), 3u);
  EXPECT_EQ(check.series[0].name.note, CellNote::NameLikeNumber);
  EXPECT_EQ(check.series[0].name.ref, u"B1");
  EXPECT_EQ(check.series[1].name.note, CellNote::NameLikeNumber);
  EXPECT_FALSE(check.series[2].name.note);
  EXPECT_EQ(check.notice, u"データの確認：数のような名前2個（B1・C1）");
}

TEST(DataCheck, AColumnWithoutANameIsNotRead) {
  SheetCells cells = Sheet({{Value(u"1組"), {Value(1.0)}}});
  // Column C stays wholly empty and gets no entry, so the second entry is D, whose series number
  // is 2 counted from 0 at B.
  cells.at(3, 4) = Value(9.0);  // D3, under an empty D1
  const DataCheck check = CheckSheetCells(cells, u"データ３");
  ASSERT_EQ(check.series.size(), 2u);
  EXPECT_FALSE(check.series[1].isPresent);
  EXPECT_EQ(check.series[1].series, 2);
  ASSERT_EQ(check.series[1].cells.size(), 1u);
  EXPECT_EQ(check.series[1].cells[0].ref, u"D3");
  EXPECT_EQ(check.series[1].cells[0].note, CellNote::WithoutName);
  EXPECT_FALSE(check.isSheetEmpty);
}

TEST(DataCheck, AFullSeriesIsListedAsReadToTheLastRow) {
  // 500 values fill rows 2 to 501, exactly the rows that are read; one value fewer, below, must
  // not count as reaching the limit.
  std::vector<Value> column(500, Value(1.0));
  const DataCheck check = CheckSheetCells(Sheet({{Value(u"全員"), column}}), u"データ４");
  ASSERT_EQ(check.series.size(), 1u);
  EXPECT_TRUE(check.series[0].reachesLimit);
  EXPECT_EQ(check.series[0].readCount, 500);
  // The shipped sheets fill 500 rows too: the list says it, the window does not call for a look.
  EXPECT_EQ(check.notice, u"");
  EXPECT_NE(DataCheckText(check).find(u"500個まで読みました。502行目から下は読みません"),
            std::u16string::npos);
  std::vector<Value> shorter(499, Value(1.0));
  EXPECT_FALSE(
      CheckSheetCells(Sheet({{Value(u"全員"), shorter}}), u"データ４").series[0].reachesLimit);
}

TEST(DataCheck, ValuesBelowTheReadRowsAreCountedAndNoticed) {
  // A sheet of 600 values in B, as the reader hands it back: 500 kept, 100 counted below.
  const std::filesystem::path folder = test::MakeFreshFolder("dosu-data-check-");
  const auto workbook = folder / "six_hundred.xlsx";
  test::TestSheet sheet;
  sheet.name = "データ６";
  std::vector<double> values;
  for (int i = 1; i <= 600; ++i) values.push_back(i);
  sheet.series = {{"全員", values}, {"少し", {1, 2}}};
  test::WriteTestWorkbook(workbook, {sheet});
  SeriesStore store;
  SheetCells cells;
  const auto loaded = LoadSheet(workbook, u"データ６", store, cells);
  ASSERT_TRUE(loaded.ok()) << Utf16ToUtf8(loaded.error().message);
  // The store keeps only the first 500 values, so the 100 below can be known only from the count
  // carried in the cells.
  EXPECT_EQ(store.counts[0], 500);

  const DataCheck check = CheckSheetCells(cells, u"データ６");
  ASSERT_EQ(check.series.size(), 2u);
  EXPECT_TRUE(check.series[0].reachesLimit);
  EXPECT_EQ(check.series[0].valuesBelowReadRows, 100u);
  EXPECT_EQ(check.series[1].valuesBelowReadRows, 0u);
  EXPECT_EQ(check.notice, u"データの確認：502行目から下で読まなかった値100個（B列）");
  const std::u16string text = DataCheckText(check);
  EXPECT_NE(
      text.find(u"全員\t\t\t\t502行目から下の値100個は読んでいません（1つの系列は500個の値まで）"),
      std::u16string::npos)
      << Utf16ToUtf8(text);
  // The line about lost values takes the place of the plain line for a full series, so the two
  // must not appear together.
  EXPECT_EQ(text.find(u"502行目から下は読みません"), std::u16string::npos);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

TEST(DataCheck, TheNoticeNamesTheColumnsWithValuesBelowAfterTheCells) {
  // A column without a name is listed when it has values below the read rows alone.
  SheetCells cells = Sheet({{Value(u"1組"), {Value(u"欠席")}}, {Value(u"2組"), {Value(1.0)}}});
  // Three values are counted below column C and one below each of D to G, which gives the 7 in the
  // notice. With B that makes six series, though D to G have no name. The notice spells out three
  // columns and covers the rest with ほか.
  for (int i = 0; i < 3; ++i) cells.countValueBelowKeptRows(3);
  for (int column : {4, 5, 6, 7}) cells.countValueBelowKeptRows(column);
  const DataCheck check = CheckSheetCells(cells, u"データ１");
  ASSERT_EQ(check.series.size(), 6u);
  EXPECT_FALSE(check.series[2].isPresent);
  EXPECT_EQ(check.series[2].valuesBelowReadRows, 1u);
  EXPECT_EQ(check.notice,
            u"データの確認：0として読んだ文字1個（B2）、"
            u"502行目から下で読まなかった値7個（C列・D列・E列ほか）");
}

TEST(DataCheck, AnEmptySheetNamesTheSheetAndTheLayout) {
  // An empty sheet gets its own message as the notice, in place of the counts by kind.
  const DataCheck check = CheckSheetCells(SheetCells{}, u"データ５");
  EXPECT_TRUE(check.isSheetEmpty);
  EXPECT_TRUE(check.series.empty());
  EXPECT_EQ(check.notice, EmptySheetMessage(u"データ５"));
  EXPECT_NE(check.notice.find(u"「データ５」"), std::u16string::npos);
  EXPECT_NE(check.notice.find(u"B列からM列"), std::u16string::npos);
}

TEST(DataCheck, TheNoticeCountsEachKindAndNamesItsFirstCells) {
  // B2 and B4 are read as 0, C2 by its leading 12, and C4 lies below the blank C3: four noted
  // cells of three kinds, with the kinds in that order in the notice.
  const DataCheck check =
      CheckSheetCells(Sheet({{Value(u"1組"), {Value(u"欠席"), Value(60.0), Value(u"７２")}},
                             {Value(u"2組"), {Value(u"12点"), Value(), Value(40.0)}}}),
                      u"データ１");
  EXPECT_EQ(check.notedCells, 4);
  EXPECT_EQ(check.notice,
            u"データの確認：0として読んだ文字2個（B2・B4）、先頭の数だけ読んだ文字1個（C2）、"
            u"空のセルより下で読まなかった値1個（C4）");
}

// The check reads by the rule the store is filled by: every value it says was read is the
// value in the store, in the same slot.
TEST(DataCheck, AgreesWithTheStoreOnEveryValueRead) {
  const SheetCells cells =
      Sheet({{Value(u"1組"), {Value(u"欠席"), Value(60.5), Value(u"12kg"), Value(), Value(3.0)}},
             {Value(u"2組"), {Value(u" 7"), Value(u"1E+3"), Value(u"７")}},
             {Value(), {Value(5.0)}}});
  const DataCheck check = CheckSheetCells(cells, u"データ１");
  SeriesStore store;
  FillStore(cells, store);
  for (const CheckedSeries& s : check.series) {
    SCOPED_TRACE(s.series);
    EXPECT_EQ(s.isPresent, store.isPresent(s.series));
    // A series without a name has nothing in the store to compare with.
    if (!s.isPresent) continue;
    EXPECT_EQ(s.readCount, store.counts[static_cast<std::size_t>(s.series)]);
    for (int i = 0; i < s.readCount; ++i) {
      // The store's values start at slot 1, so the first cell of the check belongs to slot 1 and
      // not 0. The cells that were read come first in the list, which lets readCount bound the
      // loop.
      EXPECT_EQ(s.cells[static_cast<std::size_t>(i)].value,
                store.values[static_cast<std::size_t>(s.series)][static_cast<std::size_t>(i + 1)]);
    }
  }
}

TEST(DataCheck, TheListIsATableOfTabSeparatedLines) {
  // The name's row leaves the read value empty, since a name is not read as a number, and a cell
  // without a note still ends with the tab before the empty field.
  const DataCheck check =
      CheckSheetCells(Sheet({{Value(u"1組"), {Value(u"欠席"), Value(60.5)}}}), u"データ１");
  EXPECT_EQ(
      DataCheckText(check),
      u"系列\tセル\tシートの値\t読んだ値\t注意\n"
      u"1組\tB1\t1組\t\t\n"
      u"1組\tB2\t欠席\t0\t数として読めない文字のため0として読みました（全角の数字も文字です）\n"
      u"1組\tB3\t60.5\t60.5\t\n");
}

}  // namespace
}  // namespace dosu
