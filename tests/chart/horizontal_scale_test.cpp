#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/drawing.h"
#include "chart/horizontal_scale.h"
#include "chart_fixture.h"

namespace dosu {
namespace {

using testing::CountedAnalysis;
using testing::Narrow;
using testing::ReadyModel;
using testing::StoreWith;
using testing::TextAt;

struct LayoutCase {
  const char* name;
  int classCount;
  double columnWidth;
  float originX;
  float firstX;  // where every polygon starts, half a column left of boundary 0
};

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
    ASSERT_EQ(ticks.size(), static_cast<std::size_t>(c.classCount + 2));
    for (int b = 0; b <= c.classCount + 1; ++b) {
      SCOPED_TRACE("boundary " + std::to_string(b));
      const LineObject& tick = chart.boundaryTicks.at(b);
      EXPECT_EQ(tick.x1, static_cast<float>(c.originX + b * c.columnWidth));
      EXPECT_EQ(tick.x2, tick.x1);
      EXPECT_EQ(tick.y1, 7450);
      EXPECT_EQ(tick.y2, 7550);
    }
  }
}

TEST(HorizontalScale, BoundariesOfTwoClassesStandAt3200To15200) {
  ChartModel chart = ReadyModel();
  DrawChart(chart, SeriesStore{}, CountedAnalysis(2), FrequencyMode::Absolute,
            kDesignInnerWidthTwips);
  const float expected[] = {3200, 7200, 11200, 15200};
  for (int b = 0; b < 4; ++b)
    EXPECT_EQ(chart.boundaryTicks.at(b).x1, expected[b]) << "boundary " << b;
}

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
    const auto label = TextAt(chart.canvas, static_cast<float>(c.innerWidth - c.fromRight), 7950);
    ASSERT_TRUE(label);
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
  for (int b = 0; b < 100; ++b) {
    SCOPED_TRACE("tick " + std::to_string(b));
    EXPECT_EQ(absolute.boundaryTicks.at(b), relative.boundaryTicks.at(b));
  }
  for (const PrintedText& t : absolute.canvas.texts()) {
    if (t.yTwips == 7600) {
      EXPECT_TRUE(TextAt(relative.canvas, t.xTwips, 7600)) << Narrow(t.text);
    }
  }
}

}  // namespace
}  // namespace dosu
