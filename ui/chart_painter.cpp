#include "ui/chart_painter.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "chart/geometry.h"
#include "chart/palette.h"
#include "chart/series_runs.h"
#include "core/series_store.h"
#include "ui/japanese_font.h"
#include "ui/printed_texts.h"
#include "ui/series_marks.h"
#include "ui/window_colours.h"

namespace dosu {

namespace {

// The colours and the facts of the surface that every step of one paint needs.
struct Surface {
  QPainter& painter;
  QTransform twips;  // from the model's twips to the painter's coordinates
  double twipsPerPixel;
  ChartStyle style;
  QColor ink;
  QColor paper;  // what a hollow marker is filled with
  // Pixel surfaces draw the polygon side by side, each slanted side smoothed on its own as the
  // screen always has; vector surfaces get one real polyline per series.
  bool isPixelSurface;
};

QColor LineColour(int colour, const QColor& ink) {
  return colour == kWindowTextColour ? ink : FromPalette(colour);
}

// A width is twips, so a line grows with the surface's resolution; the pen is not cosmetic, so
// it grows with the painter's own scale and the device pixel ratio too. The points, not the
// pen, go through the twips transform: Qt then strokes the round ends in the painter's units,
// exactly as the screen always drew them. Thick lines get round ends so that the segments of a
// polygon join without notches.
QPen LinePen(const Surface& surface, const LineObject& line) {
  QPen pen(LineColour(line.colour, surface.ink));
  pen.setWidthF(line.widthPx * kTwipsPerDesignPixel / surface.twipsPerPixel);
  pen.setCapStyle(line.widthPx > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // One pen width on, two off: the dotted style of the grid, one pixel on two off at 96 dpi.
  if (line.style == LineStyle::Dotted) pen.setDashPattern({1, 2});
  return pen;
}

bool IsSlanted(const QLineF& line) { return line.x1() != line.x2() && line.y1() != line.y2(); }

void PaintLine(Surface& surface, const LineObject& line) {
  if (!line.isVisible) return;
  surface.painter.setPen(LinePen(surface, line));
  const QLineF l = surface.twips.map(QLineF(line.x1, line.y1, line.x2, line.y2));
  // Smoothing helps the slanted polygon sides; level and upright lines stay crisp.
  surface.painter.setRenderHint(QPainter::Antialiasing, line.widthPx > 1 && IsSlanted(l));
  surface.painter.drawLine(l);
}

void PaintPool(Surface& surface, const LinePool& pool) {
  for (int i = 0; i < pool.size(); ++i) PaintLine(surface, pool.at(i));
}

QPolygonF PolygonOf(const SeriesRun& run) {
  QPolygonF points;
  points.reserve(static_cast<qsizetype>(run.points.size()));
  for (const RunPoint& p : run.points) points << QPointF(p.x, p.y);
  return points;
}

void PaintRun(Surface& surface, const SeriesRun& run, const QPolygonF& points,
              const SeriesMark* mark) {
  QPen pen = LinePen(surface, *run.first);
  if (mark && !mark->dashPattern.isEmpty()) {
    pen.setDashPattern(mark->dashPattern);
    // Round ends would swallow the gaps of short dashes; the markers cover the corners.
    pen.setCapStyle(Qt::FlatCap);
  }
  QPainter& painter = surface.painter;
  if (!surface.isPixelSurface) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    painter.drawPolyline(surface.twips.map(points));
    return;
  }
  // Side by side, the pattern carried on from one side to the next as along one line. (An
  // offset would turn a solid pen into an empty dash pattern.)
  const bool isDashed = pen.style() != Qt::SolidLine;
  double offsetWidths = 0;
  for (qsizetype k = 1; k < points.size(); ++k) {
    const QLineF side = surface.twips.map(QLineF(points[k - 1], points[k]));
    if (isDashed) pen.setDashOffset(offsetWidths);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, run.first->widthPx > 1 && IsSlanted(side));
    painter.drawLine(side);
    offsetWidths += side.length() / pen.widthF();
  }
}

// Each series' runs are painted before its markers, so that a marker lies on its own lines.
void PaintRunsOfSeries(Surface& surface, const std::vector<SeriesRun>& runs,
                       const std::vector<QPolygonF>& polygons, std::size_t begin, std::size_t end) {
  const int s = runs[begin].series;
  const bool isMarked = surface.style.isMonochrome && s < kSeriesCount;
  const std::optional<SeriesMark> mark =
      isMarked ? std::optional<SeriesMark>(SeriesMarkOf(s)) : std::nullopt;
  for (std::size_t i = begin; i < end; ++i) {
    PaintRun(surface, runs[i], polygons[i], mark ? &*mark : nullptr);
  }
  if (!mark) return;
  for (std::size_t i = begin; i < end; ++i) {
    const SeriesRun& run = runs[i];
    const QColor colour = LineColour(run.first->colour, surface.ink);
    if (run.isLegendSample) {
      const QPointF middle = (polygons[i][0] + polygons[i][1]) / 2;
      PaintMarker(surface.painter, *mark, surface.twips.map(middle), surface.twipsPerPixel, colour,
                  surface.paper);
      continue;
    }
    for (const QPointF& vertex : polygons[i]) {
      PaintMarker(surface.painter, *mark, surface.twips.map(vertex), surface.twipsPerPixel, colour,
                  surface.paper);
    }
  }
}

void PaintSeriesLines(Surface& surface, const LinePool& pool) {
  const std::vector<SeriesRun> runs = SeriesRuns(pool);
  std::vector<QPolygonF> polygons;
  polygons.reserve(runs.size());
  for (const SeriesRun& run : runs) polygons.push_back(PolygonOf(run));
  for (std::size_t begin = 0; begin < runs.size();) {
    std::size_t end = begin + 1;
    while (end < runs.size() && runs[end].series == runs[begin].series) ++end;
    PaintRunsOfSeries(surface, runs, polygons, begin, end);
    begin = end;
  }
}

void PaintTexts(Surface& surface, const ChartModel& model, const QRectF& inner) {
  QPainter& painter = surface.painter;
  painter.setPen(surface.ink);
  // Point sizes are for a surface of 1440 / twipsPerPixel dots per inch; a device of another
  // resolution gets them in proportion, so that texts keep their size against the lines.
  const double deviceDpi = painter.device()->logicalDpiY();
  const TextPlacement place{surface.twips, surface.twipsPerPixel,
                            inner.width() * surface.twipsPerPixel,
                            (1440.0 / surface.twipsPerPixel) / deviceDpi};
  PaintPrintedTexts(painter, model.canvas.texts(), QFont(kJapaneseFace), place);
}

void PaintFrame(Surface& surface, const QPalette& palette, const QRectF& outer,
                const QRectF& inner) {
  QPainter& painter = surface.painter;
  painter.setRenderHint(QPainter::Antialiasing, false);
  switch (surface.style.background) {
    case ChartBackground::Window:
      painter.fillRect(outer, palette.base());
      break;
    case ChartBackground::White:
      painter.fillRect(outer, Qt::white);
      break;
    case ChartBackground::Transparent:
      break;
  }
  QPainterPath border;
  border.addRect(outer);
  border.addRect(inner);
  painter.fillPath(border, surface.ink);
}

// A line of primitives as a line object, so that it gets the pen the chart's lines get.
LineObject AsLineObject(const FigureLine& l) {
  LineObject line;
  line.x1 = static_cast<float>(l.x1);
  line.y1 = static_cast<float>(l.y1);
  line.x2 = static_cast<float>(l.x2);
  line.y2 = static_cast<float>(l.y2);
  line.widthPx = l.widthPx;
  line.style = l.style;
  line.colour = l.colour;
  return line;
}

std::optional<SeriesMark> MarkOfSeries(const Surface& surface, int series) {
  if (!surface.style.isMonochrome || series < 0 || series >= kSeriesCount) return std::nullopt;
  return SeriesMarkOf(series);
}

void PaintFigureRect(Surface& surface, const FigureRect& r) {
  QPainter& painter = surface.painter;
  const QRectF rect = surface.twips.mapRect(QRectF(r.x, r.y, r.width, r.height));
  QColor fill = LineColour(r.colour, surface.ink);
  fill.setAlphaF(static_cast<float>(std::clamp(r.fillOpacity, 0.0, 1.0)));
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(rect, fill);
  if (r.outlineWidthPx <= 0) return;
  FigureLine edge;
  edge.widthPx = r.outlineWidthPx;
  edge.colour = r.colour;
  QPen pen = LinePen(surface, AsLineObject(edge));
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (const auto mark = MarkOfSeries(surface, r.series); mark && !mark->dashPattern.isEmpty()) {
    pen.setDashPattern(mark->dashPattern);
  }
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect);
}

void PaintFigureLine(Surface& surface, const FigureLine& l) {
  QPen pen = LinePen(surface, AsLineObject(l));
  const std::optional<SeriesMark> mark = MarkOfSeries(surface, l.series);
  if (mark && !mark->dashPattern.isEmpty() && l.style == LineStyle::Solid) {
    pen.setDashPattern(mark->dashPattern);
    pen.setCapStyle(Qt::FlatCap);
  }
  QPainter& painter = surface.painter;
  const QLineF line = surface.twips.map(QLineF(l.x1, l.y1, l.x2, l.y2));
  painter.setPen(pen);
  painter.setRenderHint(QPainter::Antialiasing, l.widthPx > 1 && IsSlanted(line));
  painter.drawLine(line);
  if (!mark || !l.hasVertexMarks) return;
  const QColor colour = LineColour(l.colour, surface.ink);
  for (const QPointF& end : {line.p1(), line.p2()}) {
    PaintMarker(painter, *mark, end, surface.twipsPerPixel, colour, surface.paper);
  }
}

void PaintFigureTexts(Surface& surface, const Figure& figure) {
  QPainter& painter = surface.painter;
  painter.setPen(surface.ink);
  // Point sizes as the chart's texts take them, for a surface of 1440 / twipsPerPixel dpi.
  const double pointScale = (1440.0 / surface.twipsPerPixel) / painter.device()->logicalDpiY();
  QFont font(kJapaneseFace);
  for (const FigureText& t : figure.texts) {
    font.setPointSizeF(t.points * pointScale);
    painter.setFont(font);
    const QString text = QString::fromStdU16String(t.text);
    const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    const double available = t.maxWidthTwips / surface.twipsPerPixel;
    const double narrowing = t.maxWidthTwips > 0 ? Narrowing(advance, available) : 1;
    const double width = advance * narrowing;
    QPointF anchor = surface.twips.map(QPointF(t.x, t.y));
    if (t.anchor == TextAnchor::Centre) anchor.rx() -= width / 2;
    if (t.anchor == TextAnchor::Right) anchor.rx() -= width;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    const QRectF box(QPointF(0, 0), QSizeF(advance * 2 + 1, font.pointSizeF() * 4 + 1));
    painter.save();
    painter.translate(anchor);
    // A horizontal scale rather than a stretched font, as on the polygon chart.
    if (narrowing != 1) painter.scale(narrowing, 1);
    painter.drawText(box, flags, text);
    painter.restore();
  }
}

// The canvas's frame and inner area for an outer size in pixels, and the surface that paints
// the model's twips into that inner area: alike for the polygon chart and the other figures.
struct Canvas {
  QRectF outer;
  QRectF inner;
  Surface surface;
};

Canvas CanvasFor(QPainter& painter, const QPalette& palette, double twipsPerPixel,
                 QSize outerSizePx, const ChartStyle& style) {
  const double borderPx = kCanvasBorderPx * kTwipsPerDesignPixel / twipsPerPixel;
  const QRectF outer(QPointF(0, 0), QSizeF(outerSizePx));
  const QRectF inner = outer.adjusted(borderPx, borderPx, -borderPx, -borderPx);
  // The model's coordinates are twips from the top-left corner of the inner area.
  QTransform twips;
  twips.translate(inner.left(), inner.top());
  twips.scale(1 / twipsPerPixel, 1 / twipsPerPixel);
  const bool isOnWindow = style.background == ChartBackground::Window;
  // On paper or a slide the chart is black ink, whatever colours the desktop's theme gives.
  const QColor ink = isOnWindow ? palette.windowText().color() : QColor(Qt::black);
  const QColor paper = isOnWindow ? palette.base().color() : QColor(Qt::white);
  const QPaintEngine* engine = painter.paintEngine();
  return {outer,
          inner,
          {painter, twips, twipsPerPixel, style, ink, paper,
           engine != nullptr && engine->type() == QPaintEngine::Raster}};
}

}  // namespace

void PaintChartModel(QPainter& painter, const ChartModel& model, const QPalette& palette,
                     double twipsPerPixel, QSize outerSizePx, const ChartStyle& style) {
  Canvas canvas = CanvasFor(painter, palette, twipsPerPixel, outerSizePx, style);
  Surface& surface = canvas.surface;
  painter.save();
  PaintFrame(surface, palette, canvas.outer, canvas.inner);
  painter.setClipRect(canvas.inner);
  for (const FigureRect& bar : model.histogramBars) PaintFigureRect(surface, bar);
  PaintTexts(surface, model, canvas.inner);
  // Grid under ticks under axes under polygons, so the polygons are never hidden by the scale.
  PaintPool(surface, model.gridLines);
  PaintPool(surface, model.boundaryTicks);
  PaintLine(surface, model.verticalAxis);
  PaintLine(surface, model.horizontalAxis);
  PaintSeriesLines(surface, model.polygonSegments);
  painter.restore();
}

void PaintFigure(QPainter& painter, const Figure& figure, const QPalette& palette,
                 double twipsPerPixel, QSize outerSizePx, const ChartStyle& style) {
  Canvas canvas = CanvasFor(painter, palette, twipsPerPixel, outerSizePx, style);
  Surface& surface = canvas.surface;
  painter.save();
  PaintFrame(surface, palette, canvas.outer, canvas.inner);
  painter.setClipRect(canvas.inner);
  for (const FigureRect& r : figure.rects) PaintFigureRect(surface, r);
  for (const FigureLine& l : figure.lines) PaintFigureLine(surface, l);
  PaintFigureTexts(surface, figure);
  painter.restore();
}

}  // namespace dosu
