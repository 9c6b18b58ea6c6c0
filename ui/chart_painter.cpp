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

// A run of visible segments of one series, each beginning where the one before it ends: the
// polygon, or one line of the legend sample.
struct Run {
  const LineObject* first = nullptr;
  QPolygonF points;
};

bool Continues(const Run& run, const LineObject& line) {
  const LineObject& f = *run.first;
  return run.points.back() == QPointF(line.x1, line.y1) && line.widthPx == f.widthPx &&
         line.style == f.style && line.colour == f.colour;
}

std::vector<Run> RunsOfSeries(const LinePool& pool, int begin, int end) {
  std::vector<Run> runs;
  bool isPreviousVisible = false;
  for (int i = begin; i < end; ++i) {
    const LineObject& line = pool.at(i);
    if (!line.isVisible) {
      isPreviousVisible = false;
      continue;
    }
    if (isPreviousVisible && Continues(runs.back(), line)) {
      runs.back().points << QPointF(line.x2, line.y2);
    } else {
      Run run{&line, QPolygonF({QPointF(line.x1, line.y1), QPointF(line.x2, line.y2)})};
      // The legend sample is three coinciding lines; one of them shows it.
      if (runs.empty() || runs.back().points != run.points) runs.push_back(std::move(run));
    }
    isPreviousVisible = true;
  }
  return runs;
}

bool IsLegendSample(const Run& run, int s) {
  const LegendPlace slot = LegendSlot(s);
  return run.points.size() == 2 &&
         run.points[0] == QPointF(static_cast<float>(slot.x1), static_cast<float>(slot.y)) &&
         run.points[1].x() == static_cast<float>(slot.x2);
}

void PaintRun(Surface& surface, const Run& run, const SeriesMark* mark) {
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
    painter.drawPolyline(surface.twips.map(run.points));
    return;
  }
  // Side by side, the pattern carried on from one side to the next as along one line. (An
  // offset would turn a solid pen into an empty dash pattern.)
  const bool isDashed = pen.style() != Qt::SolidLine;
  double offsetWidths = 0;
  for (qsizetype k = 1; k < run.points.size(); ++k) {
    const QLineF side = surface.twips.map(QLineF(run.points[k - 1], run.points[k]));
    if (isDashed) pen.setDashOffset(offsetWidths);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, run.first->widthPx > 1 && IsSlanted(side));
    painter.drawLine(side);
    offsetWidths += side.length() / pen.widthF();
  }
}

void PaintSeriesLines(Surface& surface, const LinePool& pool) {
  for (int begin = 0; begin < pool.size(); begin += kSegmentsPerSeries) {
    const int s = begin / kSegmentsPerSeries;
    const int end = std::min(pool.size(), begin + kSegmentsPerSeries);
    const std::vector<Run> runs = RunsOfSeries(pool, begin, end);
    const bool isMarked = surface.style.isMonochrome && s < kSeriesCount;
    const std::optional<SeriesMark> mark =
        isMarked ? std::optional<SeriesMark>(SeriesMarkOf(s)) : std::nullopt;
    for (const Run& run : runs) PaintRun(surface, run, mark ? &*mark : nullptr);
    if (!mark) continue;
    for (const Run& run : runs) {
      const QColor colour = LineColour(run.first->colour, surface.ink);
      if (IsLegendSample(run, s)) {
        const QPointF middle = (run.points[0] + run.points[1]) / 2;
        PaintMarker(surface.painter, *mark, surface.twips.map(middle), surface.twipsPerPixel,
                    colour, surface.paper);
        continue;
      }
      for (const QPointF& vertex : run.points) {
        PaintMarker(surface.painter, *mark, surface.twips.map(vertex), surface.twipsPerPixel,
                    colour, surface.paper);
      }
    }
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

}  // namespace

void PaintChartModel(QPainter& painter, const ChartModel& model, const QPalette& palette,
                     double twipsPerPixel, QSize outerSizePx, const ChartStyle& style) {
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
  Surface surface{painter,
                  twips,
                  twipsPerPixel,
                  style,
                  ink,
                  paper,
                  engine != nullptr && engine->type() == QPaintEngine::Raster};

  painter.save();
  PaintFrame(surface, palette, outer, inner);
  painter.setClipRect(inner);
  PaintTexts(surface, model, inner);
  // Grid under ticks under axes under polygons, so the polygons are never hidden by the scale.
  PaintPool(surface, model.gridLines);
  PaintPool(surface, model.boundaryTicks);
  PaintLine(surface, model.verticalAxis);
  PaintLine(surface, model.horizontalAxis);
  PaintSeriesLines(surface, model.polygonSegments);
  painter.restore();
}

}  // namespace dosu
