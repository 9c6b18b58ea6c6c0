/*
 * Checks the statistics of a single series, both as numbers and as the labelled rows shown to the
 * reader: mean, median, modes, quartiles, range and the rounding of their texts. The draws pass
 * through the fixture's count and then a class table, because the modal class needs the counts
 * while the other values come from the data. Rows are often addressed by index, so the fixed row
 * order proved by the first test is what the later ones stand on. The numbers are compared
 * exactly, with no tolerance.
 */
#include "core/representative_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/utf.h"
#include "tests/core/report_fixture.h"

namespace dosu {
namespace {

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

// Leaves out the number of places, so the result uses the one proposed from the data. The count's
// error words are not looked at here.
RepresentativeValues Compute(const Counted& c, int s = 0) {
  return ComputeRepresentativeValues(c.store, BuildClassTable(c.store, c.a, s));
}

// Takes only the label and the short text; the full text of a row has its own checks below.
std::vector<std::pair<std::string, std::string>> Rows(const RepresentativeValues& r) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& row : r.rows) rows.emplace_back(U8(row.label), U8(row.text));
  return rows;
}

// Holds the order of all eleven rows. The other tests read the mean at 4, the modal class at 6,
// the modal value at 7, the first quartile at 8 and the interquartile range at 10, so a row
// inserted here shifts them too.
TEST(RepresentativeValues, TextbookHeightsComputedByHand) {
  const RepresentativeValues r = Compute(OneSeries(kHeights, 140, 5));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"データの個数", "20"},
      {"最小値", "141"},
      {"最大値", "174"},
      {"範囲", "33"},
      {"平均値", "156.4"},            // 3128 / 20
      {"中央値", "156.5"},            // the 10th and 11th values, 156 and 157
      {"最頻値（階級値）", "157.5"},  // 155以上 160未満 holds 5
      {"最頻値（データの値）", "150、158（各2個）"},
      {"第1四分位数", "150"},    // the 5th and 6th values, 150 and 150
      {"第3四分位数", "162.5"},  // the 15th and 16th values, 162 and 163
      {"四分位範囲", "12.5"},
  };
  EXPECT_EQ(Rows(r), expected);
  EXPECT_EQ(U8(r.seriesName), "A組");
  EXPECT_TRUE(r.note.empty());
  EXPECT_EQ(r.modalClassMarks, std::vector<double>{157.5});
  EXPECT_EQ(r.modalValues, (std::vector<double>{150, 158}));
  EXPECT_EQ(r.modalValueOccurrences, 2);
}

TEST(RepresentativeValues, QuartilesOfTheLowerAndUpperHalves) {
  // The draws {8, 3} and {9, 1, 4} are out of order and the test does not sort them, so the values
  // must be in order before a middle is picked. For n = 9 the 5 is left out: 1 to 4 give 2.5 and 6
  // to 9 give 7.5. The decimal case needs care, since 0.6 + 0.7 in doubles is 1.2999999999999998
  // and half of that is not the double 0.65.
  const struct {
    const char* name;
    std::initializer_list<double> values;
    double median;
    std::optional<double> q1, q3, iqr;
  } cases[] = {
      {"n = 1: no halves", {5}, 5, std::nullopt, std::nullopt, std::nullopt},
      {"n = 2", {8, 3}, 5.5, 3, 8, 5},
      {"n = 3: the middle value left out", {9, 1, 4}, 4, 1, 9, 8},
      {"n = 6", {1, 2, 3, 4, 5, 6}, 3.5, 2, 5, 3},
      {"n = 7: halves of three", {1, 2, 3, 4, 5, 6, 7}, 4, 2, 6, 4},
      {"n = 9: halves of four", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, 2.5, 7.5, 5},
      {"n = 8, one decimal, exact midpoints",
       {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8},
       0.45,
       0.25,
       0.65,
       0.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RepresentativeValues r = Compute(OneSeries(c.values, 0, 1));
    EXPECT_EQ(r.count, static_cast<int>(c.values.size()));
    // The result is optional and compares unequal to a number when it is empty, so a missing
    // median fails here without being dereferenced.
    EXPECT_EQ(r.median, c.median);
    EXPECT_EQ(r.firstQuartile, c.q1);
    EXPECT_EQ(r.thirdQuartile, c.q3);
    EXPECT_EQ(r.interquartileRange, c.iqr);
  }
  // A single value has a median but no halves: the rows stay in place with a dash, and the note
  // gives the reason.
  const RepresentativeValues one = Compute(OneSeries({5}, 0, 1));
  EXPECT_EQ(U8(one.rows[8].text), "－");
  EXPECT_EQ(U8(one.rows[10].text), "－");
  EXPECT_EQ(U8(one.note), "データが1個のため、四分位数は求められません。");
}

TEST(RepresentativeValues, ModesAndTheirTies) {
  // The modal class depends on start and width, the modal value on the data alone, so the two can
  // tie separately: {1, 2, 15, 16} has two classes of two but no repeated value. With seven tied
  // values five are listed and the other two are only counted.
  const struct {
    const char* name;
    std::initializer_list<double> values;
    double start, width;
    std::string classMarks, dataValues;
  } cases[] = {
      {"one modal class and value", {1, 2, 2, 15}, 0, 10, "5", "2（2個）"},
      {"two classes tie", {1, 2, 15, 16}, 0, 10, "5、15", "なし（同じ値がありません）"},
      {"values tie", {1, 1, 3, 3, 15}, 0, 10, "5", "1、3（各2個）"},
      {"the most frequent wins over a pair", {1, 1, 3, 3, 3}, 0, 10, "5", "3（3個）"},
      {"many ties are cut short",
       {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7},
       0,
       10,
       "5",
       "1、2、3、4、5ほか2個（各2個）"},
      {"marks with even places", {4.2, 4.6}, 4, 0.5, "4.25、4.75", "なし（同じ値がありません）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RepresentativeValues r = Compute(OneSeries(c.values, c.start, c.width));
    EXPECT_EQ(U8(r.rows[6].text), c.classMarks);
    EXPECT_EQ(U8(r.rows[7].text), c.dataValues);
  }
}

TEST(RepresentativeValues, MeanShowsAtTheProposedPlacesAndInFull) {
  // The sum 10 over 3 values is 3.333…, cut to one place in the text and kept to 15 digits in the
  // full text.
  const RepresentativeValues thirds = Compute(OneSeries({1, 3, 6}, 0, 1));
  EXPECT_EQ(thirds.decimals, 1) << "whole numbers: one place";
  EXPECT_EQ(U8(thirds.rows[4].text), "3.3");
  EXPECT_EQ(U8(thirds.rows[4].fullText), "3.33333333333333");
  EXPECT_TRUE(thirds.isRounded);
  // 0.1 + 0.2 is 0.30000000000000004 in doubles, yet the mean must pass as 0.15 and not be
  // reported as rounded.
  const RepresentativeValues tenths = Compute(OneSeries({0.1, 0.2}, 0, 0.1));
  EXPECT_EQ(tenths.decimals, 2);
  EXPECT_EQ(U8(tenths.rows[4].text), "0.15");
  EXPECT_FALSE(tenths.isRounded);
  const RepresentativeValues r = Compute(OneSeries({141.2, 158.3}, 140, 5));
  EXPECT_EQ(r.range, 17.1) << "exact in decimals, not 17.100000000000023";
  EXPECT_EQ(r.median, 149.75);
}

TEST(RepresentativeValues, ASeriesWithoutValuesSaysSo) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {1});
  // Slot 1 is skipped, so the empty series is reached by its slot number and not by its position
  // among the filled ones.
  PutSeries(store, 2, u"空", {});
  const RepresentativeValues r = Compute(CountedDraw(store, 0, 1), 2);
  EXPECT_EQ(r.count, 0);
  EXPECT_FALSE(r.mean);
  EXPECT_FALSE(r.median);
  EXPECT_TRUE(r.modalClassMarks.empty());
  EXPECT_EQ(U8(r.note), "データがありません。");
  // The row count does not shrink for an empty series, so the row indices keep their meaning. Only
  // the count has a number to show; the rest are dashes.
  ASSERT_EQ(r.rows.size(), 11u);
  EXPECT_EQ(U8(r.rows[0].text), "0");
  for (std::size_t i = 1; i < r.rows.size(); ++i) EXPECT_EQ(U8(r.rows[i].text), "－") << i;
}

TEST(RepresentativeValues, RoundsHalfUpToTheChosenPlacesOnTheShownForm) {
  // Rounding applies only when the shown form has more places than chosen. Then exactly that many
  // are kept, as in 3.0 and 0.000; otherwise nothing is padded, as in 12.
  const struct {
    double x;
    int decimals;
    const char* shown;
  } cases[] = {
      {18.6322580645161, 1, "18.6"},  // a long mean
      {18.65, 1, "18.7"},             // half up, on the shown form 18.65 (the double is below)
      {2.96, 1, "3.0"},               // carried into the units, the place kept
      {12.5, 2, "12.5"},              // fewer places than chosen: as it is
      {12, 1, "12"},
      {-2.45, 1, "-2.5"},  // half away from zero
      {-0.04, 1, "0.0"},   // no minus sign before zero
      {0.0004, 3, "0.000"},
      {0.0005, 3, "0.001"},
      {1234.5678, 0, "1235"},
      {99.95, 1, "100.0"},
      {1e-300, 3, "0.000"},
      {1e20, 2, "1E+20"},  // no places to round
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U8(RoundedValueText(c.x, c.decimals)), c.shown) << c.x << " to " << c.decimals;
  }
}

TEST(RepresentativeValues, ProposesOneMorePlaceThanTheDataShowAtMostThree) {
  // The series' longest fraction decides: 5.15 has two places, so three are proposed, while 0.125
  // would lead to four and is held at three.
  const struct {
    const char* name;
    std::initializer_list<double> values;
    int proposed;
  } cases[] = {
      {"whole", {12, 33, 15}, 1},     {"tenths", {4.3, 5.1}, 2}, {"hundredths", {4.3, 5.15}, 3},
      {"thousandths", {0.125, 1}, 3}, {"capped", {0.0001}, 3},   {"empty", {}, 1},
  };
  for (const auto& c : cases) {
    SeriesStore store;
    PutSeries(store, 0, u"A", c.values);
    EXPECT_EQ(DefaultValueDecimals(store), c.proposed) << c.name;
  }
  // Every series of the sheet counts: side by side they round alike.
  SeriesStore store;
  PutSeries(store, 0, u"A", {1, 2});
  PutSeries(store, 1, u"B", {1.25});
  EXPECT_EQ(DefaultValueDecimals(store), 3);
}

TEST(RepresentativeValues, AChosenNumberOfPlacesWinsOverTheProposal) {
  const Counted c = OneSeries({1, 3, 6}, 0, 1);
  const SeriesStore& store = c.store;
  // One table serves all three calls, since the number of places affects only the result built
  // from it. A request beyond the limit, here 7, is lowered to the limit rather than refused.
  const ClassTable table = BuildClassTable(store, c.a, 0);
  EXPECT_EQ(U8(ComputeRepresentativeValues(store, table, 3).rows[4].text), "3.333");
  EXPECT_EQ(U8(ComputeRepresentativeValues(store, table, 0).rows[4].text), "3");
  EXPECT_EQ(ComputeRepresentativeValues(store, table, 7).decimals, kMaxValueDecimals);
}

// Extreme numbers never show as NaN and never crash, whatever the store holds.
TEST(RepresentativeValues, ExtremeValuesShowNoNaN) {
  // Added directly, two of these overflow to infinity, and infinity minus infinity is NaN. NaN
  // also compares false with everything, which breaks the ordering a sort relies on.
  constexpr double kMax = std::numeric_limits<double>::max();
  const struct {
    const char* name;
    std::initializer_list<double> values;
  } cases[] = {
      {"largest doubles", {kMax, kMax}},
      {"both ends", {-kMax, kMax, 0}},
      {"infinities",
       {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}},
      {"NaN",
       {std::numeric_limits<double>::quiet_NaN(), 1, std::numeric_limits<double>::quiet_NaN()}},
      {"denormals", {5e-324, 5e-324, 1e-310}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RepresentativeValues r = Compute(OneSeries(c.values, 0, 1));
    for (const auto& row : r.rows) EXPECT_EQ(U8(row.text).find("NaN"), std::string::npos);
  }
  EXPECT_EQ(Compute(OneSeries({kMax, kMax}, 0, 1)).mean, kMax) << "no overflow in the sum";
  EXPECT_EQ(Compute(OneSeries({-kMax, kMax}, 0, 1)).median, 0);
}

}  // namespace
}  // namespace dosu
