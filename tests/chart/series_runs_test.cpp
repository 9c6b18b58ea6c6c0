/*
 * Checks how SeriesRuns turns a pool of separate line segments into polylines. It goes through the
 * visible segments of each series block and joins neighbours that touch and share a colour; the
 * three lines of a legend sample become one marked run. The tests fill chosen elements of a hidden
 * pool, so only those can produce runs.
 */
#include "chart/series_runs.h"

#include <gtest/gtest.h>

#include "chart/drawing.h"
#include "chart/palette.h"

namespace dosu {
namespace {

// Visible by default, since hidden segments add no points. Style keeps its default value.
LineObject Segment(float x1, float y1, float x2, float y2, int colour = 1) {
  LineObject line;
  line.x1 = x1;
  line.y1 = y1;
  line.x2 = x2;
  line.y2 = y2;
  line.widthPx = 3;
  line.colour = colour;
  line.isVisible = true;
  return line;
}

// A pool of two series' worth of elements, all hidden.
LinePool HiddenPool() {
  LinePool pool("Line3", 2 * kSegmentsPerSeries);
  // Creation starts at 1 and goes upwards because a pool already holds element 0 and refuses
  // indexes out of order.
  for (int i = 1; i < pool.capacity(); ++i) pool.Create(i);
  pool.at(0).isVisible = false;
  return pool;
}

TEST(SeriesRuns, JoinsTouchingSegmentsOfOneSeriesIntoOnePolyline) {
  LinePool pool = HiddenPool();
  pool.at(3) = Segment(0, 10, 5, 20);
  pool.at(4) = Segment(5, 20, 9, 15);
  const auto runs = SeriesRuns(pool);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].series, 0);
  // Two segments give three points, as the shared point (5, 20) is stored once.
  EXPECT_EQ(runs[0].points, (std::vector<RunPoint>{{0, 10}, {5, 20}, {9, 15}}));
  EXPECT_FALSE(runs[0].isLegendSample);
}

TEST(SeriesRuns, AHiddenSegmentOrAGapOrAnotherColourStartsANewRun) {
  struct Case {
    const char* name;
    LineObject second;
    bool isHiddenBetween;
  };
  // Each case breaks a single condition for joining and keeps the others.
  const Case cases[] = {
      {"a hidden element between", Segment(5, 20, 9, 15), true},
      {"a gap", Segment(6, 20, 9, 15), false},
      {"another colour", Segment(5, 20, 9, 15, 2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinePool pool = HiddenPool();
    pool.at(3) = Segment(0, 10, 5, 20);
    pool.at(c.isHiddenBetween ? 5 : 4) = c.second;
    EXPECT_EQ(SeriesRuns(pool).size(), 2u);
  }
}

TEST(SeriesRuns, RunsNeverCrossFromOneSeriesToTheNext) {
  // The two segments touch and share a colour, so only the block boundary can separate them.
  LinePool pool = HiddenPool();
  pool.at(kSegmentsPerSeries - 1) = Segment(0, 10, 5, 20);
  pool.at(kSegmentsPerSeries) = Segment(5, 20, 9, 15);
  const auto runs = SeriesRuns(pool);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].series, 0);
  EXPECT_EQ(runs[1].series, 1);
}

TEST(SeriesRuns, TheThreeCoincidingLinesOfALegendSampleGiveOneMarkedRun) {
  LinePool pool = HiddenPool();
  const LegendPlace slot = LegendSlot(1);
  // Each line ends at x2 while the next starts again at x1, so by the touching rule alone these
  // would be three runs.
  for (int i = 0; i < 3; ++i) {
    pool.at(kSegmentsPerSeries + i) =
        Segment(static_cast<float>(slot.x1), static_cast<float>(slot.y),
                static_cast<float>(slot.x2), static_cast<float>(slot.y));
  }
  const auto runs = SeriesRuns(pool);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].isLegendSample);
  EXPECT_EQ(runs[0].series, 1);
}

}  // namespace
}  // namespace dosu
