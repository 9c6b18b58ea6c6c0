/*
 * Checks how table text is cut into rows of cells and how the text of one cell becomes a value.
 * SplitTextTable gets a separator and limits on the rows and columns to keep, and returns the kept
 * cells beside the row and column counts of the whole text. TableCellValue then takes a single
 * cell's text and decides between empty, number and text.
 */
#include "core/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utf.h"

namespace dosu {
namespace {

using Rows = std::vector<std::vector<std::u16string>>;

TEST(SplitTextTable, SplitsTablesAsSpreadsheetsCopyAndSaveThem) {
  const struct {
    const char* name;
    std::u16string text;
    char16_t separator;
    Rows rows;
    int rowCount, columnCount;
  } cases[] = {
      {"tabs and CR LF",
       u"A\tB\r\n1\t2\r\n3\t\r\n",
       kTabSeparator,
       {{u"A", u"B"}, {u"1", u"2"}, {u"3", u""}},
       3,
       2},
      {"LF only, no line break at the end",
       u"A\n1\n2",
       kTabSeparator,
       {{u"A"}, {u"1"}, {u"2"}},
       3,
       1},
      {"CR only", u"A\r1\r", kTabSeparator, {{u"A"}, {u"1"}}, 2, 1},
      {"a blank cell in the middle is kept",
       u"A\n1\n\n3\n",
       kTabSeparator,
       {{u"A"}, {u"1"}, {u""}, {u"3"}},
       4,
       1},
      {"a byte-order mark is passed over",
       u"\uFEFFA,B\n1,2\n",
       kCommaSeparator,
       {{u"A", u"B"}, {u"1", u"2"}},
       2,
       2},
      {"quoted cells with separators, line breaks and quotes",
       u"\"A, B組\",\"C\"\"D\"\n\"1\n2\",3\n",
       kCommaSeparator,
       {{u"A, B組", u"C\"D"}, {u"1\n2", u"3"}},
       2,
       2},
      {"a comma is a cell's own in a tab table",
       u"1,234\t5\n",
       kTabSeparator,
       {{u"1,234", u"5"}},
       1,
       2},
      {"rows of different lengths",
       u"A\tB\tC\n1\n",
       kTabSeparator,
       {{u"A", u"B", u"C"}, {u"1"}},
       2,
       3},
      {"nothing", u"", kTabSeparator, {}, 0, 0},
  };
  // Limits of 100 by 100 exceed every case, so nothing is cut off here. In the ragged case
  // columnCount is 3, the widest row, while the short row keeps its single cell without padding.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TextTable table = SplitTextTable(c.text, c.separator, 100, 100);
    EXPECT_EQ(table.rows, c.rows);
    EXPECT_EQ(table.rowCount, c.rowCount);
    EXPECT_EQ(table.columnCount, c.columnCount);
  }
}

TEST(SplitTextTable, KeepsOnlyTheCellsAskedForButCountsThemAll) {
  std::u16string text;
  for (int r = 0; r < 10; ++r) text += u"a\tb\tc\td\n";
  // The row limit comes before the column limit: 3 and 2 keep three rows of two cells, yet the
  // counts still report 10 and 4.
  const TextTable table = SplitTextTable(text, kTabSeparator, 3, 2);
  EXPECT_EQ(table.rowCount, 10);
  EXPECT_EQ(table.columnCount, 4);
  ASSERT_EQ(table.rows.size(), 3u);
  for (const auto& row : table.rows) EXPECT_EQ(row, (std::vector<std::u16string>{u"a", u"b"}));
}

TEST(TableCellValue, TakesNumbersAsNumbersAndEverythingElseAsText) {
  // A number must fill the whole cell, so a leading blank, a grouping comma or a unit leaves it
  // text. 1E+400 is well formed but overflows a double, so it stays text too. 158.30000000000001
  // rounds to the same double as 158.3.
  const struct {
    std::u16string text;
    Value value;
  } cases[] = {
      {u"", Value()},
      {u"72", Value(72.0)},
      {u"-3.5", Value(-3.5)},
      {u"+4", Value(4.0)},
      {u".5", Value(0.5)},
      {u"158.30000000000001", Value(158.3)},
      {u"5E-2", Value(0.05)},
      {u"1E+400", Value(std::u16string(u"1E+400"))},
      {u"12kg", Value(std::u16string(u"12kg"))},
      {u"欠席", Value(std::u16string(u"欠席"))},
      {u"７２", Value(std::u16string(u"７２"))},
      {u" 72", Value(std::u16string(u" 72"))},
      {u"1,234", Value(std::u16string(u"1,234"))},
      {u"1e", Value(std::u16string(u"1e"))},
      {u"-", Value(std::u16string(u"-"))},
      {u" ", Value(std::u16string(u" "))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.text));
    EXPECT_EQ(TableCellValue(c.text), c.value);
  }
}

}  // namespace
}  // namespace dosu
