/*
 * Checks what a successful LoadSheet puts into a SeriesStore. Rows 1 to 5 of column A give the
 * title, units and presets, and columns B to M give twelve series with the name in row 1 and
 * values from row 2 down. Series are counted from 0 but value slots from 1, so row r lands in slot
 * r - 1. Most tests write their file through Load and libxlsxwriter, while the shared string test
 * builds its XML by hand to choose the indexes. Loading twice into one store shows what a later
 * sheet leaves in place.
 */
#include "workbook/load_sheet.h"

#include <gtest/gtest.h>

#include "core/utf.h"
#include "package_builder.h"

namespace dosu {
namespace {

using testing_support::TempFolder;
using testing_support::WriteXlsx;
using testing_support::WrittenCell;
using testing_support::WrittenSheet;

// Must spell the same name as the UTF-8 literal in Sheet(), or the load finds no such sheet.
constexpr char16_t kSheet[] = u"データ１";

// Column letters as 1-based numbers, for readable cell lists.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, M = 13;

WrittenSheet Sheet(std::vector<WrittenCell> cells) { return {"データ１", std::move(cells)}; }

// Loads the sheet into the store and fails the test on an error.
void Load(const WrittenSheet& sheet, SeriesStore& store) {
  // The folder and its file are gone when Load returns; what the tests check afterwards is the
  // store alone. A failed ASSERT_TRUE leaves just this function, so the calling test still runs
  // on.
  TempFolder folder;
  const auto path = folder.file("データ.xlsx");
  WriteXlsx(path, {sheet});
  const auto loaded = LoadSheet(path, kSheet, store);
  ASSERT_TRUE(loaded.ok()) << std::string(loaded.error().message.begin(),
                                          loaded.error().message.end());
}

// Names given by shared strings reach their cells whether the indexes lie close together (as a
// writer numbers them) or far apart (as in a crafted file or a workbook of many sheets).
TEST(LoadSheetTest, SharedStringsReachTheirCellsWhereverTheirIndexesLie) {
  // Both lists repeat an index and are out of order. The first stays within 0 to 3, the second
  // jumps between 40000 and 0.
  for (const std::vector<int>& indexes :
       std::vector<std::vector<int>>{{3, 0, 3, 1}, {40000, 7, 40000, 0}}) {
    SCOPED_TRACE(indexes[0]);
    std::string row = "<row r=\"1\">";
    std::string values = "<row r=\"2\">";
    for (std::size_t s = 0; s < indexes.size(); ++s) {
      // One letter per series from B on: s = 3 gives E. This holds for short lists, as there is no
      // step to two-letter columns.
      const std::string column(1, static_cast<char>('B' + s));
      row += "<c r=\"" + column + "1\" t=\"s\"><v>" + std::to_string(indexes[s]) + "</v></c>";
      values += "<c r=\"" + column + "2\"><v>" + std::to_string(s + 1) + "</v></c>";
    }
    std::string items;
    // Both rounds get all 40001 items, so 40000 is the last valid index and the rounds differ in
    // the indexes alone.
    for (int i = 0; i <= 40000; ++i) items += "<si><t>名" + std::to_string(i) + "</t></si>";
    testing_support::CraftedWorkbook workbook;
    workbook.sheets = {
        {"データ１", "", testing_support::SheetXml(row + "</row>" + values + "</row>")}};
    workbook.sharedStrings = testing_support::SharedStringsXml(items);
    TempFolder folder;
    const auto path = folder.file("データ.xlsx");
    testing_support::WriteZip(path, testing_support::CraftedParts(workbook));
    SeriesStore store;
    const auto loaded = LoadSheet(path, kSheet, store);
    ASSERT_TRUE(loaded.ok());
    for (std::size_t s = 0; s < indexes.size(); ++s) {
      const std::string name = "名" + std::to_string(indexes[s]);
      EXPECT_EQ(store.names[s], Value(std::u16string(Utf8ToUtf16(name)))) << s;
      // Row 2 is slot 1, and column s was given the value s + 1.
      EXPECT_EQ(store.values[s][1], static_cast<double>(s + 1));
    }
  }
}

TEST(LoadSheetTest, ReadsTheFixedCellsAndAllTwelveNames) {
  std::vector<WrittenCell> cells = {
      {1, A, "身長の分布"},
      {2, A, "cm"},
      {3, A, "人"},
      {4, A, 140.0},
      {5, A, 5.0},
      {6, A, "not read"},
      {1, 14, "column N is not read"},
  };
  // Names without values: a series can be named and still have a count of 0, because its row 2 is
  // empty.
  for (int s = 0; s < 12; ++s) cells.push_back({1, B + s, "組" + std::to_string(s + 1)});
  SeriesStore store;
  Load(Sheet(cells), store);
  EXPECT_EQ(store.title, Value(u"身長の分布"));
  EXPECT_EQ(store.horizontalUnit, Value(u"cm"));
  EXPECT_EQ(store.verticalUnit, Value(u"人"));
  EXPECT_EQ(store.presetStart, Value(140.0));
  EXPECT_EQ(store.presetWidth, Value(5.0));
  EXPECT_EQ(store.names[0], Value(u"組1"));
  EXPECT_EQ(store.names[11], Value(u"組12"));
  for (int s = 0; s < 12; ++s) EXPECT_EQ(store.counts[s], 0) << s;
}

// One column of input and the series it should give. Slot 0 is not part of the expected values, so
// values[0] here is compared with slot 1 of the store.
struct SeriesCase {
  const char* name;
  std::vector<WrittenCell> cells;  // column B, series 0, named
  int count;
  std::vector<double> values;  // slots 1..count
};

TEST(LoadSheetTest, ASeriesRunsFromRow2ToTheFirstEmptyCell) {
  // What ends a series is an empty cell, not an unreadable one: "-" and "abc" count as values of
  // 0, and so do blanks. In the first case rows 5 and 6 are empty, so the 999 in row 7 is not
  // reached.
  const SeriesCase cases[] = {
      {"three values and a gap",
       {{2, B, 150.0}, {3, B, 160.5}, {4, B, 170.0}, {7, B, 999.0}},
       3,
       {150, 160.5, 170}},
      {"empty row 2", {{3, B, 1.0}}, 0, {}},
      {"text with a leading number", {{2, B, "12kg"}, {3, B, "-"}, {4, B, "abc"}}, 3, {12, 0, 0}},
      {"blanks are a value of 0", {{2, B, "   "}, {3, B, 4.0}}, 2, {0, 4}},
      {"17 significant digits", {{2, B, 158.3}, {3, B, 0.05}}, 2, {158.3, 0.05}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<WrittenCell> cells = c.cells;
    // Without a name in row 1 the series would count as absent and its values would not be taken
    // over.
    cells.push_back({1, B, "組"});
    SeriesStore store;
    Load(Sheet(cells), store);
    ASSERT_EQ(store.counts[0], c.count);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(store.values[0][i + 1], c.values[i]) << i;
    // The empty cell that ended the series is kept after the last value.
    EXPECT_TRUE(store.raw[0][c.count + 1].isEmpty());
  }
}

TEST(LoadSheetTest, ASeriesHoldsAtMost500Values) {
  for (const bool row502Filled : {true, false}) {
    SCOPED_TRACE(row502Filled ? "row 502 filled" : "row 502 empty");
    std::vector<WrittenCell> cells = {{1, B, "組"}};
    // Rows 2 to 501 are exactly 500 values, and row 501 lands in slot 500. A filled row 502 must
    // neither raise the count nor replace that last value.
    for (int row = 2; row <= 501; ++row) cells.push_back({row, B, double(row)});
    if (row502Filled) cells.push_back({502, B, 502.0});
    SeriesStore store;
    Load(Sheet(cells), store);
    EXPECT_EQ(store.counts[0], 500);
    EXPECT_EQ(store.values[0][500], 501.0);
    EXPECT_EQ(store.raw[0][500], Value(501.0));
  }
}

TEST(LoadSheetTest, ANumericNameMakesASeriesPresent) {
  SeriesStore store;
  Load(Sheet({{1, C, 2024.0}, {2, C, 7.0}}), store);
  EXPECT_TRUE(store.isPresent(1));
  EXPECT_EQ(store.counts[1], 1);
  EXPECT_EQ(store.values[1][1], 7.0);
}

TEST(LoadSheetTest, RawValuesKeepTheCellAndValuesItsLeadingNumber) {
  SeriesStore store;
  // Column M is number 13 and so series 11, the last one.
  Load(Sheet({{1, M, "最後"}, {2, M, "12kg"}, {3, M, 0.5}}), store);
  EXPECT_EQ(store.counts[11], 2);
  EXPECT_EQ(store.raw[11][1], Value(u"12kg"));
  EXPECT_EQ(store.values[11][1], 12.0);
  EXPECT_EQ(store.raw[11][2], Value(0.5));
}

TEST(LoadSheetTest, AbsentSeriesKeepWhatTheLastSheetGaveThem) {
  const auto fiveSeries = [] {
    std::vector<WrittenCell> cells;
    for (int s = 0; s < 5; ++s) {
      cells.push_back({1, B + s, "組" + std::to_string(s)});
      // Series s gets s + 1 values of 10 * s + row. Series 4 fills rows 2 to 6, and its slot 5
      // holds 40 + 6 = 46.
      for (int row = 2; row <= 2 + s; ++row) cells.push_back({row, B + s, 10.0 * s + row});
    }
    return Sheet(cells);
  }();
  const WrittenSheet threeSeries = Sheet(
      {{1, B, "a"}, {1, C, "b"}, {1, D, "c"}, {2, B, 1.0}, {2, C, 2.0}, {2, D, 3.0}, {3, D, 4.0}});
  // All three loads go into this one store; the last checks depend on what the second load left
  // behind.
  SeriesStore store;
  Load(threeSeries, store);
  EXPECT_FALSE(store.isPresent(3));
  Load(fiveSeries, store);
  ASSERT_TRUE(store.isPresent(3));
  ASSERT_TRUE(store.isPresent(4));
  EXPECT_EQ(store.counts[3], 4);
  EXPECT_EQ(store.counts[4], 5);
  EXPECT_EQ(store.values[4][5], 46.0);

  // Columns E and F are now unnamed, so series 3 and 4 turn absent while their counts, values and
  // raw cells stay as the five-series sheet set them.
  Load(threeSeries, store);
  EXPECT_FALSE(store.isPresent(3));
  EXPECT_FALSE(store.isPresent(4));
  EXPECT_EQ(store.counts[3], 4);
  EXPECT_EQ(store.counts[4], 5);
  EXPECT_EQ(store.values[4][5], 46.0);
  EXPECT_EQ(store.raw[4][5], Value(46.0));
  // Present series were overwritten, but their slots below the ending cell are left alone.
  EXPECT_EQ(store.counts[2], 2);
  // Column D now ends at row 4, which is slot 3. The empty cell is recorded in raw, but values
  // still holds 10 * 2 + 4 = 24 from the sheet before.
  EXPECT_EQ(store.raw[2][3], Value());
  EXPECT_EQ(store.values[2][3], 24.0);
}

}  // namespace
}  // namespace dosu
