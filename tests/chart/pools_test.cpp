/*
 * Checks the life of the line pools behind a chart, along with the palette and canvas they are
 * drawn with. A new ChartModel holds just element 0 of each pool; CreatePools copies it up to full
 * size and puts the lines at their initial places, DrawChart moves and shows them, and ResetPools
 * hides them and puts segments back at their legend slots. CreatePools must run exactly once,
 * before any reset. Index errors surface as std::out_of_range.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "chart/chart_model.h"
#include "chart/drawing.h"
#include "chart/horizontal_scale.h"
#include "chart/legend_polygons.h"
#include "chart/palette.h"
#include "chart/pools.h"
#include "chart_fixture.h"

namespace dosu {
namespace {

using testing::CountedAnalysis;
using testing::ReadyModel;
using testing::StoreWith;

TEST(DesignState, HoldsTheAxesAndElementZeroOfEachGroupAtTheirDesignPlaces) {
  const ChartModel chart;
  struct Case {
    const char* name;
    LineObject line;
    LineObject expected;
  };
  // The initialisers list x1, y1, x2, y2, then width in pixels, style, colour and visibility. Each
  // line is copied out of the model, so one loop can compare axes and pool elements alike.
  const Case cases[] = {
      {"verticalAxis",
       chart.verticalAxis,
       {1000, 300, 1000, 7500, 3, LineStyle::Solid, kWindowTextColour, true}},
      {"horizontalAxis",
       chart.horizontalAxis,
       {1000, 7500, 15500, 7500, 3, LineStyle::Solid, kWindowTextColour, true}},
      {"polygonSegments(0)",
       chart.polygonSegments.at(0),
       {1920, 8350, 2640, 8350, 3, LineStyle::Solid, kWindowTextColour, true}},
      {"boundaryTicks(0)",
       chart.boundaryTicks.at(0),
       {840, 7440, 840, 7680, 1, LineStyle::Solid, kWindowTextColour, true}},
      {"gridLines(0)",
       chart.gridLines.at(0),
       {1560, 7800, 1920, 7800, 1, LineStyle::Dotted, kWindowTextColour, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.line, c.expected);
  }
  EXPECT_EQ(chart.polygonSegments.size(), 1);
  EXPECT_EQ(chart.boundaryTicks.size(), 1);
  EXPECT_EQ(chart.gridLines.size(), 1);
  EXPECT_FALSE(chart.canvas.isVisible);
}

TEST(CreatePools, PlacesEverySegmentAtItsSeriesLegendSlotInItsColour) {
  ChartModel chart;
  CreatePools(chart);
  ASSERT_EQ(chart.polygonSegments.size(), 1200);
  // One y is enough because a legend sample is horizontal: y1 and y2 are both checked against it.
  struct Case {
    int index;
    float x1, x2, y;
    int colour;
  };
  // Block ends (100 s and 100 s + 99) of both legend rows, element 0 and 1199 included.
  const Case cases[] = {
      {0, 1000, 1800, 8350, 1},       {99, 1000, 1800, 8350, 1},
      {100, 3500, 4300, 8350, 2},     {299, 6000, 6800, 8350, 3},
      {300, 8500, 9300, 8350, 4},     {499, 11000, 11800, 8350, 5},
      {500, 13500, 14300, 8350, 6},   {599, 13500, 14300, 8350, 6},
      {600, 1000, 1800, 8750, 9},     {799, 3500, 4300, 8750, 10},
      {800, 6000, 6800, 8750, 11},    {999, 8500, 9300, 8750, 12},
      {1000, 11000, 11800, 8750, 13}, {1100, 13500, 14300, 8750, 14},
      {1199, 13500, 14300, 8750, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("polygonSegments(" + std::to_string(c.index) + ")");
    const LineObject& line = chart.polygonSegments.at(c.index);
    EXPECT_EQ(line.x1, c.x1);
    EXPECT_EQ(line.x2, c.x2);
    EXPECT_EQ(line.y1, c.y);
    EXPECT_EQ(line.y2, c.y);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.widthPx, 3);
    EXPECT_EQ(line.style, LineStyle::Solid);
    // Element 0 keeps its design visibility; created elements start hidden.
    EXPECT_EQ(line.isVisible, c.index == 0);
  }
}

TEST(CreatePools, CreatesTicksAndGridLinesHiddenAtTheirInitialPlaces) {
  ChartModel chart;
  CreatePools(chart);
  ASSERT_EQ(chart.boundaryTicks.size(), 100);
  ASSERT_EQ(chart.gridLines.size(), 21);
  // The loops start at 0 on purpose: element 0 of these two pools is hidden and moved like the
  // rest, whereas segment 0 is still visible after CreatePools.
  for (int i = 0; i < chart.boundaryTicks.size(); ++i) {
    SCOPED_TRACE("boundaryTicks(" + std::to_string(i) + ")");
    EXPECT_EQ(chart.boundaryTicks.at(i),
              (LineObject{1000, 7450, 1000, 7550, 1, LineStyle::Solid, kWindowTextColour, false}));
  }
  for (int i = 0; i < chart.gridLines.size(); ++i) {
    SCOPED_TRACE("gridLines(" + std::to_string(i) + ")");
    EXPECT_EQ(chart.gridLines.at(i), (LineObject{1000, 7500, 15500, 7500, 1, LineStyle::Dotted,
                                                 kWindowTextColour, false}));
  }
}

// Width, colour and style come from element 0, while place and visibility are set by CreatePools.
// A change to element 0 therefore has to be made before the pools are created to reach the other
// elements; index 20, the last grid line, shows that it reaches the end.
TEST(CreatePools, NewElementsCopyElementZeroAsItStandsAtThatMoment) {
  ChartModel chart;
  chart.gridLines.at(0).widthPx = 2;
  chart.gridLines.at(0).colour = 12;
  CreatePools(chart);
  EXPECT_EQ(chart.gridLines.at(20).widthPx, 2);
  EXPECT_EQ(chart.gridLines.at(20).colour, 12);
  EXPECT_EQ(chart.gridLines.at(20).style, LineStyle::Dotted);
}

TEST(ResetPools, PutsEveryElementBackHidden) {
  ChartModel chart;
  CreatePools(chart);
  SeriesStore store = StoreWith({{0, Value(u"A")}, {11, Value(u"L")}});
  // With 96 classes a present series uses its whole block, so the first and last blocks of the
  // pool are full of visible lines before the reset.
  Analysis a = CountedAnalysis(96);
  a.table[0][0] = 5;
  a.table[11][95] = 3;
  DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips);
  // Without this check the test could pass on a drawing that never touched the last element, and
  // would then prove nothing about the reset.
  ASSERT_TRUE(chart.polygonSegments.at(1199).isVisible);
  const auto printed = chart.canvas.texts();

  ResetPools(chart);

  for (int s = 0; s < kSeriesCount; ++s) {
    const LegendPlace slot = LegendSlot(s);
    for (int i = 0; i < 100; ++i) {
      SCOPED_TRACE("series " + std::to_string(s) + " element " + std::to_string(i));
      const LineObject& line = chart.polygonSegments.at(100 * s + i);
      // ASSERT ends the test at the first wrong element instead of reporting up to 1200 of them.
      // Element 0 must be hidden too, which CreatePools alone does not do.
      ASSERT_FALSE(line.isVisible);
      ASSERT_EQ(line.x1, slot.x1);
      ASSERT_EQ(line.x2, slot.x2);
      ASSERT_EQ(line.y1, slot.y);
      ASSERT_EQ(line.y2, slot.y);
      ASSERT_EQ(line.colour, SeriesColour(s));
    }
  }
  EXPECT_TRUE(testing::VisibleIndexes(chart.boundaryTicks).empty());
  EXPECT_TRUE(testing::VisibleIndexes(chart.gridLines).empty());
  // The text layer and the canvas's visibility are the drawing's business, not the reset's.
  EXPECT_EQ(chart.canvas.texts(), printed);
  EXPECT_TRUE(chart.canvas.isVisible);
}

// Each round resets and draws again, as repeated chart commands would, and the last step is a
// drawing. The colours are then read at both ends of every block, for drawn and absent series
// alike, because neither step may leave a segment in another series' colour.
TEST(ResetPools, ColoursSurviveManyDrawings) {
  ChartModel chart;
  CreatePools(chart);
  SeriesStore store = StoreWith({{0, Value(u"A")}, {6, Value(u"G")}});
  Analysis a = CountedAnalysis(96);
  for (int round = 0; round < 3; ++round) {
    ResetPools(chart);
    a.table[6][3] = 4;
    DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips);
  }
  for (int s = 0; s < kSeriesCount; ++s) {
    SCOPED_TRACE("series " + std::to_string(s));
    EXPECT_EQ(chart.polygonSegments.at(100 * s).colour, SeriesColour(s));
    EXPECT_EQ(chart.polygonSegments.at(100 * s + 99).colour, SeriesColour(s));
  }
}

// One call that must throw, and a piece of text its message must contain. The access member is a
// plain function pointer, so the lambdas in the table cannot capture anything and get the model as
// their argument. For SegmentIndex errors the text names a series rather than a pool.
struct BadIndexCase {
  const char* name;
  void (*access)(ChartModel&);
  const char* pool;  // which pool the error names
};

// The pool rows use the first index past each end: 1200, 100 and 21, and -1 below. The models have
// already been through CreatePools, so the two Create calls meet full pools.
const BadIndexCase kBadIndexes[] = {
    {"segment past the pool", [](ChartModel& m) { m.polygonSegments.at(1200); },
     "polygonSegments(1200)"},
    {"negative segment", [](ChartModel& m) { m.polygonSegments.at(-1); }, "polygonSegments(-1)"},
    {"tick past the pool", [](ChartModel& m) { m.boundaryTicks.at(100); }, "boundaryTicks(100)"},
    {"grid line past the pool", [](ChartModel& m) { m.gridLines.at(21); }, "gridLines(21)"},
    {"create past the capacity", [](ChartModel& m) { m.gridLines.Create(21); }, "gridLines(21)"},
    {"create out of order", [](ChartModel& m) { m.boundaryTicks.Create(3); }, "boundaryTicks(3)"},
    {"segment 100 of a series", [](ChartModel&) { SegmentIndex(2, 100); }, "series 2"},
    {"segment of series 12", [](ChartModel&) { SegmentIndex(12, 0); }, "series 12"},
    {"legend of 97 class columns",
     [](ChartModel& m) {
       // The sample of 97 classes would take segments 98, 99 and 100. Index 4 * 100 + 100 = 500 is
       // valid in the pool but belongs to series 5, so the pool's own range check would not
       // notice; the check per series has to.
       DrawLegend(m, StoreWith({{4, Value(u"E")}}), CountedAnalysis(97));
     },
     "segment 100 of series 4"},
    {"ticks of 99 class columns",
     [](ChartModel& m) {
       // 99 classes need 101 ticks, and the last has index 100. The scale is called directly
       // because DrawChart refuses this count before drawing.
       DrawHorizontalScale(m, SeriesStore{}, CountedAnalysis(99), kDesignInnerWidthTwips);
     },
     "boundaryTicks(100)"},
};

TEST(LinePool, BadIndexThrowsOutOfRangeNamingThePool) {
  for (const BadIndexCase& c : kBadIndexes) {
    SCOPED_TRACE(c.name);
    ChartModel chart;
    CreatePools(chart);
    // EXPECT_THROW would check the type only; catching the exception lets the test look into its
    // message as well.
    try {
      c.access(chart);
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(c.pool), std::string::npos) << e.what();
    }
  }
}

// The limit is the number of elements created so far, not the capacity: index 1 fails in a new
// model although the pool can hold 1200. ResetPools fails for the same reason when it runs before
// CreatePools.
TEST(LinePool, ElementsNotYetCreatedCannotBeReached) {
  ChartModel chart;
  EXPECT_THROW(chart.polygonSegments.at(1), std::out_of_range);
  EXPECT_THROW(ResetPools(chart), std::out_of_range);
}

TEST(CreatePools, SecondRunThrowsInsteadOfGrowingThePools) {
  ChartModel chart;
  CreatePools(chart);
  EXPECT_THROW(CreatePools(chart), std::out_of_range);
  EXPECT_EQ(chart.polygonSegments.size(), 1200);
}

// Series 0 to 5 take the dark colours 1 to 6 and series 6 to 11 the bright ones 9 to 14, skipping
// 7 and 8. Series s and s + 6 therefore share a hue: series 0 has blue at 128 and series 6 blue at
// 255.
TEST(Palette, SeriesColoursSkipTheGreyTones) {
  struct Case {
    int s;
    int number;
    Rgb rgb;
  };
  const Case cases[] = {
      {0, 1, {0, 0, 128}},  {1, 2, {0, 128, 0}},     {2, 3, {0, 128, 128}},
      {3, 4, {128, 0, 0}},  {4, 5, {128, 0, 128}},   {5, 6, {128, 128, 0}},
      {6, 9, {0, 0, 255}},  {7, 10, {0, 255, 0}},    {8, 11, {0, 255, 255}},
      {9, 12, {255, 0, 0}}, {10, 13, {255, 0, 255}}, {11, 14, {255, 255, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("series " + std::to_string(c.s));
    EXPECT_EQ(SeriesColour(c.s), c.number);
    EXPECT_EQ(PaletteColour(SeriesColour(c.s)), c.rgb);
  }
  // 15 is the last palette number; the three calls after it go just outside the ranges of palette
  // numbers, series and legend slots.
  EXPECT_EQ(PaletteColour(15), (Rgb{255, 255, 255}));
  EXPECT_THROW(PaletteColour(16), std::out_of_range);
  EXPECT_THROW(SeriesColour(12), std::out_of_range);
  EXPECT_THROW(LegendSlot(-1), std::out_of_range);
}

TEST(ChartCanvas, PrintKeepsTextPositionAndSizeThenMovesToTheNextLine) {
  ChartCanvas canvas;
  canvas.printX = 450;
  canvas.printY = 7300;
  canvas.fontPoints = 20;
  canvas.Print(u" 0");
  ASSERT_EQ(canvas.texts().size(), 1u);
  EXPECT_EQ(canvas.texts()[0], (PrintedText{u" 0", 450, 7300, 20}));
  EXPECT_EQ(canvas.printX, 0);
  // Only the direction is checked, so the test does not depend on the line height. Code that
  // prints at a fixed place must set both coordinates before each Print.
  EXPECT_GT(canvas.printY, 7300);

  canvas.Clear();
  EXPECT_TRUE(canvas.texts().empty());
  EXPECT_EQ(canvas.printX, 0);
  EXPECT_EQ(canvas.printY, 0);
}

}  // namespace
}  // namespace dosu
