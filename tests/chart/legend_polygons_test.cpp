/*
 * Draws charts through DrawChart and checks what that leaves in the model: polygon and legend
 * lines in one shared segment pool, ticks, grid lines and the texts printed on the canvas. A
 * typical test names the present series in a store, sets counts in an analysis, draws, then reads
 * the pools by index. Series s owns segments 100 s to 100 s + 99; with n classes, the first n + 1
 * hold its polygon and the next three its legend sample. That layout limits the class count to 96,
 * and a refused drawing must leave the earlier texts alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "chart/drawing.h"
#include "chart/palette.h"
#include "chart_fixture.h"

namespace dosu {
namespace {

using testing::CountedAnalysis;
using testing::Narrow;
using testing::ReadyModel;
using testing::StoreWith;
using testing::TextAt;

struct Vertex {
  float x, y;
};

// The polygon of series s as the segments describe it: the start of segment 0, then the end of
// every segment 0 .. classCount.
std::vector<Vertex> Polygon(const ChartModel& chart, int s, int classCount) {
  std::vector<Vertex> out{
      {chart.polygonSegments.at(100 * s).x1, chart.polygonSegments.at(100 * s).y1}};
  // The bound is inclusive because n classes take n + 1 segments and so n + 2 vertices: two
  // classes give segments 0 to 2 and four vertices.
  for (int c = 0; c <= classCount; ++c) {
    const LineObject& seg = chart.polygonSegments.at(100 * s + c);
    out.push_back({seg.x2, seg.y2});
  }
  return out;
}

// The polygon runs from x 1200 to 13200 in classCount + 1 equal steps, here 12000 / 3 = 4000.
// Class 0 holds 9 on a scale that ends at 9, so its vertex rises the full 7000 to y 500; class 1
// has no count and stays on the axis at 7500.
TEST(Polygons, TwoClassesRunFromTheAxisThroughTheClassMiddles) {
  ChartModel chart = ReadyModel();
  const SeriesStore store = StoreWith({{0, Value(u"A")}});
  Analysis a = CountedAnalysis(2);
  a.largestCount = 9;
  a.table[0][0] = 9;
  ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
  ASSERT_EQ(chart.scaleTop, 9);
  const std::vector<Vertex> polygon = Polygon(chart, 0, 2);
  const Vertex expected[] = {{1200, 7500}, {5200, 500}, {9200, 7500}, {13200, 7500}};
  ASSERT_EQ(polygon.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("vertex " + std::to_string(k));
    EXPECT_EQ(polygon[k].x, expected[k].x);
    EXPECT_EQ(polygon[k].y, expected[k].y);
  }
  // Each segment begins where the one before ends.
  for (int c = 1; c <= 2; ++c) {
    // Polygon() takes a start point from segment 0 only, so a break between later segments would
    // not show in the vertices compared above.
    EXPECT_EQ(chart.polygonSegments.at(c).x1, chart.polygonSegments.at(c - 1).x2);
    EXPECT_EQ(chart.polygonSegments.at(c).y1, chart.polygonSegments.at(c - 1).y2);
  }
  // Segments 3, 4 and 5 are the legend sample; the rest of the block stays hidden.
  for (int i = 3; i <= 5; ++i) {
    SCOPED_TRACE("legend segment " + std::to_string(i));
    const LineObject& seg = chart.polygonSegments.at(i);
    EXPECT_TRUE(seg.isVisible);
    EXPECT_EQ(seg.x1, 1000);
    EXPECT_EQ(seg.x2, 1800);
    EXPECT_EQ(seg.y1, 8350);
    EXPECT_EQ(seg.y2, 8350);
  }
  EXPECT_EQ(testing::VisibleIndexes(chart.polygonSegments), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(Polygons, VertexXAddsTheColumnWidthInSinglePrecision) {
  // With seven columns the running sums drift from originX + (c + 0.5) * width: the last vertex
  // lies at 13200.001, not at 13200.
  ChartModel chart = ReadyModel();
  const SeriesStore store = StoreWith({{5, Value(u"F")}});
  DrawChart(chart, store, CountedAnalysis(6), FrequencyMode::Absolute, kDesignInnerWidthTwips);
  const std::vector<Vertex> polygon = Polygon(chart, 5, 6);
  // These are exact float values, compared without tolerance. In the last step 11485.71484375 +
  // 1714.2857 is about 13200.00056; floats of this size lie 1/1024 apart, so the sum rounds up to
  // 13200.0009765625. Computing in double and rounding once at the end would give 13200 and fail
  // here.
  const float expected[] = {1200.0f,           2914.28564453125f, 4628.5712890625f,
                            6342.85693359375f, 8057.142578125f,   9771.4287109375f,
                            11485.71484375f,   13200.0009765625f};
  ASSERT_EQ(polygon.size(), 8u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(polygon[k].x, expected[k]) << "vertex " << k;
}

TEST(Polygons, HeightsFollowTheScaleOfTheDrawing) {
  ChartModel chart = ReadyModel();
  const SeriesStore store = StoreWith({{1, Value(u"B")}});
  Analysis a = CountedAnalysis(4);
  a.largestCount = 12;
  const double cells[] = {1, 3, 7, 2};
  for (int c = 0; c < 4; ++c) a.table[1][c] = cells[c];
  DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips);
  // The scale ends at the largest cell, 7, although largestCount says 12, so the heights below are
  // in steps of 7000 / 7 = 1000 per count.
  ASSERT_EQ(chart.scaleTop, 7);
  for (int c = 0; c <= 4; ++c) {
    SCOPED_TRACE("class " + std::to_string(c));
    // Segment c ends at the vertex of class c, so its y2 carries that class's count; segment 4
    // only closes the polygon and counts as 0. The cell 3 gives 7500 - 3 * 1000 = 4500.
    const double cell = c < 4 ? cells[c] : 0;
    EXPECT_EQ(chart.polygonSegments.at(100 + c).y2, static_cast<float>(7500 - cell * (7000.0 / 7)));
  }
  EXPECT_EQ(chart.polygonSegments.at(100 + 4).y2, 7500);  // the last vertex lies on the axis
}

// One series is taken from each legend row, with unset series on both sides of series 7, so a name
// or sample that slips into a neighbouring place is noticed.
TEST(Legend, OnlySeriesZeroAndSevenShowTheirSampleAndName) {
  ChartModel chart = ReadyModel();
  const SeriesStore store = StoreWith({{0, Value(u"１組")}, {7, Value(u"２組")}});
  Analysis a = CountedAnalysis(3);
  a.table[0][0] = 2;
  a.table[7][2] = 4;
  ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));

  const auto name0 = TextAt(chart.canvas, 2000, 8200);
  const auto name7 = TextAt(chart.canvas, 4500, 8600);
  ASSERT_TRUE(name0);
  ASSERT_TRUE(name7);
  EXPECT_EQ(name0->text, u"１組");
  EXPECT_EQ(name7->text, u"２組");
  EXPECT_EQ(name0->points, 14);
  EXPECT_EQ(name7->points, 14);

  struct Sample {
    int s;
    float x1, x2, y;
    int colour;
  };
  const Sample samples[] = {{0, 1000, 1800, 8350, 1}, {7, 3500, 4300, 8750, 10}};
  for (const Sample& sample : samples) {
    SCOPED_TRACE("series " + std::to_string(sample.s));
    // With three classes the polygon takes segments 0 to 3 of the block, so the sample is 4 to 6
    // and segment 7 is the first that must stay hidden.
    for (int i = 4; i <= 6; ++i) {
      const LineObject& seg = chart.polygonSegments.at(100 * sample.s + i);
      EXPECT_TRUE(seg.isVisible);
      EXPECT_EQ(seg.x1, sample.x1);
      EXPECT_EQ(seg.x2, sample.x2);
      EXPECT_EQ(seg.y1, sample.y);
      EXPECT_EQ(seg.colour, sample.colour);
    }
    EXPECT_EQ(chart.polygonSegments.at(100 * sample.s).colour, sample.colour);
    EXPECT_FALSE(chart.polygonSegments.at(100 * sample.s + 7).isVisible);
  }
  for (int s = 0; s < kSeriesCount; ++s) {
    if (s == 0 || s == 7) continue;
    SCOPED_TRACE("absent series " + std::to_string(s));
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(chart.polygonSegments.at(100 * s + i).isVisible);
    // Names stand six to a row, 2500 apart, with series 0 to 5 at y 8200 and 6 to 11 at y 8600.
    // Series 8, for example, would print at 2000 + 2500 * 2 = 7000.
    const float x = static_cast<float>(2000 + 2500 * (s <= 5 ? s : s - 6));
    EXPECT_FALSE(TextAt(chart.canvas, x, s <= 5 ? 8200.0f : 8600.0f));
  }
}

// A numeric name keeps a leading blank where a minus sign would stand, and a fraction loses its
// zero before the point: 2023.0 becomes " 2023" and 0.5 becomes " .5". Names given as text print
// without that blank.
TEST(Legend, NameReadAsANumberPrintsInSignPositionForm) {
  ChartModel chart = ReadyModel();
  const SeriesStore store = StoreWith({{6, Value(2023.0)}, {1, Value(0.5)}});
  DrawChart(chart, store, CountedAnalysis(2), FrequencyMode::Absolute, kDesignInnerWidthTwips);
  const auto year = TextAt(chart.canvas, 2000, 8600);
  const auto half = TextAt(chart.canvas, 4500, 8200);
  ASSERT_TRUE(year);
  ASSERT_TRUE(half);
  EXPECT_EQ(year->text, u" 2023");
  EXPECT_EQ(half->text, u" .5");
}

TEST(DrawChart, NoPresentSeriesDrawsScalesButNoPolygonOrLegend) {
  ChartModel chart = ReadyModel();
  SeriesStore store;
  store.horizontalUnit = Value(u"cm");
  store.verticalUnit = Value(u"人");
  ASSERT_TRUE(
      DrawChart(chart, store, CountedAnalysis(5), FrequencyMode::Absolute, kDesignInnerWidthTwips));
  EXPECT_TRUE(chart.canvas.isVisible);
  EXPECT_TRUE(chart.verticalAxis.isVisible);
  EXPECT_TRUE(chart.horizontalAxis.isVisible);
  EXPECT_TRUE(testing::VisibleIndexes(chart.polygonSegments).empty());
  // The boundary scale needs classCount + 2 ticks, so five classes show seven even with no series
  // to draw.
  EXPECT_EQ(testing::VisibleIndexes(chart.boundaryTicks).size(), 7u);
  EXPECT_EQ(testing::VisibleIndexes(chart.gridLines).size(), 2u);  // scale top 1: labels 0 and 1
  EXPECT_TRUE(TextAt(chart.canvas, 10, 0));
  EXPECT_TRUE(testing::TextOf(chart.canvas, u"(cm)"));
  // The first legend row prints at y 8200, so a text at that height or further down the canvas
  // would mean that a legend name was printed for an absent series.
  for (const PrintedText& t : chart.canvas.texts()) {
    EXPECT_LT(t.yTwips, 8200) << "legend text " << Narrow(t.text);
  }
}

TEST(DrawChart, ClearsEarlierTextsAndPrintsInTheOrderOfThePass) {
  ChartModel chart = ReadyModel();
  chart.canvas.printX = 5;
  chart.canvas.printY = 5;
  chart.canvas.Print(u"earlier");
  SeriesStore store = StoreWith({{0, Value(u"A")}});
  store.verticalUnit = Value(u"人");
  store.horizontalUnit = Value(u"cm");
  Analysis a = CountedAnalysis(2);
  a.table[0][0] = 1;
  DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips);

  EXPECT_FALSE(testing::TextOf(chart.canvas, u"earlier"));
  std::vector<std::string> order;
  for (const PrintedText& t : chart.canvas.texts()) {
    // The cast drops the decimals that std::to_string would add to a floating-point size. Narrow
    // turns the character 人 into a question mark, which is why the unit of counts is expected as "
    // (?)".
    order.push_back(Narrow(t.text) + "@" + std::to_string(static_cast<int>(t.points)));
  }
  // Legend (14), labels 0 and 1 (20), unit of counts (14), boundaries (20), unit of the variable.
  const std::vector<std::string> expected = {"A@14",   " 0@20",  " 1@20",  " (?)@14", " 0@20",
                                             " 10@20", " 20@20", " 30@20", "(cm)@14"};
  EXPECT_EQ(order, expected);
  // The last text is printed at 14 points, so finding 20 here shows that the drawing sets the font
  // size back afterwards.
  EXPECT_EQ(chart.canvas.fontPoints, 20);
}

// A class count that DrawChart must refuse, with the name that SCOPED_TRACE reports when a case
// fails. The rows cover both sides of the accepted range 2 to 96, including the nearest refused
// values, 1 and 97.
struct BadClassCountCase {
  const char* name;
  int classCount;
};

const BadClassCountCase kBadClassCounts[] = {
    {"never counted", 0},          {"one class column", 1}, {"97 needs the next block", 97},
    {"99 needs a 101st tick", 99}, {"negative", -3},        {"16-bit maximum", 32767},
};

TEST(DrawChart, ClassCountOutside2To96DrawsNothingAndLeavesThePoolsHidden) {
  for (const BadClassCountCase& c : kBadClassCounts) {
    SCOPED_TRACE(c.name);
    ChartModel chart = ReadyModel();
    const SeriesStore store = StoreWith({{0, Value(u"A")}, {11, Value(u"L")}});
    // An earlier chart is on screen; the reset of this command has hidden its lines.
    Analysis good = CountedAnalysis(4);
    good.table[11][2] = 3;
    ASSERT_TRUE(DrawChart(chart, store, good, FrequencyMode::Absolute, kDesignInnerWidthTwips));
    // This must be a copy taken before the refused call, because the test compares the canvas with
    // it to show that a refusal does not even clear the old texts.
    const std::vector<PrintedText> earlier = chart.canvas.texts();
    ResetPools(chart);

    Analysis bad = CountedAnalysis(c.classCount);
    // Column 90 lies beyond the counts 0, 1 and -3 but within 97, 99 and 32767, so the call has to
    // be refused whether or not the cell falls inside the claimed columns.
    bad.table[11][90] = 2;
    EXPECT_FALSE(DrawChart(chart, store, bad, FrequencyMode::Absolute, kDesignInnerWidthTwips));
    EXPECT_TRUE(testing::VisibleIndexes(chart.polygonSegments).empty());
    EXPECT_TRUE(testing::VisibleIndexes(chart.boundaryTicks).empty());
    EXPECT_TRUE(testing::VisibleIndexes(chart.gridLines).empty());
    EXPECT_EQ(chart.canvas.texts(), earlier);
    EXPECT_TRUE(chart.canvas.isVisible);
    EXPECT_EQ(chart.polygonSegments.at(1199).x1, 13500);  // no segment left its legend slot
  }
}

// At the upper limit each block is used up: 97 polygon segments and 3 sample segments make 100,
// times 12 series 1200. No cell is set, so it is the name alone that makes a series present. The
// 98 ticks still fit the pool of 100.
TEST(DrawChart, ClassCount96UsesSegmentsUpTo99OfEveryBlock) {
  ChartModel chart = ReadyModel();
  SeriesStore store;
  for (int s = 0; s < kSeriesCount; ++s) store.names[s] = Value(u"S");
  Analysis a = CountedAnalysis(96);
  ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
  EXPECT_EQ(testing::VisibleIndexes(chart.polygonSegments).size(), 1200u);
  EXPECT_EQ(testing::VisibleIndexes(chart.boundaryTicks).size(), 98u);
  // Segment 96, the last of the polygon, ends on the axis; 97..99 stay at the legend slot.
  EXPECT_EQ(chart.polygonSegments.at(1196).y2, 7500);
  EXPECT_EQ(chart.polygonSegments.at(1199).x1, 13500);
}

// An infinite cell has no finite height to draw. The call must fail before it shows the canvas or
// prints: here the canvas starts hidden and empty, so any partial drawing would be visible in
// these two checks.
TEST(DrawChart, NonFiniteCellDrawsNothing) {
  ChartModel chart = ReadyModel();
  const SeriesStore store = StoreWith({{3, Value(u"D")}});
  Analysis a = CountedAnalysis(4);
  a.table[3][1] = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
  EXPECT_FALSE(chart.canvas.isVisible);
  EXPECT_TRUE(chart.canvas.texts().empty());
}

}  // namespace
}  // namespace dosu
