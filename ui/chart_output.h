#pragma once

#include <QByteArray>
#include <QImage>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <optional>

#include "chart/chart_model.h"
#include "ui/chart_painter.h"

class QIODevice;
class QPainter;

namespace dosu {

// A drawn chart as it leaves the screen: the model, the outer size of the picture box it was
// laid out for, the colours of the window and a title for the file's properties.
struct ChartFigure {
  const ChartModel* model = nullptr;
  // A chart of primitives (the cumulative polygon, the box plots), painted instead of the model.
  const Figure* primitives = nullptr;
  QSizeF outerTwips{kCanvasOuterWidthTwips, kCanvasOuterHeightTwips};
  QPalette palette;
  QString title;
  // What the chart is, for the description of a vector file.
  QString description = QStringLiteral("度数分布多角形");
  // The title also stands in a band above the chart, as the title strip does in the window, so
  // that a chart pasted or saved on its own still says what it shows.
  bool isTitled = false;
};

// The height of the band that carries the title above the chart, and the size of its text: the
// title strip's font, 20.25 points, at 20 twips a point.
inline constexpr double kTitleBandTwips = 660;
inline constexpr double kTitleTextTwips = 20.25 * 20;

// The whole picture: the chart's outer size, and the title band above it when titled.
QSizeF FigureTwips(const ChartFigure& figure);

// Paints the whole picture, band and chart, into painter coordinates that span
// FigureTwips(figure) / twipsPerPixel.
void PaintChartFigure(QPainter& painter, const ChartFigure& figure, double twipsPerPixel,
                      const ChartStyle& style);

enum class ChartFileFormat { Png, Svg, Pdf };

// The file name suffix of a format, without the dot.
QString FileSuffix(ChartFileFormat format);

struct ChartFileOptions {
  ChartFileFormat format = ChartFileFormat::Png;
  // Pixels of a PNG per pixel of a 96-dpi screen: 2 is sharp on a slide or a handout.
  double pngScale = 2;
  ChartStyle style{false, ChartBackground::White};
};

// The format a file name asks for by its suffix (.png, .svg, .pdf, any case).
std::optional<ChartFileFormat> FormatOfPath(const QString& path);

// The chart as pixels, scale times the size of a 96-dpi screen, with a matching resolution
// stored so that it keeps its size when placed in a document.
QImage RenderChartImage(const ChartFigure& figure, double scale, const ChartStyle& style);
// The chart as vector drawings with real lines and texts, sized in 96-dpi pixels.
QByteArray RenderChartSvg(const ChartFigure& figure, const ChartStyle& style);
// The same drawings into an open device; false when the device refused them.
bool WriteChartSvg(QIODevice& device, const ChartFigure& figure, const ChartStyle& style);
// A PDF of one page the chart's own size.
bool WriteChartPdf(QIODevice& device, const ChartFigure& figure, const ChartStyle& style);

// Header and footer lines of a printed page.
struct PageTexts {
  QString header;
  QString footer;
};

// Lays a page out: the header at the top, the footer at the bottom and the chart as large as
// fits between them, centred. pageRect is in the painter's coordinates, deviceDpi its
// resolution.
void PaintChartPage(QPainter& painter, const QRectF& pageRect, double deviceDpi,
                    const ChartFigure& figure, const ChartStyle& style, const PageTexts& texts);

// The printed page as a PDF, for a handout where no printer is set up: A4 lying on its side with
// the printer's usual margins, laid out by PaintChartPage. False when the device refused it.
bool WriteChartPagePdf(QIODevice& device, const ChartFigure& figure, const ChartStyle& style,
                       const PageTexts& texts);

// Writes the chart to a file through a temporary file in the same folder that replaces the
// file only once complete. Returns a Japanese message naming the file when that failed, an
// empty string when it was written.
QString WriteChartFile(const ChartFigure& figure, const QString& path,
                       const ChartFileOptions& options);

}  // namespace dosu
