// The chart on every surface the painter serves: SVG read back, PDF rasterised by poppler,
// PNG at two scales, a device pixel ratio of 2, the monochrome marks and texts kept to their
// places.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <set>
#include <string>

#include "chart/drawing.h"
#include "chart/geometry.h"
#include "core/class_bounds.h"
#include "core/number_text.h"
#include "tests/chart/chart_fixture.h"
#include "tests/common/pdf_pages.h"
#include "tests/ui/chart_figure.h"
#include "ui/chart_painter.h"
#include "ui/japanese_font.h"
#include "ui/printed_texts.h"
#include "ui/series_marks.h"

namespace dosu::test {
namespace {

using testing::CountedAnalysis;
using testing::Narrow;
using testing::ReadyModel;
using testing::StoreWith;
using testing::VisibleIndexes;

// Where a model point lies on a surface k times the size of a 96-dpi screen.
QPoint PixelAt(double k, double xTwips, double yTwips) {
  // The added k is one design pixel of offset at scale k, the same one the SVG test adds as 1 + x
  // / 15. With 15 twips to the pixel, x = 900 falls in column 1 + 60 = 61 at scale 1 and in column
  // 2 + 120 = 122 at scale 2. Fractions are cut off, so callers scan a range or look near the
  // point.
  return QPoint(qFloor(k + xTwips * k / kTwipsPerDesignPixel),
                qFloor(k + yTwips * k / kTwipsPerDesignPixel));
}

// The inner vertices of a series' polygon, P(0) .. P(ClassCount - 1).
std::vector<QPointF> InnerVertices(const ChartModel& chart, int s, int classCount) {
  // Segments are keyed 100 * series + class, so class 3 of series 2 is segment 203. Segment c ends
  // in P(c), so reading only the ends leaves out P(-1), where segment 0 starts. Stopping at
  // classCount - 1 leaves out the closing P(ClassCount).
  std::vector<QPointF> out;
  for (int c = 0; c < classCount; ++c) {
    const LineObject& seg = chart.polygonSegments.at(100 * s + c);
    out.emplace_back(seg.x2, seg.y2);
  }
  return out;
}

// The page reader takes a file path, so the bytes go through a file in the caller's folder. The
// name is fixed: a second call with the same folder replaces the first PDF.
QImage RasterisedPdf(const QByteArray& pdf, const QTemporaryDir& dir) {
  const QString file = dir.filePath(QStringLiteral("chart.pdf"));
  QFile out(file);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(pdf);
  // Closing flushes what QFile still buffers; the page is read by path right after, and could
  // otherwise be cut short.
  out.close();
  return RasterisedPdfPage(file);
}

// A failed write is recorded as a test failure but does not stop the test, so callers still get
// whatever bytes were written and must check the page they make from them.
QByteArray PdfOf(const ChartFigure& figure, const ChartStyle& style) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(WriteChartPdf(buffer, figure, style));
  return bytes;
}

// Pictures to look at go to DOSU_SHOT_DIR, or beside the test.
QString ShotPath(const char* name) {
  // A variable that is set but empty counts as unset here, so the pictures then go to the current
  // folder.
  const QString dir = qEnvironmentVariableIsEmpty("DOSU_SHOT_DIR")
                          ? QDir::currentPath()
                          : qEnvironmentVariable("DOSU_SHOT_DIR");
  QDir().mkpath(dir);
  return dir + u'/' + QString::fromLatin1(name);
}

// Reads the SVG back as shapes and texts and finds each polygon by its series' colour. Series
// missing from the store must leave no polygon at all.
TEST(ChartSvgTest, HoldsOnePolylinePerSeriesWithItsColourVerticesAndTheLabels) {
  const auto lesson = DrawnSample();
  const Analysis& a = lesson->analysis();
  // The rest rests on this count: 8 classes give polygons of 10 vertices and boundary labels 0 to
  // 9.
  ASSERT_EQ(a.classCount, 8);
  const SvgContent svg = ReadSvg(RenderChartSvg(FigureOf(lesson->chart()), {}));
  ASSERT_TRUE(svg.isWellFormed);

  for (int s = 0; s < kSeriesCount; ++s) {
    SCOPED_TRACE("series " + std::to_string(s));
    const std::vector<SvgShape> polygons = PolygonsIn(svg, SeriesQColor(s));
    if (!lesson->store().isPresent(s)) {
      EXPECT_TRUE(polygons.empty());
      continue;
    }
    ASSERT_EQ(polygons.size(), 1u);
    // P(-1) .. P(ClassCount): a vertex on the axis before the first class and after the last.
    EXPECT_EQ(polygons[0].pointCount(), a.classCount + 2);
    const QStringList points = polygons[0].points.split(u' ', Qt::SkipEmptyParts);
    // Segment 100 * s is the first of its series, and its start is P(-1), the first point of the
    // polyline. The 1 added below is the same one-pixel offset as in PixelAt.
    const LineObject& first = lesson->chart().polygonSegments.at(100 * s);
    EXPECT_NEAR(points[0].section(u',', 0, 0).toDouble(), 1 + first.x1 / 15.0, 0.01);
    EXPECT_NEAR(points[0].section(u',', 1, 1).toDouble(), 1 + first.y1 / 15.0, 0.01);
    EXPECT_EQ(polygons[0].dashes, QString()) << "the screen's look has solid lines";
  }
  // One boundary more than the classes need is labelled, so the loop runs to classCount + 1.
  // Blanks around the number are trimmed before the comparison.
  for (int b = 0; b <= a.classCount + 1; ++b) {
    const QString label =
        QString::fromStdU16String(NumericText(a.classStart + b * a.classWidth)).trimmed();
    EXPECT_TRUE(svg.texts.contains(label)) << label.toStdString();
  }
  EXPECT_TRUE(svg.texts.contains(QStringLiteral("セトサ")));
}

// Checks the page by its pixels: line thickness first, then the colours at the polygon vertices.
// Bounds are loose because the rasteriser may smooth a 3-pixel line into 2 to 4 dark pixels.
TEST(ChartPdfTest, RasterisedPageShowsTheSeriesColoursAndTheAxesInTheirPlaces) {
  const auto lesson = DrawnSample();
  const ChartModel& chart = lesson->chart();
  QTemporaryDir dir;
  const QImage page = RasterisedPdf(PdfOf(FigureOf(chart), {}), dir);
  ASSERT_FALSE(page.isNull());
  page.save(ShotPath("sample_pdf_page.png"));
  // One page the chart's size: 15855 x 9015 twips at 96 dpi, give or take poppler's rounding.
  EXPECT_NEAR(page.width(), 1057, 1);
  EXPECT_NEAR(page.height(), 601, 1);

  // Scans row 267 from column 61 to 74, a window that crosses the vertical axis and is much wider
  // than its line.
  const int axisRun =
      DarkRunAcross(page, PixelAt(1, 0, 4000).y(), PixelAt(1, 900, 0).x(), PixelAt(1, 1100, 0).x());
  EXPECT_GE(axisRun, 2);
  EXPECT_LE(axisRun, 4);
  // The same for the horizontal axis: column 1027, rows 494 to 507.
  const int baseRun =
      DarkRunDown(page, PixelAt(1, 15400, 0).x(), PixelAt(1, 0, 7400).y(), PixelAt(1, 0, 7600).y());
  EXPECT_GE(baseRun, 2);
  EXPECT_LE(baseRun, 4);
  for (int s = 0; s < 3; ++s) {
    for (const QPointF& v : InnerVertices(chart, s, lesson->analysis().classCount)) {
      // y grows downwards, so this skips the vertices at the foot of the chart, where the series'
      // colour can't be expected.
      if (v.y() >= 7400) continue;  // on the axis, painted under it in ink
      SCOPED_TRACE("series " + std::to_string(s) + " at x " + std::to_string(v.x()));
      EXPECT_TRUE(HasColourNear(page, PixelAt(1, v.x(), v.y()), SeriesQColor(s)));
    }
  }
}

TEST(ChartImageTest, TwiceTheScaleDrawsLinesTwiceAsThickAndKeepsTheDottedLook) {
  const auto lesson = DrawnSample();
  // The figure keeps only the address of the chart, which belongs to the lesson; the lesson must
  // therefore outlive every use of the figure.
  const ChartFigure figure = FigureOf(lesson->chart());
  const QImage single = RenderChartImage(figure, 1, {});
  const QImage twice = RenderChartImage(figure, 2, {false, ChartBackground::White});
  ASSERT_EQ(single.size(), QSize(1057, 601));
  ASSERT_EQ(twice.size(), QSize(2114, 1202));
  twice.save(ShotPath("sample_2x.png"));
  // Dots per metre times 0.0254 gives dots per inch. Twice the pixels at 192 instead of 96 dpi
  // print at the same size.
  EXPECT_EQ(qRound(twice.dotsPerMeterX() * 0.0254), 192) << "keeps its size in a document";

  for (double k : {1.0, 2.0}) {
    SCOPED_TRACE("scale " + std::to_string(k));
    const QImage& image = k == 1 ? single : twice;
    const int y = PixelAt(k, 0, 4000).y();
    // Exact here, unlike on the PDF page: 3 dark pixels at scale 1 and 6 at scale 2.
    EXPECT_EQ(DarkRunAcross(image, y, PixelAt(k, 900, 0).x(), PixelAt(k, 1100, 0).x()), 3 * k);
    const int x = PixelAt(k, 15400, 0).x();
    EXPECT_EQ(DarkRunDown(image, x, PixelAt(k, 0, 7400).y(), PixelAt(k, 0, 7600).y()), 3 * k);
    // The top grid line, label 24 of scale top 25: k pixels on, 2k off.
    const LineObject& grid = lesson->chart().gridLines.at(12);
    // A hidden grid line would leave a row of paper only, and the pattern check below would fail
    // without telling why.
    ASSERT_TRUE(grid.isVisible);
    const int gridY = PixelAt(k, 0, grid.y1).y();
    std::string row;
    // Writes 12k pixels of the row as text, four periods of 3k. The pattern searched below is 7k
    // long, so it fits wherever in a period the window starts.
    for (int gx = PixelAt(k, 9000, 0).x(); gx < PixelAt(k, 9000, 0).x() + 12 * k; ++gx) {
      row += image.pixelColor(gx, gridY).lightness() < 128 ? '#' : '.';
    }
    const std::string on(static_cast<std::size_t>(k), '#');
    const std::string off(static_cast<std::size_t>(2 * k), '.');
    // At scale 2 this looks for ##....##....## in the row.
    EXPECT_NE(row.find(on + off + on + off + on), std::string::npos) << row;
    // No run may be longer than k. Without this check the search above could also match the tail
    // of a longer dash.
    EXPECT_EQ(row.find(on + '#'), std::string::npos) << row;
  }
}

TEST(ChartImageTest, ADevicePixelRatioOfTwoDrawsSixDevicePixelsForAThreePixelLine) {
  const auto lesson = DrawnSample();
  QImage image(2114, 1202, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter starts, so that it paints in 1057 x 601 logical pixels on 2114 x 1202
  // real ones.
  image.setDevicePixelRatio(2);
  // A new QImage holds undefined pixels, so the paper has to be laid before anything is painted or
  // counted.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintChartModel(painter, lesson->chart(), QPalette(), kTwipsPerDesignPixel, QSize(1057, 601));
  painter.end();
  // pixelColor counts device pixels, not logical ones, hence the places are taken at scale 2.
  EXPECT_EQ(DarkRunAcross(image, PixelAt(2, 0, 4000).y(), PixelAt(2, 900, 0).x(),
                          PixelAt(2, 1100, 0).x()),
            6);
}

// Twelve series, each with a peak in another class, drawn over five classes.
ChartModel TwelveSeriesChart() {
  // Returns the chart by value; the store and the analysis are local and end with this call.
  ChartModel chart = ReadyModel();
  SeriesStore store;
  for (int s = 0; s < kSeriesCount; ++s) {
    store.names[static_cast<std::size_t>(s)] = Value(u"組" + NumericText(s + 1));
  }
  Analysis a = CountedAnalysis(5, 0, 10);
  for (int s = 0; s < kSeriesCount; ++s) {
    // The peak lies where (s + c) % 5 is 4: series 0 peaks in class 4 with 5, series 1 in class 3
    // with 6. Series s and s + 5 peak in the same class, but s % 3 lifts them by different
    // amounts, so no two polygons coincide. No count is zero.
    for (int c = 0; c < 5; ++c) a.table[s][c] = 1 + (s + c) % 5 + s % 3;
  }
  EXPECT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
  return chart;
}

// Checks the marks first in the table SeriesMarkOf gives, then as they come out in a drawn SVG.
TEST(MonochromeTest, EachOfTwelveSeriesHasItsOwnDashPatternAndMarker) {
  std::set<std::vector<qreal>> patterns;
  std::set<std::pair<MarkerShape, bool>> markers;
  for (int s = 0; s < kSeriesCount; ++s) {
    const SeriesMark mark = SeriesMarkOf(s);
    patterns.insert(std::vector<qreal>(mark.dashPattern.begin(), mark.dashPattern.end()));
    // A cross and a plus have no inside to fill, so both count as filled. Otherwise a filled and
    // an unfilled cross, which look alike, would pass as two different markers.
    markers.insert({mark.shape, mark.isFilled || mark.shape == MarkerShape::Cross ||
                                    mark.shape == MarkerShape::Plus});
  }
  EXPECT_EQ(patterns.size(), 12u);
  EXPECT_EQ(markers.size(), 12u);
  // Series are numbered 0 to 11, so 12 is the first index out of range.
  EXPECT_THROW(SeriesMarkOf(12), std::out_of_range);

  const ChartModel chart = TwelveSeriesChart();
  const SvgContent svg = ReadSvg(RenderChartSvg(FigureOf(chart), {true, ChartBackground::White}));
  ASSERT_TRUE(svg.isWellFormed);
  std::set<QString> drawnPatterns;
  // Five classes plus the two ends on the axis.
  const int vertices = 5 + 2;
  for (int s = 0; s < kSeriesCount; ++s) {
    SCOPED_TRACE("series " + std::to_string(s));
    const QColor colour = SeriesQColor(s);
    const std::vector<SvgShape> polygons = PolygonsIn(svg, colour);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].pointCount(), vertices);
    EXPECT_EQ(polygons[0].dashes.isEmpty(), s == 0) << "only the first series is solid";
    drawnPatterns.insert(polygons[0].dashes);
    // A marker at every vertex and one in the legend: a shape in the series' colour, or two
    // short strokes for a cross or a plus.
    int shapes = 0;
    int strokes = 0;
    for (const SvgShape& shape : svg.shapes) {
      // Filled markers are found by their fill and hollow ones by their stroke, so either match is
      // enough.
      if (shape.stroke != colour.name() && shape.fill != colour.name()) continue;
      if (shape.element != u"polyline") ++shapes;
      // Two points make a single stroke; the polygon itself has seven and is not counted.
      if (shape.element == u"polyline" && shape.pointCount() == 2) ++strokes;
    }
    const MarkerShape shape = SeriesMarkOf(s).shape;
    if (shape == MarkerShape::Cross || shape == MarkerShape::Plus) {
      // Seven vertices and the legend make 8 markers of two strokes each, 16 in all, and the line
      // of the legend sample makes 17.
      EXPECT_EQ(strokes, 2 * (vertices + 1) + 1) << "the legend sample is the one stroke more";
    } else {
      // The legend's sample line is a polyline and so not among the shapes: 8 markers give exactly
      // 8.
      EXPECT_EQ(shapes, vertices + 1);
    }
  }
  // The empty pattern of the solid first series counts as one of the twelve.
  EXPECT_EQ(drawnPatterns.size(), 12u);

  // The screen's look has neither patterns nor markers.
  const SvgContent plain = ReadSvg(RenderChartSvg(FigureOf(chart), {}));
  // Markers are looked for by the fill of one series, number 3, standing for the rest. Dashes are
  // allowed on black polylines only, which leaves room for the dotted grid.
  for (const SvgShape& shape : plain.shapes) {
    EXPECT_TRUE(shape.element == u"polyline" || shape.fill != SeriesQColor(3).name());
    if (shape.element == u"polyline") {
      EXPECT_TRUE(shape.dashes.isEmpty() || shape.stroke == QColor(Qt::black).name());
    }
  }
}

// Draws the same chart with and without the monochrome marks and compares the same few pixels of
// each legend sample, so that what is found can only come from the marker.
TEST(MonochromeTest, TheLegendShowsEachSeriesMarker) {
  const ChartModel chart = TwelveSeriesChart();
  const QImage mono = RenderChartImage(FigureOf(chart), 2, {true, ChartBackground::White});
  const QImage colour = RenderChartImage(FigureOf(chart), 2, {false, ChartBackground::White});
  mono.save(ShotPath("twelve_series_mono_2x.png"));
  for (int s = 0; s < kSeriesCount; ++s) {
    SCOPED_TRACE("series " + std::to_string(s));
    const LegendPlace slot = LegendSlot(s);
    // The middle of the sample line, where its marker is expected.
    const QPoint middle = PixelAt(2, (slot.x1 + slot.x2) / 2, slot.y);
    // Rows beyond the 6-pixel line, where only a marker reaches.
    auto count = [&](const QImage& image) {
      int n = 0;
      // At scale 2 the line covers about 3 pixels to each side of its middle, so rows 4 to 6 above
      // and below are free of it.
      for (int dy : {-6, -5, -4, 4, 5, 6}) {
        for (int dx = -8; dx <= 8; ++dx) {
          n += IsNear(image.pixelColor(middle + QPoint(dx, dy)), SeriesQColor(s), 60) ? 1 : 0;
        }
      }
      return n;
    };
    EXPECT_GT(count(mono), 0);
    // The counter-check: the plain line must not reach these rows, or the count above would prove
    // nothing about markers.
    EXPECT_EQ(count(colour), 0);
  }
}

TEST(ChartTextPlaceTest, ALongLegendNameIsNarrowedToEndWhereTheNextColumnBegins) {
  ChartModel chart = ReadyModel();
  const SeriesStore store = StoreWith({{0, Value(u"とても長い名前のついた系列")}});
  Analysis a = CountedAnalysis(5, 0, 10);
  // Gives the only series something to draw, 3 in class 2.
  a.table[0][2] = 3;
  ASSERT_TRUE(DrawChart(chart, store, a, FrequencyMode::Absolute, kDesignInnerWidthTwips));
  const QImage image = RenderChartImage(FigureOf(chart), 1, {false, ChartBackground::White});
  const int top = PixelAt(1, 0, kLegendNameY[0]).y();
  // A band of 350 twips, about 23 pixels, to take in the height of the name.
  const int bottom = PixelAt(1, 0, kLegendNameY[0] + 350).y();
  auto darkIn = [&](double fromTwips, double toTwips) {
    int n = 0;
    for (int y = top; y <= bottom; ++y) {
      // The right edge is left out, so two ranges that meet at one place share no column.
      for (int x = PixelAt(1, fromTwips, 0).x(); x < PixelAt(1, toTwips, 0).x(); ++x) {
        n += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
      }
    }
    return n;
  };
  // Only one series is drawn, so any ink from the next column's start onwards would be this name
  // running over.
  EXPECT_EQ(darkIn(kLegendSampleX + kLegendColumnStep, 6000), 0) << "the next column stays free";
  // The last 300 twips, 20 pixels, must hold ink. This keeps the name from being narrowed or cut
  // more than it needs.
  EXPECT_GT(darkIn(kLegendSampleX + kLegendColumnStep - 300, kLegendSampleX + kLegendColumnStep), 0)
      << "the name reaches to the end of its place";
}

// The boundary labels of a drawn chart, in the order they stand.
std::vector<PrintedText> BoundaryLabels(const ChartModel& chart) {
  // Keeps the order of the canvas, which the thinning test relies on when it takes label j for
  // boundary j * step.
  std::vector<PrintedText> out;
  for (const PrintedText& t : chart.canvas.texts()) {
    if (t.role == TextRole::BoundaryLabel) out.push_back(t);
  }
  return out;
}

// Checks each case in two stages: which labels the chart holds, then where they end up once fitted
// to the font at hand. The sample is drawn through the lesson, the tables directly.
TEST(ChartTextPlaceTest, BoundaryLabelsThatWouldOverlapAreThinnedAndKeepOneSize) {
  struct Case {
    const char* name;
    std::u16string width;  // for the sample sheet; empty for the table below
    Analysis table;
    int step;  // every how many boundaries a label stands
  };
  // A table of n classes has boundaries 0 to n + 1. With 21 classes and step 2 that gives 22 / 2 +
  // 1 = 12 labels; with 41 classes and step 5 it gives 42 / 5 + 1 = 9, the last at boundary 40.
  const Case cases[] = {
      {"the sample as proposed", u"", {}, 1},
      {"the sample at width 0.1", u"0.1", {}, 5},
      {"the sample at width 0.2", u"0.2", {}, 2},
      {"scores 0 to 100 at width 5", {}, CountedAnalysis(21, 0, 5), 2},
      {"41 classes of width 1 from 100", {}, CountedAnalysis(41, 100, 1), 5},
      {"ten classes of width 10", {}, CountedAnalysis(10, 0, 10), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared outside the branches because the chart pointer may refer into this lesson until the
    // end of the pass; the same holds for the table.
    std::unique_ptr<Lesson> lesson;
    ChartModel table = ReadyModel();
    const ChartModel* chart = &table;
    Analysis a = c.table;
    // A case without a table of its own has no classes and stands for the sample sheet.
    if (c.table.classCount == 0) {
      lesson = DrawnSample();
      if (!c.width.empty()) {
        // The sheet's own start.
        ASSERT_TRUE(lesson->Draw(u"4", c.width, FrequencyMode::Absolute).ok());
      }
      chart = &lesson->chart();
      // Taken after any redraw, as the new width changes the classes.
      a = lesson->analysis();
    } else {
      a.table[0][2] = 3;
      ASSERT_TRUE(DrawChart(table, StoreWith({{0, Value(u"A")}}), a, FrequencyMode::Absolute,
                            kDesignInnerWidthTwips));
    }
    const int lastBoundary = a.classCount + 1;
    EXPECT_EQ(VisibleIndexes(chart->boundaryTicks).size(),
              static_cast<std::size_t>(lastBoundary + 1))
        << "a tick at every boundary";

    // Boundaries 0, step, 2 * step, ... and no other carry their value.
    const std::vector<PrintedText> labels = BoundaryLabels(*chart);
    // Asserted rather than expected, since the labels and their fitted forms are indexed by this
    // count below.
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(lastBoundary / c.step + 1));
    for (std::size_t j = 0; j < labels.size(); ++j) {
      const double value = ClassBoundary(a.classStart, a.classWidth, static_cast<int>(j) * c.step);
      EXPECT_EQ(labels[j].text, NumericText(value)) << j;
    }

    // Painted in the faces found here: one size, one narrowing, and each label's ink ends
    // before the next one's begins.
    QImage device(8, 8, QImage::Format_ARGB32);
    // No scaling or shift, so the fitted places can be compared in the chart's own twips. The
    // small image only provides font metrics; nothing is painted on it.
    const TextPlacement place{QTransform(), kTwipsPerDesignPixel, kDesignInnerWidthTwips, 1};
    const std::vector<FittedText> fitted = FitTexts(labels, QFont(kJapaneseFace), place, &device);
    for (std::size_t j = 0; j < labels.size(); ++j) {
      EXPECT_DOUBLE_EQ(fitted[j].font.pointSizeF(), fitted[0].font.pointSizeF());
      EXPECT_EQ(fitted[j].narrowing, fitted[0].narrowing);
      // The last label has no neighbour to run into.
      if (j + 1 == labels.size()) continue;
      const QFontMetricsF metrics(fitted[j].font, &device);
      // Turns the font's advance from pixels into twips and applies the narrowing, which the
      // metrics know nothing of.
      const auto twips = [&](const std::u16string& text) {
        return metrics.horizontalAdvance(QString::fromStdU16String(text)) * kTwipsPerDesignPixel *
               fitted[j].narrowing;
      };
      const std::u16string& next = labels[j + 1].text;
      // The leading blanks of the next label leave no ink, so this label may reach into them. For
      // a text like " 20" the prefix is one blank, and the limit moves right by its width.
      const std::u16string nextBlank = next.substr(0, next.find_first_not_of(u' '));
      EXPECT_LT(fitted[j].leftTwips + twips(labels[j].text),
                fitted[j + 1].leftTwips + twips(nextBlank))
          << Narrow(labels[j].text) << " runs into" << Narrow(next);
    }
    // Holds only for the cases without thinning or a width of their own; the others may be
    // narrowed.
    if (c.step == 1 && c.width.empty()) {
      EXPECT_EQ(fitted[0].narrowing, 1) << "labels that fit stay as they were";
    }
  }
}

TEST(ChartTextPlaceTest, BoundaryLabelsOfTheSampleAtWidthPointOneCanBeRead) {
  const auto lesson = DrawnSample();
  ASSERT_TRUE(lesson->Draw(u"4", u"0.1", FrequencyMode::Absolute).ok());
  const QImage image =
      RenderChartImage(FigureOf(lesson->chart()), 1, {false, ChartBackground::White});
  image.save(ShotPath("sample_width_0.1.png"));
  // Under the axis, between the ticks' ends and the unit's row, every shown label is apart from
  // the next: a column of paper lies between any two of them.
  const int top = PixelAt(1, 0, kBoundaryLabelY).y();
  // The row of the unit is left out, as its ink would fill columns between the labels.
  const int bottom = PixelAt(1, 0, kHorizontalUnitY).y();
  std::vector<int> inkColumns;
  for (int x = 0; x < image.width(); ++x) {
    bool hasInk = false;
    // Stops at the first dark pixel, as one is enough to mark the column.
    for (int y = top; y < bottom && !hasInk; ++y) hasInk = image.pixelColor(x, y).lightness() < 128;
    if (hasInk) inkColumns.push_back(x);
  }
  int runs = inkColumns.empty() ? 0 : 1;
  for (std::size_t k = 1; k < inkColumns.size(); ++k) {
    // A new run needs two empty columns: ink in 10 and 13 makes two runs, ink in 10 and 12 stays
    // one.
    if (inkColumns[k] > inkColumns[k - 1] + 2) ++runs;
  }
  const std::size_t labels = BoundaryLabels(lesson->chart()).size();
  // At least, not exactly: a gap within a label, as between two digits, adds a run of its own.
  EXPECT_GE(static_cast<std::size_t>(runs), labels) << "no two labels run together";
}

TEST(ChartTextPlaceTest, TheUnitOfTheVariableKeepsClearOfTheRightBorder) {
  const auto lesson = DrawnSample();
  const QImage image =
      RenderChartImage(FigureOf(lesson->chart()), 2, {false, ChartBackground::White});
  // The rows of the unit label, (cm), and the columns of its margin inside the right border.
  const int top = PixelAt(2, 0, kHorizontalUnitY).y();
  const int bottom = PixelAt(2, 0, kHorizontalUnitY + 350).y();
  const int borderLeft = PixelAt(2, kDesignInnerWidthTwips, 0).x();
  // The 2 pixels, one design pixel at this scale, allow for ink rounded just past the margin.
  const int marginLeft = PixelAt(2, kDesignInnerWidthTwips - kUnitMarginTwips, 0).x() + 2;
  int inUnit = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = marginLeft; x < borderLeft; ++x) {
      EXPECT_GE(image.pixelColor(x, y).lightness(), 128) << "ink at " << x << "," << y;
    }
    // Looks at the 60 pixels left of the margin. Without ink there, the empty margin would only
    // show that the label is missing.
    for (int x = marginLeft - 60; x < marginLeft; ++x)
      inUnit += image.pixelColor(x, y).lightness() < 128;
  }
  EXPECT_GT(inUnit, 0) << "the label ends at its margin";
}

TEST(ChartFileTest, AFolderThatCannotBeWrittenIsNamedAndNothingIsLeft) {
  const auto lesson = DrawnSample();
  QTemporaryDir dir;
  // The folder in this path is never made. That stops the write even for root, whom folder
  // permissions would not.
  const QString path = dir.filePath(QStringLiteral("ない/図.png"));
  const QString message = WriteChartFile(FigureOf(lesson->chart()), path, {});
  EXPECT_TRUE(message.contains(QStringLiteral("図.png"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("書き込めません"))) << message.toStdString();
  EXPECT_FALSE(QFile::exists(path));
}

// A full disk, made with a tiny tmpfs where the machine allows mounting one (root in CI).
class FullDisk {
 public:
  FullDisk() {
    // Without root the folder stays an ordinary one and isMounted() false, so a test has to ask
    // before relying on the 24k limit.
    if (geteuid() != 0) return;
    const QString folder = dir_.path();
    // execute gives the exit code, or a negative number when the program can't be started or
    // crashes, so only 0 counts as mounted.
    isMounted_ =
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=24k"), QStringLiteral("tmpfs"), folder}) == 0;
  }
  // Runs before dir_ is destroyed, so the disk is off the folder when QTemporaryDir removes it.
  // Files on it must be closed by then, as a disk in use can't be unmounted.
  ~FullDisk() {
    if (isMounted_) QProcess::execute(QStringLiteral("umount"), {dir_.path()});
  }
  bool isMounted() const { return isMounted_; }
  QString filePath(const QString& name) const { return dir_.filePath(name); }
  // Hidden files are listed too, so a temporary file whose name starts with a dot is not missed.
  QStringList entries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

 private:
  QTemporaryDir dir_;
  bool isMounted_ = false;
};

TEST(ChartFileTest, AFullDiskIsToldAndTheOldFileStaysWhole) {
  // Declared first and so destroyed last, after the files opened on it below.
  FullDisk disk;
  if (!disk.isMounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const QString path = disk.filePath(QStringLiteral("図.png"));
  {
    // The inner block closes the file, which puts its contents on the disk before the chart is
    // written over it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
  }
  const auto lesson = DrawnSample();
  ChartFileOptions options;
  // Four times the size makes a picture of 4228 x 2404 pixels, meant to outgrow the 24k disk.
  options.pngScale = 4;
  const QString message = WriteChartFile(FigureOf(lesson->chart()), path, options);
  EXPECT_TRUE(message.contains(QStringLiteral("ディスクの空き"))) << message.toStdString();
  // Opened anew by path, so it reads whatever file now bears the name.
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old picture"));
  EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("図.png")}) << "no temporary file left";
}

}  // namespace
}  // namespace dosu::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Must come before the application is made, which picks its platform then. A platform already
  // set is kept; otherwise no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives until the tests are done, as fonts and their metrics need a running application.
  QGuiApplication app(argc, argv);
  // Done before the first test, so that all texts are measured and drawn with the same
  // substitution.
  dosu::InstallJapaneseFontSubstitution();
  return RUN_ALL_TESTS();
}
