/*
 * Checks how the horizontal axis is divided into classes, ticked and labelled. Most tests run
 * DrawChart on a ReadyModel and then read back the column width, the origin, the ticks and the
 * texts printed on the canvas; TextAt finds a text by its place, so a hit also confirms the
 * position. The rules for thinning labels are tested directly as well, through BoundaryLabelStep
 * and LabelledBoundaries on evenly spaced labels. The last test joins both sides, from counting
 * the values to the finished labels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart/drawing.h"
#include "chart/geometry.h"
#include "chart/horizontal_scale.h"
#include "chart_fixture.h"
#include "core/frequency_table.h"
#include "core/number_text.h"
#include "tests/core/store_builder.h"

namespace dosu {
namespace {

using testing::CountedAnalysis;
using testing::Narrow;
using testing::ReadyModel;
using testing::StoreWith;
using testing::TextAt;

// The 12000 twips are shared by one column more than there are classes: 11 classes give 12 columns
// of 1000.
struct LayoutCase {
  const char* name;
  int classCount;
  double columnWidth;
  float originX;
  float firstX;  // where every polygon starts, half a column left of boundary 0
};

// In these rows boundary 0 stands at 2000 or at 1200 plus half a column, whichever is larger. Two
// classes have columns of 4000, so it is 1200 + 2000 = 3200; seven have columns of 1500, where
// 1950 falls short and 2000 holds.
const LayoutCase kLayouts[] = {
    {"class count 2", 2, 4000, 3200, 1200},
    {"class count 6: half a column above 800", 6, 12000.0 / 7, 2057.1428f, 1200},
    {"class count 7: half a column 750", 7, 1500, 2000, 1250},
    {"class count 11", 11, 1000, 2000, 1500},
    {"class count 96", 96, 12000.0 / 97, 2000, 1938.1443f},
};

TEST(HorizontalScale, LaysTheClassesOutOver12000Twips) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    ChartModel chart = ReadyModel();
    const SeriesStore store = StoreWith({{0, Value(u"A")}});
    const Analysis a = CountedAnalysis(c.classCount);
    ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
    EXPECT_EQ(chart.columnWidth, c.columnWidth);
    EXPECT_EQ(chart.originX, c.originX);
    EXPECT_EQ(chart.polygonSegments.at(0).x1, c.firstX);

    // A tick at every boundary 0 .. class count + 1, the others hidden.
    const std::vector<int> ticks = testing::VisibleIndexes(chart.boundaryTicks);
    // The extra column above the last class needs its own closing tick, hence the class count plus
    // 2.
    ASSERT_EQ(ticks.size(), static_cast<std::size_t>(c.classCount + 2));
    for (int b = 0; b <= c.classCount + 1; ++b) {
      SCOPED_TRACE("boundary " + std::to_string(b));
      const LineObject& tick = chart.boundaryTicks.at(b);
      // The position is computed in double from the origin and rounded to float once. Summing
      // rounded widths from tick to tick could miss this exact comparison.
      EXPECT_EQ(tick.x1, static_cast<float>(c.originX + b * c.columnWidth));
      EXPECT_EQ(tick.x2, tick.x1);
      EXPECT_EQ(tick.y1, 7450);
      EXPECT_EQ(tick.y2, 7550);
    }
  }
}

TEST(HorizontalScale, BoundariesOfTwoClassesStandAt3200To15200) {
  ChartModel chart = ReadyModel();
  // An empty store is enough here, as the ticks come from the analysis and not from any series.
  DrawChart(chart, SeriesStore{}, CountedAnalysis(2), FrequencyMode::Absolute,
            kDesignInnerWidthTwips);
  const float expected[] = {3200, 7200, 11200, 15200};
  for (int b = 0; b < 4; ++b)
    EXPECT_EQ(chart.boundaryTicks.at(b).x1, expected[b]) << "boundary " << b;
}

// The shift counts the characters of the number with its leading zero but without the blank. So
// 0.5 is shown as " .5" yet counts three characters, 450 twips, and -0.3 counts four, 600 twips.
TEST(HorizontalScale, BoundaryLabelsShiftLeftBy150PerCharacterOfThePlainForm) {
  struct Case {
    const char* name;
    int classCount;
    double start, width;
    int boundary;
    std::u16string text;
    double shift;
  };
  const Case cases[] = {
      {"start 0: boundary 0", 2, 0, 10, 0, u" 0", 150},
      {"start 0: boundary 1 with its blank", 2, 0, 10, 1, u" 10", 300},
      {"start -5: no blank", 2, -5, 10, 0, u"-5", 300},
      {"start 0.5: three characters of 0.5", 2, 0.5, 1, 0, u" .5", 450},
      {"start 100, width 5: closing boundary", 3, 100, 5, 4, u" 120", 450},
      {"start -2.5", 2, -2.5, 1, 0, u"-2.5", 600},
      {"start -0.3, width 0.1: boundary 0", 3, -0.3, 0.1, 0, u"-.3", 600},
      {"start -0.3, width 0.1: boundary 1", 3, -0.3, 0.1, 1, u"-.2", 600},
      {"start -0.3, width 0.1: boundary 2", 3, -0.3, 0.1, 2, u"-.1", 600},
      {"start -0.3, width 0.1: boundary 3 is 0, not 5.55E-17", 3, -0.3, 0.1, 3, u" 0", 150},
      {"start -0.3, width 0.1: boundary 4", 3, -0.3, 0.1, 4, u" .1", 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartModel chart = ReadyModel();
    DrawChart(chart, SeriesStore{}, CountedAnalysis(c.classCount, c.start, c.width),
              FrequencyMode::Absolute, kDesignInnerWidthTwips);
    const float tickX = chart.boundaryTicks.at(c.boundary).x1;
    // Finding a text at this place is the actual check of the shift. For " 10" with two classes
    // from 0 the tick is at 3200 + 4000 = 7200, so the label must start at 6900.
    const auto label =
        TextAt(chart.canvas,
               static_cast<float>(chart.originX + c.boundary * chart.columnWidth - c.shift), 7600);
    ASSERT_TRUE(label) << "tick at " << tickX;
    EXPECT_EQ(Narrow(label->text), Narrow(c.text));
    EXPECT_EQ(label->points, 20);
  }
}

TEST(HorizontalScale, UnitLabelEndsNearTheRightEdge) {
  struct Case {
    const char* name;
    Value unit;
    double innerWidth;
    std::u16string text;
    // Distance from the start of the label to its right end, 140 twips a byte with a full-width
    // character counted as two. "(cm)" has 4 bytes and takes 560; "(kg/人)" has 7 and takes 980.
    double fromRight;
  };
  const Case cases[] = {
      {"two half-width letters", Value(u"cm"), 15825, u"(cm)", 560},
      {"two full-width characters", Value(u"ｋｇ"), 15825, u"(ｋｇ)", 840},
      {"mixed kg/人", Value(u"kg/人"), 15825, u"(kg/人)", 980},
      {"empty cell A2", Value(), 15825, u"()", 280},
      {"a number in A2", Value(2.5), 15825, u"(2.5)", 700},
      {"a narrower canvas", Value(u"cm"), 12000, u"(cm)", 560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartModel chart = ReadyModel();
    SeriesStore store;
    store.horizontalUnit = c.unit;
    DrawChart(chart, store, CountedAnalysis(2), FrequencyMode::Absolute, c.innerWidth);
    // Placed from its byte count to end a margin inside the right edge, narrowed by the painter
    // only if its face is wider than that.
    const double end = c.innerWidth - kUnitMarginTwips;
    const auto label = TextAt(chart.canvas, static_cast<float>(end - c.fromRight), 7950);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->role, TextRole::HorizontalUnit);
    EXPECT_DOUBLE_EQ(label->roomEndTwips, end);
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->points, 14);
  }
}

TEST(HorizontalScale, RelativeModeLaysOutTheSameScale) {
  ChartModel absolute = ReadyModel();
  ChartModel relative = ReadyModel();
  const SeriesStore store = StoreWith({{2, Value(u"C")}});
  Analysis a = CountedAnalysis(9, 150, 5);
  a.table[2][4] = 25;
  DrawChart(absolute, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips);
  DrawChart(relative, store, a, FrequencyMode::Relative, kDesignInnerWidthTwips);
  // Compares all 100 ticks, the hidden ones included, so a tick left visible in one mode would
  // show up.
  for (int b = 0; b < 100; ++b) {
    SCOPED_TRACE("tick " + std::to_string(b));
    EXPECT_EQ(absolute.boundaryTicks.at(b), relative.boundaryTicks.at(b));
  }
  for (const PrintedText& t : absolute.canvas.texts()) {
    // 7600 is the row of the boundary labels. The frequency scale may differ between the modes, so
    // other texts are left out.
    if (t.yTwips == 7600) {
      EXPECT_TRUE(TextAt(relative.canvas, t.xTwips, 7600)) << Narrow(t.text);
    }
  }
}

}  // namespace
}  // namespace dosu

namespace dosu {
namespace {

// Keeps the order of printing, which the callers rely on as left to right. The closing word 以下 has
// the same role, so it is included when a class is closed.
std::vector<PrintedText> BoundaryLabelsOf(const ChartModel& chart) {
  std::vector<PrintedText> out;
  for (const PrintedText& t : chart.canvas.texts()) {
    if (t.role == TextRole::BoundaryLabel) out.push_back(t);
  }
  return out;
}

// Labels are counted from the class start and not from round values. With width 0.1 from 4 each
// fifth boundary is labelled, 4, 4.5 and so on, and 8 is the last because boundary 45 would lie
// beyond the final one, 43.
TEST(HorizontalScale, CrowdedBoundaryLabelsStandAtEveryStepthBoundaryFromTheClassStart) {
  struct Case {
    const char* name;
    int classCount;
    double start, width;
    std::vector<std::u16string> labels;  // shown, in order
  };
  const Case cases[] = {
      // 12000 / 44 twips a column: labels of four characters would overlap even every second.
      {"width 0.1 from 4",
       42,
       4,
       0.1,
       {u" 4", u" 4.5", u" 5", u" 5.5", u" 6", u" 6.5", u" 7", u" 7.5", u" 8"}},
      {"width 0.2 from 4",
       21,
       4,
       0.2,
       {u" 4", u" 4.4", u" 4.8", u" 5.2", u" 5.6", u" 6", u" 6.4", u" 6.8", u" 7.2", u" 7.6", u" 8",
        u" 8.4"}},
      {"scores at width 5",
       21,
       0,
       5,
       {u" 0", u" 10", u" 20", u" 30", u" 40", u" 50", u" 60", u" 70", u" 80", u" 90", u" 100",
        u" 110"}},
      {"three classes: all fit", 3, 0, 10, {u" 0", u" 10", u" 20", u" 30", u" 40"}},
      {"negative start",
       40,
       -20,
       1,
       {u"-20", u"-15", u"-10", u"-5", u" 0", u" 5", u" 10", u" 15", u" 20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartModel chart = ReadyModel();
    ASSERT_TRUE(DrawChart(chart, SeriesStore{}, CountedAnalysis(c.classCount, c.start, c.width),
                          FrequencyMode::Absolute, kDesignInnerWidthTwips));
    const std::vector<PrintedText> labels = BoundaryLabelsOf(chart);
    std::vector<std::u16string> texts;
    for (const PrintedText& t : labels) texts.push_back(t.text);
    EXPECT_EQ(texts, c.labels);
    EXPECT_EQ(testing::VisibleIndexes(chart.boundaryTicks).size(),
              static_cast<std::size_t>(c.classCount + 2))
        << "a tick at every boundary";
    for (std::size_t j = 0; j < labels.size(); ++j) {
      EXPECT_EQ(labels[j].points, kScaleFontPoints) << "one size for all";
      EXPECT_EQ(labels[j].yTwips, static_cast<float>(kBoundaryLabelY));
      // A label's room ends where the next printed label starts, not at the next tick; the last
      // one has no limit.
      const double roomEnd = j + 1 < labels.size() ? labels[j + 1].xTwips : kUnboundedTwips;
      EXPECT_EQ(labels[j].roomEndTwips, roomEnd) << "each may reach to the next one shown";
    }
  }
}

TEST(HorizontalScale, TheLabelStepGrowsThroughTwoFiveAndTheirDecades) {
  // Labels each ink wide and a column apart: the least step whose columns hold a label.
  const auto step = [](int count, double columns, const std::u16string& text) {
    std::vector<BoundaryLabelPlace> labels;
    // Each label starts at its index times the column width, so the distance between two shown
    // labels is the step times that width.
    for (int b = 0; b < count; ++b) labels.push_back({text, static_cast<float>(b * columns)});
    return BoundaryLabelStep(labels, kScaleFontPoints);
  };
  // "00" has no leading blank, so the end of its ink serves as its width.
  const double ink = EstimatedLabelInk(u"00", kScaleFontPoints).end;
  const double gap = kBoundaryLabelGapEms * kScaleFontPoints * kTwipsPerPoint;
  EXPECT_EQ(step(98, ink + gap, u"00"), 1) << "labels that just fit";
  // One per cent too little room for neighbours already doubles the step.
  EXPECT_EQ(step(98, (ink + gap) * 0.99, u"00"), 2);
  // Two columns hold 0.8 of what a label needs and three would hold 1.2, but the steps go from 2
  // straight to 5.
  EXPECT_EQ(step(98, (ink + gap) / 2.5, u"00"), 5) << "3 is no step";
  // Five columns give 5 / 6 of the room needed, so the step moves on to 10.
  EXPECT_EQ(step(98, (ink + gap) / 6, u"00"), 10);
  // Ten columns give about half the room and twenty give 20 / 19, just enough.
  EXPECT_EQ(step(98, (ink + gap) / 19, u"00"), 20);
  // Twenty columns now fall just short at 20 / 21, and the next step is 50.
  EXPECT_EQ(step(98, (ink + gap) / 21, u"00"), 50);
  // The step exceeds the last index, 97, so no second label remains.
  EXPECT_EQ(step(98, (ink + gap) / 60, u"00"), 100) << "boundary 0 alone";
  // A lone label has no neighbour to run into, so even a column width of 0 must end with step 1.
  EXPECT_EQ(step(1, 0, u"00"), 1) << "one label alone fits";
}

TEST(HorizontalScale, ALabelsInkBeginsAfterItsBlankAndIsNeverGuessedNarrowerThanItsFaces) {
  const LabelInk blank = EstimatedLabelInk(u" 4.95", 20);
  const LabelInk negative = EstimatedLabelInk(u"-4.95", 20);
  EXPECT_GT(blank.begin, 0);
  EXPECT_EQ(negative.begin, 0);
  // Measured at 20 points in the faces the program uses: 4.95 takes 872 twips (IPA P Gothic)
  // and 901 (DejaVu Sans).
  EXPECT_GE(blank.end - blank.begin, 901);
  EXPECT_LE(blank.end - blank.begin, 1100) << "nor much wider";
}

}  // namespace
}  // namespace dosu

namespace dosu {
namespace {

TEST(HorizontalScale, TheBoundaryThatClosesTheLastClassSaysIka) {
  // Runs the same chart without and with a closed class, since closing may add 以下 but must not
  // move or change the numbers.
  for (const int closedClass : {-1, 9}) {
    SCOPED_TRACE("closed class " + std::to_string(closedClass));
    ChartModel chart = ReadyModel();
    Analysis a = CountedAnalysis(10, 0, 10);
    a.closedClass = closedClass;
    ASSERT_TRUE(
        DrawChart(chart, SeriesStore{}, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
    // The labels keep their texts and places: boundary 10 is the value 100 and 9 is 90.
    const float tick10 = static_cast<float>(chart.originX + 10 * chart.columnWidth);
    // " 100" counts three characters and starts 450 left of its tick; " 90" below counts two and
    // starts 300 left.
    const auto closing = TextAt(chart.canvas, tick10 - 450, 7600);
    ASSERT_TRUE(closing);
    EXPECT_EQ(Narrow(closing->text), " 100");
    const auto below =
        TextAt(chart.canvas, static_cast<float>(chart.originX + 9 * chart.columnWidth - 300), 7600);
    ASSERT_TRUE(below);
    EXPECT_EQ(Narrow(below->text), " 90");
    // 「以下」 centred under the tick of 100, in the unit's size, only for a closed class.
    const auto word = TextAt(chart.canvas, tick10 - 280, 7950);
    EXPECT_EQ(word.has_value(), closedClass >= 0);
    if (word) {
      EXPECT_TRUE(word->text == u"以下");
      EXPECT_EQ(word->points, 14);
    }
  }
}

}  // namespace
}  // namespace dosu

namespace dosu {
namespace {

// Equal texts at equal distances make the result depend on the count, the spacing and the closing
// boundary alone.
std::vector<BoundaryLabelPlace> EvenlyPlaced(int count, double spacing) {
  std::vector<BoundaryLabelPlace> labels;
  for (int b = 0; b < count; ++b) labels.push_back({u"00", static_cast<float>(b * spacing)});
  return labels;
}

TEST(HorizontalScale, TheClosingBoundaryIsAlwaysLabelledAndItsNeighboursGiveWay) {
  const double ink = EstimatedLabelInk(u"00", kScaleFontPoints).end;
  const double gap = kBoundaryLabelGapEms * kScaleFontPoints * kTwipsPerPoint;
  const double everySecond = (ink + gap) * 0.99;  // a step of 2: neighbours run into each other
  const struct {
    const char* name;
    int count;
    double spacing;
    int closing;
    // The closing boundary is added to the regular ones, and shown neighbours too near to it are
    // dropped. Closing at 7 removes 6 and 8, leaving 0, 2, 4, 7, 10; closing at 1 removes even the
    // start, 0. A closing boundary already on the step, such as 8, changes nothing.
    std::vector<int> shown;
  } cases[] = {
      {"no closed class", 11, everySecond, -1, {0, 2, 4, 6, 8, 10}},
      {"closing on the step", 11, everySecond, 8, {0, 2, 4, 6, 8, 10}},
      {"closing between two of the step", 11, everySecond, 7, {0, 2, 4, 7, 10}},
      {"closing next to the last", 11, everySecond, 9, {0, 2, 4, 6, 9}},
      {"all fit", 5, ink + gap, 3, {0, 1, 2, 3, 4}},
      {"closing at the start's neighbour", 11, everySecond, 1, {1, 4, 6, 8, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LabelledBoundaries(EvenlyPlaced(c.count, c.spacing), kScaleFontPoints, c.closing),
              c.shown);
  }
}

// Scores counted as a teacher closes the last class: the largest value on a boundary that the
// thinned labels would have left without its value.
TEST(HorizontalScale, AClosedClassReadsWithItsValueWhereverTheLabelsAreThinned) {
  // The largest value of each case lies on a class boundary, which is what makes a class closed.
  // In the first, 99 is boundary 33 of classes 3 wide, so class 32 takes it in.
  const struct {
    const char* name;
    std::vector<double> values;
    double start, width;
    std::u16string closingText;
  } cases[] = {
      {"0 to 99 in threes", {0, 12, 48, 99}, 0, 3, u" 99"},
      {"0 to 93 in ones", {0, 40, 93}, 0, 1, u" 93"},
      {"0 to 100 in tens, every label shown", {0, 55, 100}, 0, 10, u" 100"},
      {"negative to 47 in ones", {-40, 0, 47}, -40, 1, u" 47"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    PutSeries(store, 0, u"1組", c.values);
    Analysis a;
    a.classStart = c.start;
    a.classWidth = c.width;
    // Counting has to come before drawing, as it fills the table and sets closedClass. With
    // ClosesClassBelow a largest value on a boundary joins the class below it.
    ASSERT_FALSE(CountFrequencies(store, a, TopBoundary::ClosesClassBelow).any());
    // Without a closed class there would be no 以下 to look for, and the checks below would have no
    // subject.
    ASSERT_GE(a.closedClass, 0);
    ChartModel chart = ReadyModel();
    ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));

    std::vector<PrintedText> labels;
    std::optional<PrintedText> word;
    for (const PrintedText& t : chart.canvas.texts()) {
      if (t.role != TextRole::BoundaryLabel) continue;
      // The word shares its role with the numbers and is told apart by its text. It stands in a
      // row of its own, so it must stay out of the neighbour comparison below.
      if (t.text == kClosingWord) {
        word = t;
      } else {
        labels.push_back(t);
      }
    }
    ASSERT_TRUE(word);
    // The upper boundary of the closed class, one index beyond the class itself.
    const double tick = chart.originX + (a.closedClass + 1) * chart.columnWidth;
    // The stored x is the left edge of the word; adding half its width must lead back to the tick.
    EXPECT_FLOAT_EQ(word->xTwips + kClosingWordHalfTwips, static_cast<float>(tick));
    // The value of that boundary stands above 「以下」, at its own tick.
    const auto value = std::find_if(labels.begin(), labels.end(),
                                    [&](const PrintedText& t) { return t.text == c.closingText; });
    ASSERT_NE(value, labels.end()) << "以下 alone under its tick";
    // Undoes the shift to the left to get back to the tick. The size less 1 leaves out the blank,
    // so " 99" counts two characters; this fits because the closing values here are positive whole
    // numbers.
    EXPECT_FLOAT_EQ(
        value->xTwips + kBoundaryLabelShiftPerChar * static_cast<double>(c.closingText.size() - 1),
        static_cast<float>(tick));
    // No two labels run into each other, and each may reach only to the next.
    for (std::size_t k = 0; k + 1 < labels.size(); ++k) {
      EXPECT_TRUE(LabelsKeepApart({labels[k].text, labels[k].xTwips},
                                  {labels[k + 1].text, labels[k + 1].xTwips}, kScaleFontPoints))
          << Narrow(labels[k].text) << " and " << Narrow(labels[k + 1].text);
      // The room must follow the labels finally shown, including the closing one and without those
      // that gave way to it.
      EXPECT_EQ(labels[k].roomEndTwips, labels[k + 1].xTwips);
    }
    // The closing boundary lies far from the start in these cases, so the start has no reason to
    // give way as it does when boundary 1 closes.
    EXPECT_EQ(labels.front().text, NumericText(c.start)) << "the class start keeps its label";
  }
}

}  // namespace
}  // namespace dosu
