/*
 * Compares frequency tables with ones worked out by hand, down to the text of each cell. The
 * fixture first counts a series into a store and an analysis, and BuildClassTable then turns those
 * two into rows, so both must come from the same draw. Expected tables begin with the empty class
 * below the start and end with at least one empty class above the data. The rounding and padding
 * helpers behind the texts are then tested on their own.
 */
#include "core/class_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utf.h"
#include "tests/core/report_fixture.h"

namespace dosu {
namespace {

// Lets the UTF-16 results be compared with narrow literals and read in a failure message.
std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

// The fields follow the column order of the printed table, so an expected row reads like a line of
// it. The class index is left out because ExpectRows derives it from the position.
struct ExpectedRow {
  std::u16string classText, markText;
  int count;
  std::u16string relative;
  int cumulative;
  std::u16string cumulativeRelative;
};

void ExpectRows(const ClassTable& table, const std::vector<ExpectedRow>& expected) {
  // A failed ASSERT leaves only this helper, which is enough to keep the loop from reading past
  // the shorter list; the calling test carries on.
  ASSERT_EQ(table.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i) + ": " + U8(expected[i].classText));
    const ClassRow& row = table.rows[i];
    // Row 0 is the class below the start, so indices run from -1.
    EXPECT_EQ(row.classIndex, static_cast<int>(i) - 1);
    EXPECT_EQ(U8(row.classText), U8(expected[i].classText));
    EXPECT_EQ(U8(row.markText), U8(expected[i].markText));
    EXPECT_EQ(row.count, expected[i].count);
    EXPECT_EQ(U8(row.relativeText), U8(expected[i].relative));
    EXPECT_EQ(row.cumulativeCount, expected[i].cumulative);
    EXPECT_EQ(U8(row.cumulativeRelativeText), U8(expected[i].cumulativeRelative));
  }
}

// With 20 values each one weighs 0.05, so no ratio here needs rounding: 13 of 20 is 0.65. Rounding
// has its own test.
TEST(ClassTable, TextbookHeightsCountedByHand) {
  const Counted c = OneSeries(kHeights, 140, 5);
  const ClassTable table = BuildClassTable(c.store, c.a, 0);
  EXPECT_EQ(U8(table.seriesName), "A組");
  ExpectRows(table, {
                        {u"135以上 140未満", u"137.5", 0, u"0.00", 0, u"0.00"},
                        {u"140以上 145未満", u"142.5", 2, u"0.10", 2, u"0.10"},
                        {u"145以上 150未満", u"147.5", 2, u"0.10", 4, u"0.20"},
                        {u"150以上 155未満", u"152.5", 4, u"0.20", 8, u"0.40"},
                        {u"155以上 160未満", u"157.5", 5, u"0.25", 13, u"0.65"},
                        {u"160以上 165未満", u"162.5", 3, u"0.15", 16, u"0.80"},
                        {u"165以上 170未満", u"167.5", 2, u"0.10", 18, u"0.90"},
                        {u"170以上 175未満", u"172.5", 2, u"0.10", 20, u"1.00"},
                        {u"175以上 180未満", u"177.5", 0, u"0.00", 20, u"1.00"},
                    });
  EXPECT_EQ(table.valueCount, 20);
  EXPECT_EQ(U8(table.totalRelativeText), "1.00");
  EXPECT_EQ(U8(table.roundingNote),
            "相対度数は小数第3位を四捨五入して小数第2位まで表し、累積相対度数は累積度数から求め"
            "ています。");
}

// Eighths round half up, and the cumulative column comes from the cumulative counts: adding
// the rounded column would give 0.26, 0.39 and 1.02.
TEST(ClassTable, RoundsHalfUpAndCumulatesCounts) {
  // One value in each of the first three classes and five in the fourth give 1/8 = 0.125, shown as
  // 0.13, and 5/8 = 0.625, shown as 0.63. The third cumulative cell is 3/8 = 0.375, shown as 0.38.
  const Counted c = OneSeries({5, 15, 25, 35, 35, 35, 35, 35}, 0, 10);
  ExpectRows(BuildClassTable(c.store, c.a, 0),
             {
                 {u"-10以上 0未満", u"-5", 0, u"0.00", 0, u"0.00"},
                 {u"0以上 10未満", u"5", 1, u"0.13", 1, u"0.13"},
                 {u"10以上 20未満", u"15", 1, u"0.13", 2, u"0.25"},
                 {u"20以上 30未満", u"25", 1, u"0.13", 3, u"0.38"},
                 {u"30以上 40未満", u"35", 5, u"0.63", 8, u"1.00"},
                 {u"40以上 50未満", u"45", 0, u"0.00", 8, u"1.00"},
             });
  // Eighths fit three places exactly, so here the rounded column does add up. The note must follow
  // the number of places: it now names the fourth place as the one rounded.
  const ClassTable three = BuildClassTable(c.store, c.a, 0, 3);
  ExpectRows(three, {
                        {u"-10以上 0未満", u"-5", 0, u"0.000", 0, u"0.000"},
                        {u"0以上 10未満", u"5", 1, u"0.125", 1, u"0.125"},
                        {u"10以上 20未満", u"15", 1, u"0.125", 2, u"0.250"},
                        {u"20以上 30未満", u"25", 1, u"0.125", 3, u"0.375"},
                        {u"30以上 40未満", u"35", 5, u"0.625", 8, u"1.000"},
                        {u"40以上 50未満", u"45", 0, u"0.000", 8, u"1.000"},
                    });
  EXPECT_EQ(U8(three.totalRelativeText), "1.000");
  EXPECT_EQ(U8(three.roundingNote),
            "相対度数は小数第4位を四捨五入して小数第3位まで表し、累積相対度数は累積度数から求め"
            "ています。");
}

TEST(ClassTable, BoundsAndMarksReadEvenly) {
  // Start -0.3, width 0.1: boundary 3 is exactly 0; 0.1 and 0 lie on boundaries.
  const Counted c = OneSeries({-0.25, 0, 0.1}, -0.3, 0.1);
  // Boundaries share one number of places, so zero reads 0.0 beside 0.1, while marks need two. The
  // value 0 belongs to the class it opens, not to the one ending at 0.0, and 0.1 likewise moves up
  // a class.
  ExpectRows(BuildClassTable(c.store, c.a, 0),
             {
                 {u"-0.4以上 -0.3未満", u"-0.35", 0, u"0.00", 0, u"0.00"},
                 {u"-0.3以上 -0.2未満", u"-0.25", 1, u"0.33", 1, u"0.33"},
                 {u"-0.2以上 -0.1未満", u"-0.15", 0, u"0.00", 1, u"0.33"},
                 {u"-0.1以上 0.0未満", u"-0.05", 0, u"0.00", 1, u"0.33"},
                 {u"0.0以上 0.1未満", u"0.05", 1, u"0.33", 2, u"0.67"},
                 {u"0.1以上 0.2未満", u"0.15", 1, u"0.33", 3, u"1.00"},
                 {u"0.2以上 0.3未満", u"0.25", 0, u"0.00", 3, u"1.00"},
             });
  // All values in class 0: the polygon passes through the empty classes 1 and 2.
  const Counted d = OneSeries({4.2, 4.4}, 4, 0.5);
  ExpectRows(BuildClassTable(d.store, d.a, 0),
             {
                 {u"3.5以上 4.0未満", u"3.75", 0, u"0.00", 0, u"0.00"},
                 {u"4.0以上 4.5未満", u"4.25", 2, u"1.00", 2, u"1.00"},
                 {u"4.5以上 5.0未満", u"4.75", 0, u"0.00", 2, u"1.00"},
                 {u"5.0以上 5.5未満", u"5.25", 0, u"0.00", 2, u"1.00"},
             });
}

TEST(ClassTable, ASeriesWithoutValuesSaysSo) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {1, 2});
  PutSeries(store, 4, u"空", {});
  // Only series 0 has values to count; series 4 is stored empty and is tabulated against the same
  // classes.
  const Counted c = CountedDraw(store, 0, 1);
  const ClassTable table = BuildClassTable(c.store, c.a, 4);
  EXPECT_EQ(table.series, 4);
  EXPECT_EQ(table.valueCount, 0);
  // The values 1 and 2 fall in classes 1 and 2, so the rows run from class -1 to the empty class
  // 3.
  ASSERT_EQ(table.rows.size(), 5u) << "the classes of the draw";
  for (const ClassRow& row : table.rows) {
    EXPECT_EQ(row.count, 0);
    // Zero out of zero has no ratio, so a dash stands there instead of 0.00, which would claim a
    // measured share. The counts are still true zeros.
    EXPECT_EQ(U8(row.relativeText), "－");
    EXPECT_EQ(U8(row.cumulativeRelativeText), "－");
  }
  EXPECT_EQ(U8(table.totalRelativeText), "－");
  EXPECT_EQ(U8(table.roundingNote), "データがないため、相対度数と累積相対度数は求められません。");
}

// A series index outside 0 to kSeriesCount - 1 yields no rows rather than a read outside the
// arrays. A damaged analysis still yields a table, with its class count limited and its impossible
// counts read as 0.
TEST(ClassTable, OutOfRangeInputGivesAnEmptyTable) {
  const Counted c = OneSeries({1}, 0, 1);
  EXPECT_TRUE(BuildClassTable(c.store, c.a, -1).rows.empty());
  EXPECT_TRUE(BuildClassTable(c.store, c.a, kSeriesCount).rows.empty());
  // Works on a copy so that the damage stays out of the counted analysis.
  Analysis odd = c.a;
  odd.classCount = 30000;
  odd.table[0][5] = -7;
  odd.table[0][6] = 1e300;
  const ClassTable table = BuildClassTable(c.store, odd, 0);
  // The extra row is the class below the start.
  EXPECT_EQ(table.rows.size(), static_cast<std::size_t>(kTableClasses + 1));
  // Table entry 5 is found in row 6, one further on because of that first row. A count of 1e300
  // cannot be converted to int without undefined behaviour, so it has to be caught before the
  // conversion.
  EXPECT_EQ(table.rows[6].count, 0);
  EXPECT_EQ(table.rows[7].count, 0);
}

// Integers decide ties exactly: 1/200 is 0.005 and goes up to 0.01, while 1/201 falls just short
// and gives 0.00. In doubles 0.29 x 100 is slightly under 29, so cutting it off would lose a
// hundredth. A zero denominator or a negative count gives the dash.
TEST(RoundedRatioText, HalfUpInIntegers) {
  const struct {
    int numerator, denominator, decimals;
    const char* text;
  } cases[] = {
      {29, 100, 2, "0.29"},  {1, 3, 2, "0.33"},   {2, 3, 2, "0.67"},   {1, 8, 2, "0.13"},
      {1, 8, 3, "0.125"},    {1, 16, 3, "0.063"}, {1, 200, 2, "0.01"}, {1, 201, 2, "0.00"},
      {100, 100, 2, "1.00"}, {0, 5, 2, "0.00"},   {3, 4, 1, "0.8"},    {500, 500, 3, "1.000"},
      {1, 0, 2, "－"},       {-1, 5, 2, "－"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
    EXPECT_EQ(U8(RoundedRatioText(c.numerator, c.denominator, c.decimals)), c.text);
  }
}

// Zeros are added but digits are never cut: 4.25 asked for one place stays 4.25. A number in
// exponent form is left alone, since zeros after it would change the exponent.
TEST(FixedPlacesText, PadsThePlainForm) {
  const struct {
    double x;
    int places;
    const char* text;
  } cases[] = {
      {4, 1, "4.0"}, {4.25, 1, "4.25"},  {0, 2, "0.00"},    {-0.3, 2, "-0.30"},
      {12, 0, "12"}, {1e20, 2, "1E+20"}, {0.5, 3, "0.500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(U8(FixedPlacesText(c.x, c.places)), c.text);
  }
  EXPECT_EQ(PlacesAfterPoint(4.25), 2);
  // Counts no places for 1e-20, so one tiny number cannot force twenty zeros on its neighbours.
  EXPECT_EQ(PlacesAfterPoint(1e-20), 0);
  EXPECT_EQ(PlacesAfterPoint(-7), 0);
}

}  // namespace
}  // namespace dosu
