/*
 * Checks what the counting does with a largest value that lies exactly on a class boundary: by
 * default it starts a class of its own, and with TopBoundary::ClosesClassBelow it is counted in
 * the class below. The tests fill a SeriesStore, count it into an Analysis and read table,
 * classCount and closedClass from there, -1 standing for no closed class. ClosingBoundary is
 * tested alone, and BuildClassTable for the rows and texts made from a counted Analysis.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/class_table.h"
#include "core/frequency_table.h"
#include "core/utf.h"
#include "tests/core/store_builder.h"

namespace dosu {
namespace {

// Scores of a test out to 100 points, counted by hand into classes of 10 from 0:
// 0-9: 5; 10-19: none; 20-29: 25, 28; ...; 80-89: 85, 88; 90-99: 90, 97; 100: 100, 100.
SeriesStore Scores() {
  SeriesStore store;
  PutSeries(store, 0, u"1組", {5, 25, 28, 85, 88, 90, 97, 100, 100});
  return store;
}

Analysis Counted(const SeriesStore& store, double start, double width, TopBoundary top) {
  Analysis a;
  a.classStart = start;
  a.classWidth = width;
  // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
  // function that returns an Analysis.
  EXPECT_FALSE(CountFrequencies(store, a, top).any());
  return a;
}

TEST(ClosedLastClass, ScoresUpToAHundredCloseTheClassOfNinety) {
  const SeriesStore store = Scores();
  const Analysis open = Counted(store, 0, 10, TopBoundary::StartsClass);
  EXPECT_EQ(open.table[0][9], 2);
  EXPECT_EQ(open.table[0][10], 2) << "by default 100 has a class of its own";
  // The count is the largest class index plus one: the 100s lie in class 10, so there are 11
  // classes, empty ones included.
  EXPECT_EQ(open.classCount, 11);
  EXPECT_EQ(open.closedClass, -1);

  const Analysis closed = Counted(store, 0, 10, TopBoundary::ClosesClassBelow);
  EXPECT_EQ(closed.table[0][9], 4) << "90, 97, 100, 100";
  EXPECT_EQ(closed.table[0][10], 0);
  EXPECT_EQ(closed.classCount, 10);
  EXPECT_EQ(closed.closedClass, 9);
  const std::vector<double> expected = {1, 0, 2, 0, 0, 0, 0, 0, 2, 4};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(closed.table[0][c], expected[c]) << "class " << c;
}

TEST(ClosedLastClass, ClosesOnlyWhereTheLargestValueLiesOnABoundary) {
  // The boundary is counted in widths from the start: 46 with start 36 and width 5 is 36 + 2 * 5,
  // so boundary 2. A largest value on the start itself has no class below it to close, so the
  // answer there is -1.
  const struct {
    const char* name;
    std::vector<double> values;
    double start, width;
    int boundary;  // ClosingBoundary
  } cases[] = {
      {"largest value on boundary 10", {3, 100}, 0, 10, 10},
      {"largest value inside a class", {3, 99.5}, 0, 10, -1},
      {"largest value at the class start: no class below", {50, 50}, 50, 10, -1},
      {"a boundary of decimals, exact as shown: 0.3 is boundary 3", {0.1, 0.3}, 0, 0.1, 3},
      {"a start that is not 0", {36, 41, 46}, 36, 5, 2},
      {"negative values", {-20, -15, -10}, -20, 5, 2},
      {"a width that is no number", {1, 2}, 0, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    store.names[0] = Value(std::u16string(u"A"));
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      store.values[0][i + 1] = c.values[i];
      store.raw[0][i + 1] = Value(c.values[i]);
    }
    store.counts[0] = static_cast<int>(c.values.size());
    EXPECT_EQ(ClosingBoundary(store, c.start, c.width), c.boundary);
  }
}

TEST(ClosedLastClass, TheLargestValueOfAllSeriesClosesTheSharedClasses) {
  SeriesStore store;
  PutSeries(store, 0, u"1組", {40, 100});
  PutSeries(store, 1, u"2組", {50, 90});  // 90 is not the largest of all: it starts class 9
  store.names[2] = Value(std::u16string(u""));
  PutSeries(store, 3, u"3組", {60, 95});
  // 100 is boundary 10 and closes class 9 for all series alike, so 100, 90 and 95 land there
  // together, one in each series.
  const Analysis a = Counted(store, 0, 10, TopBoundary::ClosesClassBelow);
  EXPECT_EQ(a.closedClass, 9);
  EXPECT_EQ(a.table[0][9], 1);
  EXPECT_EQ(a.table[1][9], 1);
  EXPECT_EQ(a.table[3][9], 1);
  EXPECT_EQ(a.classCount, 10);
}

TEST(ClosedLastClass, AnAbsentSeriesDoesNotDecideTheClosing) {
  SeriesStore store;
  PutSeries(store, 0, u"1組", {40, 95});
  PutSeries(store, 1, u"old", {100});
  store.names[1] = Value();  // absent: keeps its values from an earlier sheet
  const Analysis a = Counted(store, 0, 10, TopBoundary::ClosesClassBelow);
  // The largest value still present is 95, inside class 9; had the 100 been looked at, closedClass
  // would be 9.
  EXPECT_EQ(a.closedClass, -1);
  EXPECT_EQ(a.table[0][9], 1);
}

TEST(ClosedLastClass, ABoundaryPastTheChartsClassesBecomesCountable) {
  // 0..96 with width 1: 96 would be class 96, past what the chart holds; closed, it is class 95.
  SeriesStore store;
  PutSeries(store, 0, u"A", {0, 96});
  Analysis a;
  a.classStart = 0;
  a.classWidth = 1;
  EXPECT_EQ(CountFrequencies(store, a, TopBoundary::StartsClass).width, kInputErrorWord);
  EXPECT_FALSE(CountFrequencies(store, a, TopBoundary::ClosesClassBelow).any());
  EXPECT_EQ(a.table[0][95], 1);
  EXPECT_EQ(a.closedClass, 95);
}

TEST(ClosedLastClass, ARecountWithoutClosingForgetsTheClosedClass) {
  const SeriesStore store = Scores();
  Analysis a;
  a.classStart = 0;
  a.classWidth = 10;
  ASSERT_FALSE(CountFrequencies(store, a, TopBoundary::ClosesClassBelow).any());
  ASSERT_EQ(a.closedClass, 9);
  // Without the third argument 100 starts class 10 again; a closedClass left at 9 would name a
  // class that no longer holds the 100s.
  ASSERT_FALSE(CountFrequencies(store, a).any());
  EXPECT_EQ(a.closedClass, -1);
  EXPECT_EQ(a.table[0][10], 2);
}

TEST(ClosedLastClass, TheTableSaysIkaForTheClosedClass) {
  const SeriesStore store = Scores();
  const ClassTable table =
      BuildClassTable(store, Counted(store, 0, 10, TopBoundary::ClosesClassBelow), 0);
  // Rows: the empty class below 0, classes 0..9, the empty class above.
  ASSERT_EQ(table.rows.size(), 12u);
  // Row 0 is the empty class below, so class 9 is row 10. Its upper end reads 以下 (at most) because
  // 100 is counted in it, and the next class begins with "over 100" for the same reason.
  EXPECT_EQ(Utf16ToUtf8(table.rows[10].classText), "90以上 100以下");
  EXPECT_EQ(table.rows[10].count, 4);
  EXPECT_EQ(table.rows[10].cumulativeCount, 9);
  EXPECT_EQ(Utf16ToUtf8(table.rows[11].classText), "100を超え 110未満");
  EXPECT_EQ(Utf16ToUtf8(table.rows[9].classText), "80以上 90未満");

  const ClassTable open =
      BuildClassTable(store, Counted(store, 0, 10, TopBoundary::StartsClass), 0);
  // Eleven classes, 0 to 10, and the two empty ones make 13 rows.
  ASSERT_EQ(open.rows.size(), 13u);
  EXPECT_EQ(Utf16ToUtf8(open.rows[10].classText), "90以上 100未満");
  EXPECT_EQ(Utf16ToUtf8(open.rows[11].classText), "100以上 110未満");
}

}  // namespace
}  // namespace dosu
