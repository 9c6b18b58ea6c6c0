#pragma once

#include <QPalette>
#include <QSize>

#include "chart/chart_model.h"
#include "chart/figure.h"

class QPainter;

namespace dosu {

// What lies behind the chart: the window's document colour as on the screen, white paper, or
// nothing, for a picture laid over a slide.
enum class ChartBackground { Window, White, Transparent };

// How a surface shows the chart; the default is the screen's look.
struct ChartStyle {
  // Each series also gets a dash pattern and a vertex marker of its own (in the legend too), so
  // that twelve series stay apart on a black-and-white printer or a washed-out projector.
  bool isMonochrome = false;
  ChartBackground background = ChartBackground::Window;

  friend bool operator==(const ChartStyle&, const ChartStyle&) = default;
};

// Paints a chart model onto any paint device (a widget, an image, SVG, PDF, a printer) whose
// painter coordinates span outerSizePx: the background, a border one design pixel wide, then
// inside it the printed texts and the visible line objects, twips turned into painter units by
// one transform. Line widths are twips inside that transform, so they scale with twipsPerPixel,
// with the painter's own transform and with the device pixel ratio alike.
void PaintChartModel(QPainter& painter, const ChartModel& model, const QPalette& palette,
                     double twipsPerPixel, QSize outerSizePx, const ChartStyle& style = {});

// Paints a chart of primitives the same way, with the same background, border, pens, fonts and
// black-and-white marks: its rectangles, then its lines, then its texts.
void PaintFigure(QPainter& painter, const Figure& figure, const QPalette& palette,
                 double twipsPerPixel, QSize outerSizePx, const ChartStyle& style = {});

}  // namespace dosu
