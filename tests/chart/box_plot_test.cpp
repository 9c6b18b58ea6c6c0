/*
 * Checks the box plot from its numbers up to its drawing: FiveNumbersOf summarises one series,
 * ValueScaleFor picks a round axis, and DrawBoxPlots places boxes, whiskers, medians and names on
 * a Figure. The first two are tested with tables of cases. The drawing tests share the two series
 * of TwoClasses and find shapes again through the series index each rectangle or line carries.
 * Expected positions are worked out by hand in twips from the axis and slot sizes.
 */
#include "chart/box_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart/palette.h"
#include "chart_fixture.h"

namespace dosu {
namespace {

using testing::StoreWith;

// Values go into slots 1 to n, so slot 0 is left alone, and the count must be set along with them.
// An empty list gives a series that has a name but no values.
void SetValues(SeriesStore& store, int s, const std::vector<double>& values) {
  store.names[static_cast<std::size_t>(s)] = Value(u"系列");
  store.counts[static_cast<std::size_t>(s)] = static_cast<int>(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) store.values[s][i + 1] = values[i];
}

// An empty optional is itself an expectation: the number must be absent. A single value, for
// example, has a median but no quartiles.
struct FiveCase {
  const char* name;
  std::vector<double> values;  // in the order of the sheet, not sorted
  std::optional<double> minimum, q1, median, q3, maximum, mean;
};

class FiveNumbersTest : public ::testing::TestWithParam<FiveCase> {};

// The quartiles are the medians of the lower and upper half, and the middle value of an odd count
// belongs to neither. For 1, 3, 5, 7, 9 the halves are 1, 3 and 7, 9, so the quartiles are 2 and
// 8.
TEST_P(FiveNumbersTest, AreTheTextbooksMediansOfHalves) {
  const FiveCase& c = GetParam();
  SeriesStore store;
  SetValues(store, 3, c.values);
  const FiveNumbers f = FiveNumbersOf(store, 3);
  EXPECT_EQ(f.series, 3);
  EXPECT_EQ(f.count, static_cast<int>(c.values.size()));
  // Comparing the optionals themselves checks presence and exact value at once. The mean alone
  // gets a tolerance, since a division such as 41 / 7 has no exact result.
  EXPECT_EQ(f.minimum, c.minimum);
  EXPECT_EQ(f.firstQuartile, c.q1);
  EXPECT_EQ(f.median, c.median);
  EXPECT_EQ(f.thirdQuartile, c.q3);
  EXPECT_EQ(f.maximum, c.maximum);
  ASSERT_EQ(f.mean.has_value(), c.mean.has_value());
  if (c.mean) {
    EXPECT_DOUBLE_EQ(*f.mean, *c.mean);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FiveNumbersTest,
    ::testing::Values(FiveCase{"none", {}, {}, {}, {}, {}, {}, {}},
                      FiveCase{"one value: no halves", {7}, 7, {}, 7, {}, 7, 7},
                      FiveCase{"two", {8, 3}, 3, 3, 5.5, 8, 8, 5.5},
                      FiveCase{"three: the middle left out", {9, 1, 2}, 1, 1, 2, 9, 9, 4},
                      FiveCase{"four", {4, 3, 2, 1}, 1, 1.5, 2.5, 3.5, 4, 2.5},
                      FiveCase{"five", {9, 7, 5, 3, 1}, 1, 2, 5, 8, 9, 5},
                      FiveCase{"seven, odd", {10, 4, 2, 9, 5, 7, 4}, 2, 4, 5, 9, 10, 41.0 / 7},
                      FiveCase{"ties", {4, 4, 4, 4}, 4, 4, 4, 4, 4, 4},
                      FiveCase{"negative, even", {0, -3, 6, -7, 4, -2}, -7, -3, -1, 4, 6, -2.0 / 6},
                      // Midpoints are taken on the decimals shown: (0.1 + 0.2) / 2 is 0.15.
                      FiveCase{"decimals", {0.1, 0.2}, 0.1, 0.1, 0.15, 0.2, 0.2, 0.15}),
    [](const auto& info) {
      // Test names in GoogleTest may hold just letters, digits and underscores, so "one value: no
      // halves" becomes one_value__no_halves. The names must still differ after this replacement.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// The expected ends are multiples of the step that enclose both values: 150.5 to 172.3 widens to
// 150 to 175 in steps of 5. Equal values still need an axis of some length, so 4 and 4 become 3 to
// 5.
struct ScaleCase {
  double lo, hi;
  ValueScale expected;
};

class ValueScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ValueScaleTest, CoversTheValuesInRoundSteps) {
  const ScaleCase& c = GetParam();
  const ValueScale scale = ValueScaleFor(c.lo, c.hi);
  EXPECT_DOUBLE_EQ(scale.low, c.expected.low);
  EXPECT_DOUBLE_EQ(scale.high, c.expected.high);
  EXPECT_DOUBLE_EQ(scale.step, c.expected.step);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueScaleTest,
    ::testing::Values(ScaleCase{0, 100, {0, 100, 10}}, ScaleCase{3, 97, {0, 100, 10}},
                      ScaleCase{-7, 6, {-8, 6, 2}}, ScaleCase{150.5, 172.3, {150, 175, 5}},
                      ScaleCase{0.12, 0.47, {0.1, 0.5, 0.05}}, ScaleCase{4, 4, {3, 5, 1}},
                      ScaleCase{0, 0, {-1, 1, 1}}, ScaleCase{250, 250, {200, 300, 100}}));

// A holds 10 .. 50 (quartiles 15 and 45, median 30, mean 30), B 0 and 100: one axis 0 .. 100.
SeriesStore TwoClasses() {
  SeriesStore store;
  SetValues(store, 0, {10, 20, 30, 40, 50});
  SetValues(store, 1, {0, 100});
  store.names[0] = Value(u"A組");
  store.names[1] = Value(u"B組");
  return store;
}

std::vector<FigureRect> BoxesOf(const Figure& figure, int s) {
  std::vector<FigureRect> out;
  for (const FigureRect& r : figure.rects) {
    if (r.series == s) out.push_back(r);
  }
  return out;
}

// Lines have no field saying which part of the plot they are, so the median is recognised by its
// width. Among equally wide lines the first wins, and a series without lines gives an empty
// result.
std::optional<FigureLine> WidestLineOf(const Figure& figure, int s) {
  std::optional<FigureLine> best;
  for (const FigureLine& l : figure.lines) {
    if (l.series == s && (!best || l.widthPx > best->widthPx)) best = l;
  }
  return best;
}

TEST(BoxPlots, LyingBoxesShareOneAxis) {
  const Figure figure = DrawBoxPlots(TwoClasses());
  // 0 .. 100 on 2600 .. 15000 is 124 twips a point. Two slots of 1400 (a fifth of 400 .. 7400),
  // centred: A at 3200, B at 4600; a box is 0.6 of its slot high.
  const std::vector<FigureRect> a = BoxesOf(figure, 0);
  ASSERT_EQ(a.size(), 1u);
  // The left edge is the first quartile: 2600 + 124 * 15 = 4460. The width covers the 30 points
  // between the quartiles, 3720 twips.
  EXPECT_DOUBLE_EQ(a[0].x, 2600 + 124 * 15);
  EXPECT_DOUBLE_EQ(a[0].width, 124 * 30);
  EXPECT_DOUBLE_EQ(a[0].y, 3200 - 420);
  EXPECT_DOUBLE_EQ(a[0].height, 840);
  EXPECT_EQ(a[0].colour, SeriesColour(0));
  const std::vector<FigureRect> b = BoxesOf(figure, 1);
  ASSERT_EQ(b.size(), 1u);
  // With two values the quartiles are the values themselves, so this box fills the whole axis,
  // 12400 twips.
  EXPECT_DOUBLE_EQ(b[0].x, 2600);
  EXPECT_DOUBLE_EQ(b[0].width, 12400);
  EXPECT_DOUBLE_EQ(b[0].y, 4600 - 420);
  EXPECT_EQ(b[0].colour, SeriesColour(1));
  // The median is the widest line: across the box at 30.
  const std::optional<FigureLine> median = WidestLineOf(figure, 0);
  ASSERT_TRUE(median);
  EXPECT_DOUBLE_EQ(median->x1, 2600 + 124 * 30);
  EXPECT_DOUBLE_EQ(median->x2, 2600 + 124 * 30);
  EXPECT_DOUBLE_EQ(median->y1, 2780);
  EXPECT_DOUBLE_EQ(median->y2, 3620);
  // The whiskers reach the smallest and the largest value.
  double left = 1e9, right = -1e9;
  // Takes the extremes over all of A's lines and both their ends, so neither the drawing order nor
  // the direction of a whisker matters.
  for (const FigureLine& l : figure.lines) {
    if (l.series != 0) continue;
    left = std::min({left, l.x1, l.x2});
    right = std::max({right, l.x1, l.x2});
  }
  EXPECT_DOUBLE_EQ(left, 2600 + 124 * 10);
  EXPECT_DOUBLE_EQ(right, 2600 + 124 * 50);
}

TEST(BoxPlots, StandingBoxesSwapTheAxes) {
  const Figure figure = DrawBoxPlots(TwoClasses(), {.isVertical = true});
  // 0 .. 100 on 7500 .. 500 is 70 twips a point upwards; slots of 2700 (a fifth of
  // 1800 .. 15300), centred: A at 7200.
  const std::vector<FigureRect> a = BoxesOf(figure, 0);
  ASSERT_EQ(a.size(), 1u);
  // A slot of 2700 gives a box 0.6 * 2700 = 1620 wide, half of it on either side of the centre
  // 7200.
  EXPECT_DOUBLE_EQ(a[0].x, 7200 - 810);
  EXPECT_DOUBLE_EQ(a[0].width, 1620);
  // Since y grows downwards, the top edge is the third quartile: 7500 - 70 * 45 = 4350. The first
  // quartile lies 2100 twips below it, at 6450.
  EXPECT_DOUBLE_EQ(a[0].y, 7500 - 70 * 45);
  EXPECT_DOUBLE_EQ(a[0].height, 70 * 30);
  const auto name = std::find_if(figure.texts.begin(), figure.texts.end(),
                                 [](const FigureText& t) { return t.text == u"A組"; });
  ASSERT_NE(name, figure.texts.end());
  EXPECT_DOUBLE_EQ(name->x, 7200);
  EXPECT_EQ(name->anchor, TextAnchor::Centre);
}

TEST(BoxPlots, TheMeanIsACrossOnlyWhenAskedFor) {
  const SeriesStore store = TwoClasses();
  const Figure without = DrawBoxPlots(store);
  const Figure with = DrawBoxPlots(store, {.showsMean = true});
  // Two series add four lines, two strokes to a cross.
  ASSERT_EQ(with.lines.size(), without.lines.size() + 4);  // a cross for each series
  // A's cross is centred on its mean 30 at the middle of its slot.
  bool found = false;
  for (std::size_t k = 0; k + 1 < with.lines.size(); ++k) {
    const FigureLine& l = with.lines[k];
    // The strokes carry kNoSeries instead of their series' index, so they are found by their
    // midpoint, x = 2600 + 3720 = 6320 and y = 3200.
    if (l.series == kNoSeries && (l.x1 + l.x2) / 2 == 2600 + 124 * 30 &&
        (l.y1 + l.y2) / 2 == 3200) {
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST(BoxPlots, ASingleValueIsAMedianMarkAndASeriesWithoutValuesSaysSo) {
  SeriesStore store;
  SetValues(store, 0, {5});
  // Named but empty, this series must still show its name, together with データなし in place of a box.
  SetValues(store, 2, {});
  store.names[2] = Value(u"欠");
  const Figure figure = DrawBoxPlots(store);
  // One value has no quartiles and therefore no box, but its median line is still drawn.
  EXPECT_TRUE(BoxesOf(figure, 0).empty());
  EXPECT_TRUE(WidestLineOf(figure, 0).has_value());
  EXPECT_TRUE(std::any_of(figure.texts.begin(), figure.texts.end(),
                          [](const FigureText& t) { return t.text == u"データなし"; }));
  EXPECT_TRUE(std::any_of(figure.texts.begin(), figure.texts.end(),
                          [](const FigureText& t) { return t.text == u"欠"; }));
}

TEST(BoxPlots, NoSeriesDrawNothing) { EXPECT_TRUE(DrawBoxPlots(SeriesStore{}).isEmpty()); }

}  // namespace
}  // namespace dosu
