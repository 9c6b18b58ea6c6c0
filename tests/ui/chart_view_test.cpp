/*
 * Draws charts into a model and checks the pixels painted by the widget that watches it. The
 * fixture holds the model and a view built on it; a test fills the model through DrawChart or by
 * setting the canvas by hand, then takes a picture with Grab, which notifies the view first.
 * PixelOf turns model positions into picture positions, so colours are read at computed points.
 * Two tests also save their picture as a PNG. The program has its own main because widgets need a
 * QApplication before the tests run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "chart/drawing.h"
#include "chart/palette.h"
#include "chart/pools.h"
#include "tests/chart/chart_fixture.h"
#include "ui/chart_view.h"
#include "ui/japanese_font.h"
#include "ui/twips.h"

namespace dosu {
namespace {

using testing::CountedAnalysis;
using testing::ReadyModel;
using testing::StoreWith;

QColor SeriesQColor(int s) {
  const Rgb rgb = PaletteColour(SeriesColour(s));
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// Where the view paints a model point: inside the one-pixel border, 15 twips per pixel.
QPoint PixelOf(const ChartView& view, float xTwips, float yTwips) {
  // The added 1 steps over the border: x 1000 gives 66.67, rounded to 67, so pixel 68.
  return QPoint(1 + qRound(TwipsToPx(view, xTwips)), 1 + qRound(TwipsToPx(view, yTwips)));
}

std::string Describe(QColor c) {
  return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

std::string OutputPath(const char* file) {
  const char* dir = std::getenv("DOSU_CHART_PNG_DIR");
  // The variable, when set, wins over the directory compiled in.
  return std::string(dir ? dir : DOSU_CHART_PNG_DIR_DEFAULT) + "/" + file;
}

class ChartViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart = ReadyModel();
    view = std::make_unique<ChartView>(chart);
    view->resize(TwipsRect(*view, 0, 0, kCanvasOuterWidthTwips, kCanvasOuterHeightTwips).size());
  }

  QImage Grab() {
    // The tests change the model by hand, where the chart library would tell its watcher.
    chart.NotifyChanged();
    EXPECT_TRUE(view->isVisible());
    return view->grab().toImage();
  }

  // Declared before the view, so the view is destroyed first and never outlives the model it
  // refers to.
  ChartModel chart;
  std::unique_ptr<ChartView> view;
};

TEST_F(ChartViewTest, MeasuresTheInnerWidthInsideTheBorder) {
  ASSERT_EQ(view->width(), 1057);
  // The outer 15855 twips are 1057 pixels; less one border pixel on each side, 1055 pixels or
  // 15825 twips remain.
  EXPECT_EQ(view->InnerWidthTwips(), (1057 - 2) * 15.0);
}

TEST(ChartViewPlacement, AHiddenViewKnowsItsInnerWidth) {
  ChartModel chart;
  QWidget window;
  ChartView view(chart, &window);
  view.setGeometry(TwipsRect(view, 4200, 1200, 12000, 6000));
  window.resize(1400, 800);
  window.show();
  // The parent is on screen but nothing has been drawn, so the view is still hidden; its width
  // must be right even then, and must follow a new geometry.
  ASSERT_FALSE(view.isVisible());
  EXPECT_EQ(view.InnerWidthTwips(), (800 - 2) * 15.0);
  view.setGeometry(TwipsRect(view, 4200, 1200, 15855, 9015));
  EXPECT_EQ(view.InnerWidthTwips(), (1057 - 2) * 15.0);
}

TEST_F(ChartViewTest, PaintsPolygonsInSeriesColoursAndTheDottedGrid) {
  SeriesStore store = StoreWith({{0, Value(u"１組")}, {7, Value(u"２組")}});
  store.horizontalUnit = Value(u"cm");
  store.verticalUnit = Value(u"人");
  Analysis a = CountedAnalysis(5, 140, 5);
  // Both rows below add up to 20.
  a.largestCount = 20;
  const double series0[] = {2, 6, 9, 3, 0};
  const double series7[] = {0, 1, 4, 10, 5};
  for (int c = 0; c < 5; ++c) {
    a.table[0][c] = series0[c];
    a.table[7][c] = series7[c];
  }
  chart.canvas.isVisible = false;
  ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
  const QImage image = Grab();
  image.save(QString::fromStdString(OutputPath("dosu_chart_view_test.png")));

  const QColor base = view->palette().base().color();
  const QColor ink = view->palette().windowText().color();
  ASSERT_NE(base, ink);

  // Every inner vertex of both polygons is painted in its series' colour.
  for (int s : {0, 7}) {
    for (int c = 0; c < 5; ++c) {
      SCOPED_TRACE("series " + std::to_string(s) + " vertex " + std::to_string(c));
      // Segments are keyed by 100 times the series plus the class, so class 3 of series 7 is 703;
      // the end point of the segment is the vertex looked at.
      const LineObject& seg = chart.polygonSegments.at(100 * s + c);
      const QPoint p = PixelOf(*view, seg.x2, seg.y2);
      if (seg.y2 == 7500) continue;  // on the axis, which is painted under it in another colour
      EXPECT_EQ(Describe(image.pixelColor(p)), Describe(SeriesQColor(s)));
    }
  }

  // Legend samples in the series' colours at their slots, away from the axis.
  const QPoint sample0 = PixelOf(*view, 1400, 8350);
  // Slots differ in both directions: this one lands on pixel (261, 584), sample 0 on (94, 558).
  const QPoint sample7 = PixelOf(*view, 3900, 8750);
  EXPECT_EQ(Describe(image.pixelColor(sample0)), Describe(SeriesQColor(0)));
  EXPECT_EQ(Describe(image.pixelColor(sample7)), Describe(SeriesQColor(7)));
  // An absent series' slot stays empty.
  EXPECT_EQ(Describe(image.pixelColor(PixelOf(*view, 6400, 8350))), Describe(base));

  // The top grid line (label 10 of scale top 10) is dotted: one pixel on, two off, in the ink.
  const LineObject& top = chart.gridLines.at(10);
  ASSERT_TRUE(top.isVisible);
  ASSERT_EQ(top.y1, 500);
  const int y = PixelOf(*view, 0, top.y1).y();
  int on = 0;
  int off = 0;
  // Thirty columns hold ten whole periods of three pixels, so the counts are 10 and 20 wherever
  // the pattern starts. A pixel of a third colour counts in neither and makes the totals fall
  // short.
  for (int x = 200; x < 230; ++x) {
    const QColor c = image.pixelColor(x, y);
    if (c == ink) {
      ++on;
      EXPECT_NE(image.pixelColor(x + 1, y), ink) << "two inked pixels side by side at x " << x;
    } else if (c == base) {
      ++off;
    }
  }
  EXPECT_EQ(on, 10);
  EXPECT_EQ(off, 20);

  // The vertical axis is one run of three inked pixels across, next to where it belongs.
  const QPoint axis = PixelOf(*view, 1000, 4000);
  std::string row;
  for (int x = axis.x() - 4; x <= axis.x() + 4; ++x)
    row += image.pixelColor(x, axis.y()) == ink ? '#' : '.';
  // The nine columns leave room for the run to sit a pixel or so off the computed centre; the
  // count after it rules out further ink nearby.
  EXPECT_NE(row.find(".###."), std::string::npos) << row;
  EXPECT_EQ(std::count(row.begin(), row.end(), '#'), 3) << row;
  // The border is one pixel of ink around the window-coloured inside.
  EXPECT_EQ(image.pixelColor(0, 300), ink);
  EXPECT_EQ(image.pixelColor(1, 300), base);
}

TEST_F(ChartViewTest, PrintsTextsBelowAndRightOfTheirPrintPosition) {
  chart.canvas.isVisible = true;
  chart.canvas.printX = 3000;
  chart.canvas.printY = 3000;
  chart.canvas.fontPoints = 20;
  chart.canvas.Print(u"度数");
  const QImage image = Grab();
  const QColor base = view->palette().base().color();
  const QPoint corner = PixelOf(*view, 3000, 3000);
  int inked = 0;
  int outside = 0;
  // The corner is pixel (201, 201), and the scan reaches 40 pixels above and to the left of it,
  // where text centred on the position or standing on it as a baseline would show.
  for (int y = corner.y() - 40; y < corner.y() + 40; ++y) {
    for (int x = corner.x() - 40; x < corner.x() + 80; ++x) {
      // Anything but the background counts, so the blended edge pixels of smoothed glyphs are
      // included.
      if (image.pixelColor(x, y) == base) continue;
      if (x >= corner.x() && y >= corner.y()) {
        ++inked;
      } else {
        ++outside;
      }
    }
  }
  // Without this lower bound the test would also pass on a picture with no text.
  EXPECT_GT(inked, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(ChartViewTest, WhatWasPrintedStaysAcrossRepaintsUntilCleared) {
  chart.canvas.isVisible = true;
  chart.canvas.printX = 6000;
  chart.canvas.printY = 2000;
  chart.canvas.Print(u"残る");
  const QImage first = Grab();
  view->repaint();
  const QImage second = Grab();
  // Whole pictures are compared, and the second has been through both a forced repaint and another
  // change notice.
  EXPECT_EQ(first, second);
  chart.canvas.Clear();
  const QImage cleared = Grab();
  EXPECT_NE(first, cleared);
}

TEST_F(ChartViewTest, FollowsEveryChangeOfItsModel) {
  DrawChart(chart, StoreWith({{0, Value(u"A")}}), CountedAnalysis(3), FrequencyMode::Absolute,
            kDesignInnerWidthTwips);
  EXPECT_TRUE(view->isVisible()) << "a drawing shows the view without being asked";
  HideCanvas(chart);
  EXPECT_FALSE(view->isVisible());
  // The view goes while the model lives on, so a watcher still registered would be called on a
  // destroyed widget.
  view.reset();
  chart.NotifyChanged();  // no watcher is left behind by a view that is gone
}

// A chart as a class would draw it: heights of three classes of thirty pupils.
TEST_F(ChartViewTest, RealisticChartOfThreeClasses) {
  SeriesStore store = StoreWith({{0, Value(u"１組")}, {1, Value(u"２組")}, {2, Value(u"３組")}});
  store.horizontalUnit = Value(u"cm");
  store.verticalUnit = Value(u"人");
  Analysis a = CountedAnalysis(9, 135, 5);
  // As above, the total of a row: the counts of each class of pupils add up to 30.
  a.largestCount = 30;
  const double counts[3][9] = {
      {0, 1, 3, 6, 9, 6, 3, 2, 0}, {1, 2, 5, 8, 7, 4, 2, 1, 0}, {0, 0, 2, 4, 7, 9, 5, 2, 1}};
  for (int s = 0; s < 3; ++s) {
    for (int c = 0; c < 9; ++c) a.table[s][c] = counts[s][c];
  }
  ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
  const QImage image = Grab();
  image.save(QString::fromStdString(OutputPath("dosu_chart_three_classes.png")));
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE("series " + std::to_string(s));
    // The highest vertex of each series: class 4 for the first, 3 for the second, 5 for the third,
    // thus keys 4, 103 and 205. No other series has the same count in that class, so no other
    // polygon's vertex covers the point.
    const LineObject& peak = chart.polygonSegments.at(100 * s + (s == 2 ? 5 : s == 1 ? 3 : 4));
    EXPECT_EQ(Describe(image.pixelColor(PixelOf(*view, peak.x2, peak.y2))),
              Describe(SeriesQColor(s)));
  }
}

}  // namespace
}  // namespace dosu

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Has to come before the QApplication, which picks its platform plugin when constructed. A
  // platform chosen from outside is kept; otherwise the tests run without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  dosu::InstallJapaneseFontSubstitution();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
