/*
 * Checks the way from the two class boxes to the frequencies: ReadClassBoxes puts the typed start
 * and width into an Analysis, CountFrequencies counts the series of a SeriesStore into its table
 * and sets classCount, and ConvertToRelative turns the counts into whole percentages, relying on
 * classCount and on the store's number of values. Errors come back as one word for each box, empty
 * when there is nothing to report. The expected classes follow the decimal form of the numbers,
 * not the quotient of the doubles.
 */
#include "core/frequency_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/utf.h"
#include "tests/core/store_builder.h"

namespace dosu {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ReadClassBoxes, AcceptsFullAndHalfWidthNumbers) {
  // Reading stops at the first character that does not belong to the number, so ５ｃｍ is 5, and a
  // text without a number is 0. That is a valid start but not a valid width, as the next test
  // shows.
  const struct {
    std::u16string startText, widthText;
    double start, width;
  } cases[] = {
      {u"\u3000３６", u"\u3000５", 36, 5},
      {u"36", u"5", 36, 5},
      {u"－１２．５", u"０．５", -12.5, 0.5},
      {u"エラー", u"2", 0, 2},
      {u"abc", u"５ｃｍ", 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.startText + u" / " + c.widthText));
    Analysis a;
    EXPECT_FALSE(ReadClassBoxes(c.startText, c.widthText, a).any());
    EXPECT_EQ(a.classStart, c.start);
    EXPECT_EQ(a.classWidth, c.width);
  }
}

TEST(ReadClassBoxes, RefusesUnusableInput) {
  // A width must be finite and above 0; 幅 holds no digits, reads as 0 and is refused like it. An
  // infinite start passes here and is reported by CountFrequencies.
  const struct {
    const char* name;
    std::u16string startText, widthText;
    std::u16string_view error1, error2;
  } cases[] = {
      {"width zero", u"0", u"0", u"", u"ERROR"},
      {"width negative", u"0", u"－５", u"", u"ERROR"},
      {"width error word", u"0", u"ERROR", u"", u"ERROR"},
      {"width text", u"0", u"幅", u"", u"ERROR"},
      {"width infinite", u"0", u"1E+400", u"", u"ERROR"},
      {"a start too large for a number is left to the counting", u"1E+400", u"5", u"", u""},
      {"both bad: the width wins, the start box untouched", u"1E+400", u"0", u"", u"ERROR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Analysis a;
    const auto errors = ReadClassBoxes(c.startText, c.widthText, a);
    EXPECT_EQ(errors.start, c.error1);
    EXPECT_EQ(errors.width, c.error2);
  }
  Analysis a;
  ReadClassBoxes(u"７", u"－５", a);
  EXPECT_EQ(a.classStart, 7) << "both numbers are stored even when refused";
  EXPECT_EQ(a.classWidth, -5);
}

struct Counted {
  Analysis a;
  BoxErrors errors;
};

Counted Count(const SeriesStore& store, double start, double width) {
  Counted r;
  r.a.classStart = start;
  r.a.classWidth = width;
  r.errors = CountFrequencies(store, r.a);
  return r;
}

TEST(CountFrequencies, CountsIntoClasses) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {0, 9.99, 10, 25, 70});
  PutSeries(store, 3, u"B", {30, 31});
  // -100 lies below the start and would put an error in the start box; without a name the series
  // is absent and is passed over.
  PutSeries(store, 5, u"gone", {-100});
  store.names[5] = Value();
  const auto r = Count(store, 0, 10);
  EXPECT_FALSE(r.errors.any());
  EXPECT_EQ(r.a.table[0][0], 2);
  EXPECT_EQ(r.a.table[0][1], 1);
  EXPECT_EQ(r.a.table[0][2], 1);
  EXPECT_EQ(r.a.table[0][7], 1);
  EXPECT_EQ(r.a.table[3][3], 2);
  EXPECT_EQ(r.a.classCount, 8) << "largest class index 7";
}

TEST(CountFrequencies, ClassCountAndBoundaries) {
  // cls is the one class that all values of a case fall into. The class count is the largest index
  // plus one but at least 2, hence 2 for class 0 alone. In doubles 0.3 / 0.1 is just below 3,
  // which would put 0.3 in class 2. 100 by the shown width 1.04166666666667 stays in class 95,
  // since 96 times that width is a little over 100.
  const struct {
    const char* name;
    std::initializer_list<double> values;
    double start, width;
    int cls, classCount;
  } cases[] = {
      {"value on the start is class 0", {5, 5}, 5, 10, 0, 2},
      {"all in class 0", {1, 2, 3}, 0, 10, 0, 2},
      {"0.3 on a boundary starts class 3", {0.3}, 0, 0.1, 3, 4},
      {"0.6 by 0.2 on a boundary", {0.6}, 0, 0.2, 3, 4},
      {"0.9 by 0.3 on a boundary", {0.9}, 0, 0.3, 3, 4},
      {"negative start: 0 from -0.3 by 0.1", {0}, -0.3, 0.1, 3, 4},
      {"negative start: -0.9 from -1.5 by 0.2", {-0.9}, -1.5, 0.2, 3, 4},
      {"8.0 on the upper boundary of the last class starts the next", {8.0}, 4, 0.5, 8, 9},
      {"on the last boundary the chart holds", {9.5}, 0, 0.1, 95, 96},
      {"largest class the chart holds", {955}, 0, 10, 95, 96},
      {"-1E-17 from -1 by 1 stays in class 0 (1 in doubles)", {-1e-17}, -1, 1, 0, 2},
      {"100 by a width shown as 1.04166666666667 is in class 95 (96 in doubles)",
       {100},
       0,
       1.0416666666666667,
       95,
       96},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    PutSeries(store, 0, u"A", c.values);
    const auto r = Count(store, c.start, c.width);
    EXPECT_FALSE(r.errors.any());
    EXPECT_EQ(r.a.table[0][c.cls], static_cast<double>(c.values.size()));
    EXPECT_EQ(r.a.classCount, c.classCount);
  }
}

// A width typed with more digits than the boxes show counts as the width shown: 0 and 100 by
// 1.04166666666667 make 96 classes with 100 in the last, where the typed double's quotient is 96.
TEST(CountFrequencies, ATypedWidthCountsAsItsShownForm) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {0, 100});
  Analysis a;
  // The Analysis keeps the double as typed, as the next check proves; rounding to the shown form
  // is left to the counting. By the typed width 100 would be in class 96, which is one too many
  // and an error in the width box.
  ASSERT_FALSE(ReadClassBoxes(u"0", u"1.0416666666666667", a).any());
  ASSERT_EQ((100 - a.classStart) / a.classWidth, 96) << "the double quotient rounds up";
  const BoxErrors errors = CountFrequencies(store, a);
  EXPECT_FALSE(errors.any()) << Utf16ToUtf8(errors.width);
  EXPECT_EQ(a.classCount, 96);
  EXPECT_EQ(a.table[0][0], 1);
  EXPECT_EQ(a.table[0][95], 1);
}

TEST(CountFrequencies, ReportsValuesOutsideTheClasses) {
  // A value too small is reported in the start box, one too large in the width box. Values are
  // counted in their order: {5, 960} keeps the 5 in class 0 and stops at class 96, while {-1, 5,
  // 6} stops before anything is counted.
  const struct {
    const char* name;
    std::initializer_list<double> values;
    std::u16string_view error1, error2;
    double countedInClass0;
  } cases[] = {
      {"below the start", {-1, 5, 6}, u"エラー", u"", 0},
      {"class 96, beyond the chart", {5, 960}, u"", u"エラー", 1},
      {"class 99", {5, 990}, u"", u"エラー", 1},
      {"on the boundary of class 96 (95.99999999999999 in doubles)", {5, 960}, u"", u"エラー", 1},
      {"infinitely large", {5, kInf}, u"", u"エラー", 1},
      {"infinitely small", {-kInf, 5}, u"エラー", u"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    PutSeries(store, 1, u"A", c.values);
    const auto r = Count(store, 0, 10);
    EXPECT_EQ(r.errors.start, c.error1);
    EXPECT_EQ(r.errors.width, c.error2);
    EXPECT_EQ(r.a.table[1][0], c.countedInClass0) << "the series stops at its first bad value";
  }
}

TEST(CountFrequencies, AStartThatIsNoNumberIsAnErrorInTheStartBox) {
  const struct {
    const char* name;
    double start;
    std::initializer_list<double> values;
  } cases[] = {
      {"plus infinity", kInf, {1, 2}},
      {"minus infinity", -kInf, {1, 2}},
      {"not a number", std::nan(""), {1, 2}},
      {"even with no values to count", kInf, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    PutSeries(store, 0, u"A", c.values);
    // The start is refused even for a series without values, so the check cannot depend on meeting
    // one.
    const auto r = Count(store, c.start, 10);
    EXPECT_EQ(r.errors.start, kInputErrorWord);
    EXPECT_EQ(r.errors.width, u"");
    EXPECT_EQ(r.a.table[0][0], 0);
  }
}

TEST(CountFrequencies, StartsFromAnEmptyTable) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {1, 2});
  Analysis a;
  for (auto& row : a.table) row.fill(7);
  a.classStart = 0;
  a.classWidth = 10;
  CountFrequencies(store, a);
  EXPECT_EQ(a.table[0][0], 2) << "counts of an earlier draw never add up with the new ones";
  EXPECT_EQ(a.table[0][1], 0);
  EXPECT_EQ(a.table[11][99], 0);
}

// The one-decimal values 4.0, 4.1, ..., 7.9 as a workbook gives them.
SeriesStore OneDecimalSeries() {
  SeriesStore store;
  PutSeries(store, 0, u"A", {});
  // Dividing a whole number by 10 gives the double nearest to the decimal, the same that reading
  // the text 4.1 gives; adding 0.1 again and again would drift away from it.
  for (int i = 1; i <= 40; ++i) store.values[0][i] = (39 + i) / 10.0;
  store.counts[0] = 40;
  return store;
}

TEST(CountFrequencies, OneDecimalValuesFallIntoTheClassesTheirLabelsShow) {
  const struct {
    const char* name;
    double width;
    int perClass, classes;
  } cases[] = {
      {"width 0.1: one value in each class", 0.1, 1, 40},
      {"width 0.2: two values in each class", 0.2, 2, 20},
      {"width 0.5: five values in each class", 0.5, 5, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = Count(OneDecimalSeries(), 4, c.width);
    EXPECT_FALSE(r.errors.any());
    // With width 0.2, the values 4.0 and 4.1 are in class 0 and 7.8 and 7.9 in class 19; a single
    // value put on the wrong side of its boundary would show in two classes.
    for (int k = 0; k < c.classes; ++k) EXPECT_EQ(r.a.table[0][k], c.perClass) << "class " << k;
    EXPECT_EQ(r.a.table[0][c.classes], 0);
    EXPECT_EQ(r.a.classCount, c.classes) << "largest class index classes - 1";
  }
}

TEST(CountFrequencies, ErrorsOfDifferentSeriesAddUp) {
  // The first error must not end the whole count: series 2 fails at once on -3, series 5 on 5000,
  // which would be class 500, and both boxes report.
  SeriesStore store;
  PutSeries(store, 2, u"low", {-3, 4});
  PutSeries(store, 4, u"fine", {1, 2, 3});
  PutSeries(store, 5, u"high", {4, 5000});
  const auto r = Count(store, 0, 10);
  EXPECT_EQ(r.errors.start, kInputErrorWord);
  EXPECT_EQ(r.errors.width, kInputErrorWord);
  EXPECT_EQ(r.a.table[4][0], 3) << "the other series are still counted";
  EXPECT_EQ(r.a.table[5][0], 1);
  EXPECT_EQ(r.a.table[2][0], 0);
}

TEST(CountFrequencies, AHugeQuotientNeverBecomesAnInteger) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {1e308});
  // The difference 2e308 is already beyond the doubles, and converting such a quotient to an
  // integer would be undefined behaviour. The class count stays at its least value, 2.
  const auto r = Count(store, -1e308, 1e-300);
  EXPECT_EQ(r.errors.width, kInputErrorWord);
  EXPECT_EQ(r.a.classCount, 2);
}

TEST(ZeroFrequencyTable, ClearsClassesBelow100) {
  FrequencyTable table;
  for (auto& row : table) row.fill(7);
  ZeroFrequencyTable(table);
  for (const auto& row : table) {
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[99], 0);
    EXPECT_EQ(row[100], 7);
  }
}

TEST(ConvertToRelative, WholePercentagesFloorOfExactHundredths) {
  SeriesStore store;
  PutSeries(store, 0, u"thirds", {1, 15, 25});
  PutSeries(store, 1, u"one class", {1, 2});
  PutSeries(store, 2, u"hundred", {});
  store.counts[2] = 100;  // only the count matters here
  PutSeries(store, 3, u"no values", {});
  Analysis a;
  a.classCount = 3;
  a.table[0][0] = 1, a.table[0][1] = 1, a.table[0][2] = 1;
  a.table[1][0] = 2;
  a.table[2][0] = 29, a.table[2][1] = 71;
  a.table[3][0] = 0;
  a.table[4][0] = 5;  // absent series
  a.table[0][4] = 9;  // above the class count
  // The table is changed in place, but only in the rows of present series and below classCount, so
  // the 5 of series 4 and the 9 in class 4 must survive.
  ConvertToRelative(store, a);
  EXPECT_EQ(a.table[0][0], 33);
  EXPECT_EQ(a.table[0][2], 33);
  EXPECT_EQ(a.table[1][0], 100);
  EXPECT_EQ(a.table[2][0], 29) << "29 / 100 * 100 would be 28.999999999999996 in doubles";
  EXPECT_EQ(a.table[2][1], 71);
  EXPECT_EQ(a.table[3][0], 0) << "no division by zero";
  EXPECT_FALSE(std::isnan(a.table[3][1]));
  EXPECT_EQ(a.table[4][0], 5);
  EXPECT_EQ(a.table[0][4], 9);
}

TEST(ConvertToRelative, TruncatesExactPercentages) {
  // percent is the floor of 100 * count / n: 499 of 500 is 99.8 and gives 99, so 100 appears only
  // when all values are in the class. In doubles 57 / 100 * 100 is 56.99999999999999 and would
  // give 56.
  const struct {
    const char* name;
    int count, n, percent;
  } cases[] = {
      {"29 of 100", 29, 100, 29}, {"1 of 3", 1, 3, 33},
      {"2 of 3", 2, 3, 66},       {"all", 7, 7, 100},
      {"none", 0, 9, 0},          {"57 of 100", 57, 100, 57},
      {"1 of 500", 1, 500, 0},    {"499 of 500", 499, 500, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    PutSeries(store, 0, u"A", {});
    store.counts[0] = c.n;
    Analysis a;
    a.classCount = 2;
    a.table[0][1] = c.count;
    ConvertToRelative(store, a);
    EXPECT_EQ(a.table[0][1], c.percent);
  }
}

}  // namespace
}  // namespace dosu
