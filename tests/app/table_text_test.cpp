/*
 * Checks how TableCellsOf turns text into the cells of a sheet: the given name goes to row 1,
 * column 1, the series start in column 2, and fields that are numbers become number values. What
 * goes past the limits is told in a note, and a text without series names is an error. The last
 * test hands such cells to a Lesson and draws them, so the two steps are also tried together.
 */
#include "app/table_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/lesson.h"

namespace dosu {
namespace {

// Returns a reference into the result it is given, so the caller must keep that result in a
// variable; with a temporary the cells would be gone after the call.
const xlsx::SheetCells& Cells(const Result<TableCells, std::u16string>& r) {
  EXPECT_TRUE(r.ok());
  return r.value().cells;
}

TEST(TableText, ATableCopiedFromASpreadsheetFillsTheSheetFromColumnB) {
  const auto r =
      TableCellsOf(u"1組\t2組\r\n62\t55\r\n欠席\t\r\n 75 \t12kg\r\n", u'\t', u"貼り付け");
  const xlsx::SheetCells& cells = Cells(r);
  EXPECT_EQ(cells.at(1, 1), Value(u"貼り付け"));
  EXPECT_EQ(cells.at(1, 2), Value(u"1組"));
  EXPECT_EQ(cells.at(1, 3), Value(u"2組"));
  EXPECT_EQ(cells.at(2, 2), Value(62.0));
  EXPECT_EQ(cells.at(3, 2), Value(u"欠席"));
  // The tab after 欠席 is followed by nothing, which makes an empty cell and not an empty text.
  EXPECT_TRUE(cells.at(3, 3).isEmptyCell());
  EXPECT_EQ(cells.at(4, 2), Value(75.0)) << "a number with blanks around it is a number";
  EXPECT_EQ(cells.at(4, 3), Value(u"12kg"));
  EXPECT_TRUE(r.value().note.empty());
}

TEST(TableText, CsvFieldsInQuotesKeepCommasLineBreaksAndQuotes) {
  // Inside quotes a doubled quote stands for one quote, and a line break does not end the row, so
  // 2 and 3 end up in a single cell.
  const auto r = TableCellsOf(u"\uFEFF\"A, B\",\"say \"\"hi\"\"\"\n1,\"2\n3\"\n", u',', u"t");
  const xlsx::SheetCells& cells = Cells(r);
  EXPECT_EQ(cells.at(1, 2), Value(u"A, B")) << "the byte-order mark is gone";
  EXPECT_EQ(cells.at(1, 3), Value(u"say \"hi\""));
  EXPECT_EQ(cells.at(2, 2), Value(1.0));
  EXPECT_EQ(cells.at(2, 3), Value(u"2\n3"));
}

TEST(TableText, WhatDoesNotFitIsNamed) {
  std::u16string wide;
  // Makes 14 names, a to n, with a tab before each but the first.
  for (int c = 0; c < 14; ++c) wide += (c ? u"\t" : u"") + std::u16string(1, u'a' + c);
  const auto r = TableCellsOf(wide, u'\t', u"t");
  // Twelve series fill columns 2 to 13, so the twelfth name, l, is in the last column read, and m
  // and n are left out.
  EXPECT_EQ(Cells(r).at(1, 13), Value(u"l"));
  EXPECT_NE(r.value().note.find(u"13列目より右"), std::u16string::npos);
  std::u16string lng = u"x\n";
  for (int i = 0; i < 600; ++i) lng += u"1\n";
  const auto l = TableCellsOf(lng, u'\t', u"t");
  EXPECT_NE(l.value().note.find(u"500個まで"), std::u16string::npos);
}

TEST(TableText, NothingToReadGivesAMessage) {
  // Blanks alone do not count as a name, and that includes the full-width space U+3000.
  for (const char16_t* text : {u"", u"\n\n", u"\t \t\r\n", u"\u3000"}) {
    const auto r = TableCellsOf(text, u'\t', u"t");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(u"1行目に系列の名前"), std::u16string::npos);
  }
}

// The table goes through the load's steps: the store, the summary, the proposals, the check.
TEST(TableText, ALessonLoadsAPastedTableLikeASheet) {
  Lesson lesson(std::filesystem::path("/tmp/dosu-no-such-workbook.xlsx"));
  const auto r =
      TableCellsOf(u"1組\t2組\n62\t55\n欠席\t71\n75\t\n\t90\n", u'\t', u"貼り付けたデータ");
  const LessonOutcome outcome = lesson.LoadTable(r.value().cells, u"貼り付けたデータ");
  EXPECT_TRUE(outcome.message.empty());
  EXPECT_TRUE(outcome.startText.has_value());
  EXPECT_TRUE(lesson.screen().isDrawEnabled);
  EXPECT_EQ(lesson.screen().title, u"貼り付けたデータ");
  // The first series has 62, 欠席 read as 0, and 75, which makes three values. The second stops at
  // its empty cell after 55 and 71, so the 90 below it is not counted and turns up in the notice
  // as C5.
  EXPECT_EQ(lesson.store().counts[0], 3);
  EXPECT_EQ(lesson.store().counts[1], 2);
  EXPECT_EQ(lesson.dataCheck().notice,
            u"データの確認：0として読んだ文字1個（B3）、空のセルより下で読まなかった値1個（C5）");
  // The proposed texts go back in just as they came out, so the proposals must themselves be a
  // start and width that Draw accepts.
  EXPECT_TRUE(
      lesson.Draw(*outcome.startText, *outcome.widthText, FrequencyMode::Absolute).message.empty());
  EXPECT_TRUE(lesson.chart().canvas.isVisible);
}

}  // namespace
}  // namespace dosu
