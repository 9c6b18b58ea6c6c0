/*
 * Checks the cumulative relative frequencies of a series and the chart drawn from them.
 * CumulativePoints gives a running count and ratio at each class boundary, and DrawCumulativeChart
 * joins those points into a polygon with scales and a legend. The tests fill a SeriesStore and an
 * Analysis by hand, so counts and table rows have to be kept in agreement here. Boundary labels
 * are compared with what BoundaryLabels yields for the same ticks, which ties this chart to the
 * shared labelling rule.
 */
#include "chart/cumulative_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chart/geometry.h"
#include "chart/horizontal_scale.h"
#include "chart/palette.h"
#include "chart_fixture.h"
#include "core/number_text.h"

namespace dosu {
namespace {

using testing::CountedAnalysis;
using testing::StoreWith;

// Counts 0, 2, 0, 1, 0 in classes of 10 from 0: empty at both ends and in the middle.
struct Fixture {
  // Series 1 is left unnamed on purpose, so index 2 is the second series present. That shows
  // whether a place depends on the index or on the order of appearance.
  SeriesStore store = StoreWith({{0, Value(u"A")}, {2, Value(u"空")}});
  Analysis counted = CountedAnalysis(5, 0, 10);
  Fixture() {
    // Matches the sum of the table row below, 2 + 1 = 3, as counting real values would.
    store.counts[0] = 3;
    store.counts[2] = 0;
    counted.table[0] = {};
    counted.table[0][1] = 2;
    counted.table[0][3] = 1;
  }
};

TEST(CumulativePoints, RunFromZeroAtTheFirstBoundaryToOneAtTheLast) {
  const Fixture f;
  // Each entry is a boundary, the count below it and the ratio. Five classes have six boundaries,
  // and an empty class repeats the count before it: 2 of 3 holds at both 20 and 30.
  const std::vector<CumulativePoint> expected = {
      {0, 0, 0.0}, {10, 0, 0.0}, {20, 2, 2.0 / 3}, {30, 2, 2.0 / 3}, {40, 3, 1.0}, {50, 3, 1.0},
  };
  EXPECT_EQ(CumulativePoints(f.store, f.counted, 0), expected);
}

TEST(CumulativePoints, AStartAndWidthOfDecimalsGiveTheBoundariesAsShown) {
  SeriesStore store = StoreWith({{0, Value(u"A")}});
  store.counts[0] = 4;
  Analysis counted = CountedAnalysis(2, 0.1, 0.2);
  counted.table[0][0] = 1;
  counted.table[0][1] = 3;
  const std::vector<CumulativePoint> points = CumulativePoints(store, counted, 0);
  ASSERT_EQ(points.size(), 3u);
  // In binary doubles 0.1 + 0.2 is slightly more than 0.3, so this exact comparison passes only if
  // the boundary is brought back to its decimal value.
  EXPECT_EQ(points[1].boundary, 0.3);
  EXPECT_EQ(points[2].boundary, 0.5);
  EXPECT_EQ(points[1].ratio, 0.25);
  EXPECT_EQ(points[2].ratio, 1.0);
}

// Index 2 has a name but no values, while 12 and -1 are no series at all. Each gives an empty
// list, so there is no ratio with a zero divisor.
TEST(CumulativePoints, ASeriesWithoutValuesOrOutOfRangeHasNone) {
  const Fixture f;
  EXPECT_TRUE(CumulativePoints(f.store, f.counted, 2).empty());
  EXPECT_TRUE(CumulativePoints(f.store, f.counted, 12).empty());
  EXPECT_TRUE(CumulativePoints(f.store, f.counted, -1).empty());
}

// The legend sample carries the series index too; asking for vertex marks keeps it out and leaves
// the polygon's own segments, in drawing order.
std::vector<FigureLine> SeriesLines(const Figure& figure, int s) {
  std::vector<FigureLine> out;
  for (const FigureLine& line : figure.lines) {
    if (line.series == s && line.hasVertexMarks) out.push_back(line);
  }
  return out;
}

bool HasText(const Figure& figure, const std::u16string& text) {
  return std::any_of(figure.texts.begin(), figure.texts.end(),
                     [&](const FigureText& t) { return t.text == text; });
}

TEST(CumulativeChart, ThePolygonJoinsThePointsAcrossTheAxis) {
  const Fixture f;
  const Figure figure = DrawCumulativeChart(f.store, f.counted);
  const std::vector<FigureLine> lines = SeriesLines(figure, 0);
  ASSERT_EQ(lines.size(), 5u);
  // Five classes share 1500 .. 15000: 2700 twips each; a ratio r lies at 7500 − 7000 r.
  const double xs[] = {1500, 4200, 6900, 9600, 12300, 15000};
  // The ratio 2 / 3 lies at about 2833, and the ratio 1 at 500, the top of the scale.
  const double ys[] = {7500, 7500, 7500 - 7000 * 2.0 / 3, 7500 - 7000 * 2.0 / 3, 500, 500};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(lines[k].x1, xs[k]);
    EXPECT_DOUBLE_EQ(lines[k].x2, xs[k + 1]);
    EXPECT_NEAR(lines[k].y1, ys[k], 1e-9);
    EXPECT_NEAR(lines[k].y2, ys[k + 1], 1e-9);
    EXPECT_EQ(lines[k].colour, SeriesColour(0));
    EXPECT_EQ(lines[k].widthPx, 3);
  }
  // A series without values gets no polygon, although the legend still names it.
  EXPECT_TRUE(SeriesLines(figure, 2).empty());
}

TEST(CumulativeChart, TheScaleRunsFromZeroToOneWithAGridLineEveryTenth) {
  const Fixture f;
  const Figure figure = DrawCumulativeChart(f.store, f.counted);
  std::vector<double> gridYs;
  for (const FigureLine& line : figure.lines) {
    if (line.style == LineStyle::Dotted) gridYs.push_back(line.y1);
  }
  // The grid lines are recognised by their dotted style. The ratio 0 has a label but no dotted
  // line, so the ten lines climb from 6800 for 0.1 to 500 for 1.
  ASSERT_EQ(gridYs.size(), 10u);
  for (int k = 1; k <= 10; ++k) EXPECT_NEAR(gridYs[k - 1], 7500 - 700.0 * k, 1e-9) << k;
  // Ratios are written with their leading zero and no blank, unlike the boundary labels below,
  // which begin with a blank where a minus sign would stand.
  for (const char16_t* label :
       {u"0", u"0.1", u"0.2", u"0.3", u"0.4", u"0.5", u"0.6", u"0.7", u"0.8", u"0.9", u"1"}) {
    EXPECT_TRUE(HasText(figure, label)) << testing::Narrow(label);
  }
  // The boundaries as the polygon chart labels them, in its number form.
  for (const char16_t* boundary : {u" 0", u" 10", u" 20", u" 30", u" 40", u" 50"}) {
    EXPECT_TRUE(HasText(figure, boundary)) << testing::Narrow(boundary);
  }
}

// The boundary labels, their places and the closing 「以下」 are the polygon chart's for the
// same classes; only the ticks stand elsewhere.
TEST(CumulativeChart, TheBoundaryLabelsFollowThePolygonChartsRule) {
  const struct {
    const char* name;
    int classes;
    double start, width;
    // The index of the class that includes its upper boundary, or -1 if there is none.
    int closedClass;
  } cases[] = {
      {"open classes of 10", 5, 0, 10, -1},
      {"scores to 100, the last class closed", 10, 0, 10, 9},
      {"many classes, thinned, closed between two labels", 33, 0, 3, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store = StoreWith({{0, Value(u"A")}});
    store.counts[0] = 1;
    Analysis counted = CountedAnalysis(c.classes, c.start, c.width);
    counted.closedClass = c.closedClass;
    counted.table[0][0] = 1;
    const Figure figure = DrawCumulativeChart(store, counted);
    std::vector<double> values;
    std::vector<double> ticks;
    for (const FigureLine& line : figure.lines) {
      // Ticks are told from other lines by being vertical and starting at kTickTopY; one is
      // required at each boundary, labelled or not.
      if (line.y1 == kTickTopY && line.x1 == line.x2) ticks.push_back(line.x1);
    }
    ASSERT_EQ(ticks.size(), static_cast<std::size_t>(c.classes + 1));
    for (int b = 0; b <= c.classes; ++b) values.push_back(c.start + b * c.width);
    // A class is closed by its upper boundary, one index further on: class 9 closes at boundary
    // 10, whose value is 100.
    const int closing = c.closedClass >= 0 ? c.closedClass + 1 : -1;
    // The expectation is computed from the ticks actually drawn, so it checks the labelling rule
    // and not this chart's spacing.
    std::vector<ScaleText> expected = BoundaryLabels(values, ticks, closing);
    std::vector<ScaleText> shown;
    for (const FigureText& t : figure.texts) {
      if (t.role != TextRole::BoundaryLabel) continue;
      EXPECT_EQ(t.anchor, TextAnchor::Left);
      // The figure gives a label a maximum width, the scale a right end, so the width is added to
      // x. A width of 0 means no limit.
      shown.push_back({t.text, static_cast<float>(t.x), static_cast<float>(t.y), t.points,
                       t.maxWidthTwips > 0 ? t.x + t.maxWidthTwips : kUnboundedTwips});
    }
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
      EXPECT_EQ(shown[k].text, expected[k].text) << k;
      EXPECT_FLOAT_EQ(shown[k].x, expected[k].x) << k;
      EXPECT_FLOAT_EQ(shown[k].y, expected[k].y) << k;
      EXPECT_EQ(shown[k].points, expected[k].points) << k;
    }
    const bool saysIka = std::any_of(shown.begin(), shown.end(),
                                     [](const ScaleText& t) { return t.text == kClosingWord; });
    EXPECT_EQ(saysIka, closing >= 0);
    if (closing >= 0) {
      // With 33 classes of 3 the closing value is 99; thinning must not drop it, or 以下 would stand
      // without a number.
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const ScaleText& t) {
        return t.text == NumericText(values.back());
      })) << "the closing boundary keeps its value";
    }
  }
}

TEST(CumulativeChart, TheLegendNamesEveryPresentSeriesWhereThePolygonChartDoes) {
  const Fixture f;
  const Figure figure = DrawCumulativeChart(f.store, f.counted);
  std::vector<FigureText> names;
  for (const FigureText& t : figure.texts) {
    if (t.role == TextRole::LegendName) names.push_back(t);
  }
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].text, u"A");
  EXPECT_DOUBLE_EQ(names[0].x, kLegendNameX);
  EXPECT_DOUBLE_EQ(names[0].y, kLegendNameY[0]);
  EXPECT_EQ(names[1].text, u"空");
  // The column follows the series index, not the order of the names: index 2 stands two steps to
  // the right though it is the second name.
  EXPECT_DOUBLE_EQ(names[1].x, kLegendNameX + 2 * kLegendColumnStep);
  const LegendPlace slot = LegendSlot(2);
  const bool hasSample = std::any_of(figure.lines.begin(), figure.lines.end(), [&](const auto& l) {
    return l.series == 2 && l.x1 == slot.x1 && l.x2 == slot.x2 && l.y1 == slot.y;
  });
  EXPECT_TRUE(hasSample);
}

TEST(CumulativeChart, ManyClassesLabelEveryFewBoundariesSoLabelsDoNotCollide) {
  SeriesStore store = StoreWith({{0, Value(u"A")}});
  store.counts[0] = 1;
  // The 97 boundaries lie 13500 / 96, about 141 twips, apart, so 750 twips take at least six of
  // them.
  Analysis counted = CountedAnalysis(96, 1000, 10);
  counted.table[0][95] = 1;
  const Figure figure = DrawCumulativeChart(store, counted);
  std::vector<double> labelXs;
  for (const FigureText& t : figure.texts) {
    if (t.role == TextRole::BoundaryLabel) labelXs.push_back(t.x);
  }
  // With fewer than two labels the distance check below would pass without comparing anything.
  ASSERT_GE(labelXs.size(), 2u);
  EXPECT_LT(labelXs.size(), 97u);
  // Four characters need 750 twips between two labels.
  for (std::size_t k = 1; k < labelXs.size(); ++k) EXPECT_GE(labelXs[k] - labelXs[k - 1], 750);
}

}  // namespace
}  // namespace dosu
