#include "chart/histogram_bars.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/drawing.h"
#include "chart/palette.h"
#include "chart_fixture.h"
#include "core/frequency_table.h"

namespace dosu {
namespace {

using testing::ReadyModel;
using testing::StoreWith;

// A textbook example: seven pupils' scores in classes of 10 from 0. Counts 1, 2, 3, 1.
SeriesStore Scores() {
  SeriesStore store = StoreWith({{0, Value(u"1組")}, {1, Value(u"2組")}});
  const std::vector<double> first = {5, 12, 14, 25, 26, 27, 38};
  const std::vector<double> second = {31, 35};
  store.counts[0] = static_cast<int>(first.size());
  for (std::size_t i = 0; i < first.size(); ++i) store.values[0][i + 1] = first[i];
  store.counts[1] = static_cast<int>(second.size());
  for (std::size_t i = 0; i < second.size(); ++i) store.values[1][i + 1] = second[i];
  return store;
}

struct Drawn {
  ChartModel chart;
  Analysis analysis;
};

Drawn DrawScores(FrequencyMode mode) {
  const SeriesStore store = Scores();
  Drawn d{ReadyModel(), Analysis{}};
  d.analysis.classStart = 0;
  d.analysis.classWidth = 10;
  d.analysis.largestCount = 7;
  EXPECT_FALSE(CountFrequencies(store, d.analysis).any());
  if (mode == FrequencyMode::Relative) ConvertToRelative(store, d.analysis);
  EXPECT_TRUE(DrawChart(d.chart, store, d.analysis, mode, kDesignInnerWidthTwips));
  return d;
}

struct BarCase {
  const char* name;
  FrequencyMode mode;
  int series;
  // Computed by hand: 4 classes and the empty one above are 5 columns of 12000 / 5 = 2400
  // twips, the first boundary at 1200 + 2400 / 2 = 2400. Counts: scale top 3, the largest
  // count and floor(sqrt 7) + 1 alike.
  std::vector<FigureRect> bars;
};

FigureRect Bar(double x, double y, int s) {
  FigureRect r;
  r.x = x;
  r.y = y;
  r.width = 2400;
  r.height = 7500 - y;
  r.colour = SeriesColour(s);
  r.fillOpacity = kBarOpacity;
  r.outlineWidthPx = 1;
  r.series = s;
  return r;
}

class HistogramBarsTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(HistogramBarsTest, BarsStandOnTheClassesAsHighAsTheirFrequencies) {
  const BarCase& c = GetParam();
  const Drawn d = DrawScores(c.mode);
  const std::vector<FigureRect> bars = HistogramBars(d.chart, d.analysis, c.series);
  ASSERT_EQ(bars.size(), c.bars.size());
  for (std::size_t k = 0; k < bars.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(bars[k].x, c.bars[k].x);
    EXPECT_DOUBLE_EQ(bars[k].width, c.bars[k].width);
    EXPECT_NEAR(bars[k].y, c.bars[k].y, 0.01);
    EXPECT_NEAR(bars[k].height, c.bars[k].height, 0.01);
    EXPECT_EQ(bars[k].colour, c.bars[k].colour);
    EXPECT_EQ(bars[k].series, c.series);
    EXPECT_DOUBLE_EQ(bars[k].fillOpacity, kBarOpacity);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistogramBarsTest,
    ::testing::Values(BarCase{"counts",
                              FrequencyMode::Absolute,
                              0,
                              {Bar(2400, 7500 - 7000.0 / 3, 0), Bar(4800, 7500 - 2 * 7000.0 / 3, 0),
                               Bar(7200, 500, 0), Bar(9600, 7500 - 7000.0 / 3, 0)}},
                      // 1, 2, 3, 1 of 7 are 14, 28, 42 and 14 per cent, against a scale top of 100
                      // (both values of 2組 lie in one class): 70 twips a per cent.
                      BarCase{"percentages",
                              FrequencyMode::Relative,
                              0,
                              {Bar(2400, 7500 - 14 * 70, 0), Bar(4800, 7500 - 28 * 70, 0),
                               Bar(7200, 7500 - 42 * 70, 0), Bar(9600, 7500 - 14 * 70, 0)}},
                      // The second class has values in class 3 only: empty classes get no bar.
                      BarCase{"second series, empty classes left out",
                              FrequencyMode::Absolute,
                              1,
                              {Bar(9600, 7500 - 2 * 7000.0 / 3, 1)}},
                      BarCase{"no such series", FrequencyMode::Absolute, 12, {}},
                      BarCase{"negative series", FrequencyMode::Absolute, -1, {}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// The polygon passes through the middle of each bar's top: vertex c + 1 of the polygon (the end
// of segment c) lies above class mark c.
TEST(HistogramBars, PolygonVerticesLieOnTheBarsTops) {
  for (FrequencyMode mode : {FrequencyMode::Absolute, FrequencyMode::Relative}) {
    const Drawn d = DrawScores(mode);
    const std::vector<FigureRect> bars = HistogramBars(d.chart, d.analysis, 0);
    ASSERT_EQ(bars.size(), 4u);
    for (int c = 0; c < 4; ++c) {
      const LineObject& segment = d.chart.polygonSegments.at(c);
      EXPECT_FLOAT_EQ(segment.x2, static_cast<float>(bars[c].x + bars[c].width / 2)) << c;
      EXPECT_FLOAT_EQ(segment.y2, static_cast<float>(bars[c].y)) << c;
      EXPECT_DOUBLE_EQ(bars[c].y + bars[c].height, d.chart.horizontalAxis.y1) << c;
    }
  }
}

}  // namespace
}  // namespace dosu
