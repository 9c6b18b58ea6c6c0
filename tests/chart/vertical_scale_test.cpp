/*
 * Draws the vertical scale into a model whose canvas keeps its printed texts, then reads labels
 * and grid lines back by position. A value v stands at y 7500 - v * (7000 / scale top), so zero
 * lies at 7500 and the top at 500, with each label 200 higher. ScaleFor sets the scale top by hand
 * and draws the scale alone, while the tests that call DrawChart let the search through the table
 * find the top first. The helpers turn the printed labels back into numbers, to be compared with
 * the multiples of the expected step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/drawing.h"
#include "chart/vertical_scale.h"
#include "chart_fixture.h"
#include "core/number_text.h"

namespace dosu {
namespace {

using testing::CountedAnalysis;
using testing::Narrow;
using testing::ReadyModel;
using testing::StoreWith;
using testing::TextAt;

// The labels that a vertical scale prints left of the axis: the unit label stands at x 10, and
// every other text of a drawing lies at or below the horizontal scale's labels at y 7600.
std::vector<PrintedText> Labels(const ChartCanvas& canvas) {
  std::vector<PrintedText> out;
  for (const PrintedText& t : canvas.texts()) {
    // The limit includes 7300 because the label of zero stands exactly there, 200 above the axis
    // at 7500.
    if (t.xTwips != 10 && t.yTwips <= 7300) out.push_back(t);
  }
  return out;
}

// Keeps the order of printing, so a comparison with Multiples also checks that the labels run
// upwards from zero.
std::vector<double> LabelledValues(const ChartCanvas& canvas) {
  std::vector<double> out;
  for (const PrintedText& t : Labels(canvas)) out.push_back(NumericParse(t.text));
  return out;
}

// Zero comes first, and the top is included only when it is itself a multiple: step 20 up to 250
// ends at 240. The step must be above zero or the loop never ends. Whole steps add up without
// rounding, so the results can be compared exactly.
std::vector<double> Multiples(double step, double top) {
  std::vector<double> out;
  for (double v = 0; v <= top; v += step) out.push_back(v);
  return out;
}

// Draws the vertical scale alone for a scale top that the legend search has found.
ChartModel ScaleFor(double top, FrequencyMode mode = FrequencyMode::Absolute,
                    int largestCount = 0) {
  ChartModel chart = ReadyModel();
  chart.scaleTop = top;
  chart.canvas.fontPoints = 20;  // as the drawing pass leaves it after the legend
  Analysis a = CountedAnalysis(2);
  // The count can raise the top given above: a top of 4 with a count of 30 is drawn as 6. The
  // default of 0 leaves tops from 1 up as they are.
  a.largestCount = largestCount;
  DrawVerticalScale(chart, SeriesStore{}, a, mode);
  return chart;
}

// One scale top with the distance expected between its labels. The rows stand on both sides of a
// change of step: 209 by 10 gives 20 steps and the zero, 21 lines in all, whereas 210 by 10 would
// need 22, so the step grows to 20. The same happens at 420, 1050, 2100 and 4200.
struct StepCase {
  const char* name;
  double top;
  double step;
};

// Below 210 the classic table, each range including its upper bound; above it the rows that
// keep the labels within the 21 grid lines.
const StepCase kSteps[] = {
    {"1 labels every value", 1, 1},
    {"15 labels every value", 15, 1},
    {"16 labels multiples of 2", 16, 2},
    {"30 labels multiples of 2", 30, 2},
    {"31 labels multiples of 3", 31, 3},
    {"45 labels multiples of 3", 45, 3},
    {"46 labels multiples of 5", 46, 5},
    {"70 labels multiples of 5", 70, 5},
    {"71 labels multiples of 10", 71, 10},
    {"209 labels multiples of 10", 209, 10},
    {"210 labels multiples of 20", 210, 20},
    {"419 labels multiples of 20", 419, 20},
    {"420 labels multiples of 50", 420, 50},
    {"500 labels multiples of 50", 500, 50},
    {"1049 labels multiples of 50", 1049, 50},
    {"1050 labels multiples of 100", 1050, 100},
    {"2100 labels multiples of 200", 2100, 200},
    {"4200 labels multiples of 500", 4200, 500},
};

TEST(VerticalScale, LabelsTheMultiplesOfTheStepForEachScaleTop) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.name);
    const ChartModel chart = ScaleFor(c.top);
    EXPECT_EQ(chart.scaleTop, c.top);
    EXPECT_EQ(LabelledValues(chart.canvas), Multiples(c.step, c.top));
    // Hidden lines of the pool don't count, so this shows that each label has its grid line and no
    // further line is left visible.
    EXPECT_EQ(testing::VisibleIndexes(chart.gridLines).size(), Multiples(c.step, c.top).size());
  }
}

TEST(VerticalScale, NeverNeedsMoreThanTheGridPool) {
  // Every whole top a count of up to 500 values per class can give, and far beyond.
  for (double top = 1; top <= 20000; ++top) {
    // Asks for the step directly, which spares drawing 20000 charts. The 1 added below is the line
    // at zero.
    const double step = LabelStep(top);
    ASSERT_LE(std::floor(top / step) + 1, 21) << "scale top " << top;
  }
  // Far above the loop's range, the drawing itself must still manage with the pool.
  EXPECT_NO_THROW(ScaleFor(1e12));
  EXPECT_LE(Labels(ScaleFor(1e12).canvas).size(), 21u);
}

// The top is the tallest cell, 250, and not the count of 260. As 250 is no multiple of 20, the
// last label is 240, the thirteenth line, at 7500 - 240 * 28 = 780, and the upper end of the axis
// has no label.
TEST(VerticalScale, ClassOf250ValuesLabelsMultiplesOf20WithinThePool) {
  ChartModel chart = ReadyModel();
  const SeriesStore store = StoreWith({{0, Value(u"A")}});
  Analysis a = CountedAnalysis(2);
  a.largestCount = 260;
  a.table[0][0] = 250;
  a.table[0][1] = 10;
  ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
  EXPECT_EQ(chart.scaleTop, 250);
  EXPECT_EQ(LabelledValues(chart.canvas), Multiples(20, 240));
  EXPECT_EQ(testing::VisibleIndexes(chart.gridLines).size(), 13u);
  EXPECT_EQ(chart.gridLines.at(12).y1, static_cast<float>(7500 - 240 * (7000.0 / 250)));
}

TEST(VerticalScale, TopOf209UsesTheWholeGridPool) {
  const ChartModel chart = ScaleFor(209);
  EXPECT_EQ(testing::VisibleIndexes(chart.gridLines).size(), 21u);
  // 7000 / 209 has no exact double, so this height is compared with a tolerance.
  EXPECT_FLOAT_EQ(chart.gridLines.at(20).y1, static_cast<float>(7500 - 200 * (7000.0 / 209)));
}

TEST(VerticalScale, GridLinesStandAtTheLabelledHeightsAndLabels200Above) {
  struct Case {
    const char* name;
    double top;
    int largestCount;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"largest cell 4, 30 values: floor 6", 4, 30, {0, 1, 2, 3, 4, 5, 6}},
      {"scale top 45", 45, 0, Multiples(3, 45)},
      {"nothing counted: top 1", 1, 0, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The heights below use chart.scaleTop and not c.top, because the first case enters with 4 and
    // is drawn with 6.
    const ChartModel chart = ScaleFor(c.top, FrequencyMode::Absolute, c.largestCount);
    const std::vector<PrintedText> labels = Labels(chart.canvas);
    // Stops the test on a mismatch, since the loop indexes labels and values together.
    ASSERT_EQ(labels.size(), c.values.size());
    for (std::size_t k = 0; k < c.values.size(); ++k) {
      SCOPED_TRACE("label " + std::to_string(k));
      const LineObject& grid = chart.gridLines.at(static_cast<int>(k));
      const float y = static_cast<float>(7500 - c.values[k] * (7000 / chart.scaleTop));
      EXPECT_TRUE(grid.isVisible);
      EXPECT_EQ(grid.y1, y);
      EXPECT_EQ(grid.y2, y);
      EXPECT_EQ(grid.x1, 1000);
      EXPECT_EQ(grid.x2, 15500);
      EXPECT_EQ(labels[k].yTwips,
                static_cast<float>(7500 - c.values[k] * (7000 / chart.scaleTop) - 200));
      EXPECT_EQ(labels[k].points, 20);
    }
    // In these cases the last labelled value equals the scale top, so its line lies at the upper
    // end; the next line of the pool must stay hidden.
    EXPECT_EQ(chart.gridLines.at(static_cast<int>(c.values.size()) - 1).y1, 500.0f);
    EXPECT_FALSE(chart.gridLines.at(static_cast<int>(c.values.size())).isVisible);
  }
}

// The smallest top makes one unit the whole height of 7000.
TEST(VerticalScale, TopOneHasLabelsAt7300And300) {
  const ChartModel chart = ScaleFor(1);
  EXPECT_TRUE(TextAt(chart.canvas, 450, 7300));
  EXPECT_TRUE(TextAt(chart.canvas, 450, 300));
  EXPECT_EQ(chart.gridLines.at(0).y1, 7500);
  EXPECT_EQ(chart.gridLines.at(1).y1, 500);
}

// Each further digit moves the start of the text 200 to the left: 450, 250, 50. The texts begin
// with a space where a minus sign would stand. With a top of 100 a unit is 70 high, so the label
// 100 stands at 7500 - 7000 - 200 = 300.
TEST(VerticalScale, AbsoluteLabelsStandRightAlignedByDigitCount) {
  const ChartModel chart = ScaleFor(100);
  struct Case {
    double value;
    float x;
    std::u16string text;
  };
  const Case cases[] = {{0, 450, u" 0"}, {10, 250, u" 10"}, {100, 50, u" 100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    const auto label = TextAt(chart.canvas, c.x, static_cast<float>(7500 - c.value * 70 - 200));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, c.text);
  }
  const ChartModel small = ScaleFor(5);
  EXPECT_TRUE(TextAt(small.canvas, 450, static_cast<float>(7500 - 5 * (7000.0 / 5) - 200)));
}

// The table holds percent here, and the labels print them divided by 100. A top of 40 takes step
// 3, so the last label is 39, printed as .39. The x of 130 is the same for each label, and the
// unit stays away although the store has one.
TEST(VerticalScale, RelativeModeShowsFractionsAt130WithoutUnit) {
  ChartModel chart = ReadyModel();
  SeriesStore store = StoreWith({{0, Value(u"A")}});
  store.verticalUnit = Value(u"人");
  Analysis a = CountedAnalysis(3);
  a.largestCount = 100;
  a.table[0][1] = 40;
  DrawChart(chart, store, a, FrequencyMode::Relative, kDesignInnerWidthTwips);
  EXPECT_EQ(chart.scaleTop, 40);
  std::vector<std::u16string> texts;
  for (const PrintedText& t : chart.canvas.texts()) {
    if (t.xTwips == 130) texts.push_back(t.text);
  }
  std::vector<std::u16string> expected;
  for (int i = 0; i <= 39; i += 3) expected.push_back(NumericText(i / 100.0));
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(expected[1], u" .03");
  EXPECT_FALSE(TextAt(chart.canvas, 10, 0));
}

// A large count raises a low top, but never lowers a high one: a cell of 3 among 500 values gives
// 23, while a cell of 10 among 30 stays at 10. With nothing counted the top is 1, which keeps the
// division by it defined.
TEST(VerticalScale, FloorOfTheScaleTopComesFromTheLargestSeries) {
  struct Case {
    const char* name;
    double largestCell;
    int largestCount;
    double top;
  };
  const Case cases[] = {
      {"cell 4, 30 values", 4, 30, 6},
      {"cell 10, 30 values", 10, 30, 10},
      {"no values", 0, 0, 1},
      {"cell 3, 500 values", 3, 500, 23},
      {"cell 40 percent, 100 values", 40, 100, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartModel chart = ReadyModel();
    SeriesStore store = StoreWith({{3, Value(u"D")}});
    Analysis a = CountedAnalysis(2);
    a.largestCount = c.largestCount;
    // The row must be that of the series put into the store, 3, because rows without a series are
    // passed over.
    a.table[3][0] = c.largestCell;
    ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
    EXPECT_EQ(chart.scaleTop, c.top);
  }
}

TEST(VerticalScale, ScaleTopSearchSkipsAbsentSeries) {
  ChartModel chart = ReadyModel();
  SeriesStore store = StoreWith({{0, Value(u"A")}});
  Analysis a = CountedAnalysis(2);
  a.table[0][1] = 3;
  a.table[1][1] = 50;  // left over from a series of an earlier sheet
  DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips);
  EXPECT_EQ(chart.scaleTop, 3);
}

// An empty unit still prints its parentheses, and a number stands in them without the leading
// space of a number text. The label has 14 points, but the canvas must be back at 20 for whatever
// is printed next.
TEST(VerticalScale, UnitLabelInParenthesesAtTheTopLeft) {
  struct Case {
    const char* name;
    Value unit;
    std::u16string text;
  };
  const Case cases[] = {
      {"text unit", Value(u"人"), u" (人)"},
      {"empty cell", Value(), u" ()"},
      {"number in the cell", Value(5.0), u" (5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartModel chart = ReadyModel();
    SeriesStore store;
    store.verticalUnit = c.unit;
    DrawVerticalScale(chart, store, CountedAnalysis(2), FrequencyMode::Absolute);
    const auto label = TextAt(chart.canvas, 10, 0);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->points, 14);
    EXPECT_EQ(chart.canvas.fontPoints, 20);
  }
}

}  // namespace
}  // namespace dosu
