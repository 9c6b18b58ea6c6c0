/*
 * Turns a ChartFigure into PNG, SVG or PDF output, or into a printed page with header and footer.
 * Sizes are kept in twips, 1440 to the inch, and twipsPerPixel says how many of them fall on one
 * unit of the target. Each renderer sets up its device, chooses that ratio and ends in
 * PaintChartFigure, which paints the title band and then the chart below it. WriteChartFile picks
 * the renderer by format and passes it to the temporary-file writer. No state is kept between
 * calls.
 */
#include "ui/chart_output.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "ui/japanese_font.h"
#include "ui/saved_file.h"

namespace dosu {

namespace {

constexpr double kScreenDpi = 96;
constexpr double kPdfDpi = 1200;
constexpr double kMetresPerInch = 0.0254;

// Rounds each side on its own to whole pixels: the 660 twips of a title band at 15 twips per pixel
// give 44.
QSize Pixels(QSizeF twips, double twipsPerPixel) {
  return QSize(qRound(twips.width() / twipsPerPixel), qRound(twips.height() / twipsPerPixel));
}

// The whole picture in pixels.
QSize OuterPixels(const ChartFigure& figure, double twipsPerPixel) {
  return Pixels(FigureTwips(figure), twipsPerPixel);
}

// Primitives win when both pointers are set; with neither set nothing is painted. outer is the
// size of the chart alone, without the title band.
void PaintSized(QPainter& painter, const ChartFigure& figure, double twipsPerPixel, QSize outer,
                const ChartStyle& style) {
  if (figure.primitives) {
    PaintFigure(painter, *figure.primitives, figure.palette, twipsPerPixel, outer, style);
  } else if (figure.model) {
    PaintChartModel(painter, *figure.model, figure.palette, twipsPerPixel, outer, style);
  }
}

void Paint(QPainter& painter, const ChartFigure& figure, double twipsPerPixel,
           const ChartStyle& style) {
  PaintChartFigure(painter, figure, twipsPerPixel, style);
}

// The title centred in its band on the chart's background, narrowed where it would not fit.
// As the chart's own texts: a point size for the device's resolution and a horizontal scale
// for the narrowing, which every surface keeps alike (SVG keeps no font stretch).
void PaintTitleBand(QPainter& painter, const ChartFigure& figure, double twipsPerPixel,
                    const ChartStyle& style) {
  const QRectF band(0, 0, figure.outerTwips.width() / twipsPerPixel,
                    kTitleBandTwips / twipsPerPixel);
  switch (style.background) {
    case ChartBackground::Window:
      painter.fillRect(band, figure.palette.base());
      break;
    case ChartBackground::White:
      painter.fillRect(band, Qt::white);
      break;
    case ChartBackground::Transparent:
      break;
  }
  // The first quotient is the resolution the picture is drawn at, the second the one the device
  // reports. Where they agree the title keeps its 20.25 points; at 2.4 twips per dot on a 1200-dpi
  // device the scale is 600 / 1200 = 0.5, and the title shrinks with the chart to 10.125 points.
  const double pointScale = (1440.0 / twipsPerPixel) / painter.device()->logicalDpiY();
  QFont font(kJapaneseFace);
  font.setPointSizeF(kTitleTextTwips / 20 * pointScale);
  painter.save();
  painter.setFont(font);
  const bool isOnWindow = style.background == ChartBackground::Window;
  painter.setPen(isOnWindow ? figure.palette.windowText().color() : QColor(Qt::black));
  // Keeps one text height free at each end of the band. The test room > 0 below prevents a zero or
  // negative scale on a very narrow picture.
  const double room = band.width() - 2 * kTitleTextTwips / twipsPerPixel;
  const double advance = painter.fontMetrics().horizontalAdvance(figure.title);
  const double narrowing = advance > room && room > 0 ? room / advance : 1;
  painter.translate(band.center().x(), 0);
  painter.scale(narrowing, 1);
  // The painter is already scaled, so the box is widened by the same factor to cover the band
  // again: with a band of 600 and a narrowing of 0.5 it runs from -600 to 600 and lands on 600
  // pixels. The origin is the middle of the band, so the text narrows towards the centre.
  const QRectF box(-band.width() / (2 * narrowing), 0, band.width() / narrowing, band.height());
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, figure.title);
  painter.restore();
}

// The pngScale option counts for PNG alone; the vector formats have fixed resolutions. False means
// the picture was not written.
bool WriteFormat(QIODevice& device, const ChartFigure& figure, const ChartFileOptions& options) {
  switch (options.format) {
    case ChartFileFormat::Png:
      return RenderChartImage(figure, options.pngScale, options.style).save(&device, "PNG");
    case ChartFileFormat::Svg:
      return WriteChartSvg(device, figure, options.style);
    case ChartFileFormat::Pdf:
      return WriteChartPdf(device, figure, options.style);
  }
  return false;
}

}  // namespace

QSizeF FigureTwips(const ChartFigure& figure) {
  return figure.isTitled ? figure.outerTwips + QSizeF(0, kTitleBandTwips) : figure.outerTwips;
}

void PaintChartFigure(QPainter& painter, const ChartFigure& figure, double twipsPerPixel,
                      const ChartStyle& style) {
  if (!figure.isTitled) {
    // The size comes from outerTwips and not from FigureTwips, here and below, because the chart
    // must not stretch into the room of the band.
    PaintSized(painter, figure, twipsPerPixel, Pixels(figure.outerTwips, twipsPerPixel), style);
    return;
  }
  PaintTitleBand(painter, figure, twipsPerPixel, style);
  painter.save();
  painter.translate(0, kTitleBandTwips / twipsPerPixel);
  PaintSized(painter, figure, twipsPerPixel, Pixels(figure.outerTwips, twipsPerPixel), style);
  painter.restore();
}

// Only the part after the last dot counts, so "a.b.PNG" is a PNG. A name without a suffix, or with
// another one, gives nullopt.
std::optional<ChartFileFormat> FormatOfPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("png")) return ChartFileFormat::Png;
  if (suffix == QStringLiteral("svg")) return ChartFileFormat::Svg;
  if (suffix == QStringLiteral("pdf")) return ChartFileFormat::Pdf;
  return std::nullopt;
}

QImage RenderChartImage(const ChartFigure& figure, double scale, const ChartStyle& style) {
  const double twipsPerPixel = kTwipsPerDesignPixel / scale;
  QImage image(OuterPixels(figure, twipsPerPixel), QImage::Format_ARGB32_Premultiplied);
  // At scale 2 this is 96 * 2 / 0.0254, rounded to 7559 dots per metre. It has to be set before
  // painting, since PaintTitleBand derives its point size from the resolution the image reports.
  const int dotsPerMetre = qRound(kScreenDpi * scale / kMetresPerInch);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // A new QImage holds undefined pixels, and a transparent style leaves the background unpainted,
  // so the image is cleared first.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Paint(painter, figure, twipsPerPixel, style);
  return image;
}

bool WriteChartSvg(QIODevice& device, const ChartFigure& figure, const ChartStyle& style) {
  QSvgGenerator generator;
  generator.setOutputDevice(&device);
  const QSize size = OuterPixels(figure, kTwipsPerDesignPixel);
  generator.setSize(size);
  // With the view box equal to the size, one drawing unit is one pixel. Size, view box and
  // resolution must be settled before the painter begins.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(static_cast<int>(kScreenDpi));
  generator.setTitle(figure.title);
  generator.setDescription(figure.description);
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  Paint(painter, figure, kTwipsPerDesignPixel, style);
  return painter.end();
}

QByteArray RenderChartSvg(const ChartFigure& figure, const ChartStyle& style) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // After a failure the bytes written so far are dropped, so an empty array is the sign of
  // failure.
  if (!WriteChartSvg(buffer, figure, style)) return {};
  return bytes;
}

bool WriteChartPdf(QIODevice& device, const ChartFigure& figure, const ChartStyle& style) {
  QPdfWriter writer(&device);
  writer.setResolution(static_cast<int>(kPdfDpi));
  writer.setTitle(figure.title);
  writer.setCreator(QStringLiteral("dosu"));
  // A page size is given upright; the chart is wider than tall, so the page lies on its side.
  const QSizeF inches = FigureTwips(figure) / 1440.0;
  // Height goes in as the page's width, and Landscape turns it back: a picture of 10 by 6 inches
  // is given as 6 by 10. ExactMatch keeps Qt from snapping to a standard paper size that is merely
  // close.
  const QPageSize page(QSizeF(inches.height(), inches.width()), QPageSize::Inch, QString(),
                       QPageSize::ExactMatch);
  if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)))) {
    return false;
  }
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // 1440 / 1200 makes 1.2 twips per dot, so the picture fills the page exactly as laid out above.
  Paint(painter, figure, 1440.0 / kPdfDpi, style);
  return painter.end();
}

void PaintChartPage(QPainter& painter, const QRectF& pageRect, double deviceDpi,
                    const ChartFigure& figure, const ChartStyle& style, const PageTexts& texts) {
  painter.save();
  QFont headerFont(kJapaneseFace);
  headerFont.setPointSizeF(16);
  QFont footerFont(kJapaneseFace);
  footerFont.setPointSizeF(10);
  // Measured against the painter's device, so that the text heights come out in the same units as
  // pageRect.
  const QFontMetricsF headerMetrics(headerFont, painter.device());
  const QFontMetricsF footerMetrics(footerFont, painter.device());
  const double gap = deviceDpi / 6;  // a sixth of an inch between the texts and the chart
  // An empty text takes neither its line nor the gap, and the chart grows into that room.
  const double headerHeight = texts.header.isEmpty() ? 0 : headerMetrics.height() + gap;
  const double footerHeight = texts.footer.isEmpty() ? 0 : footerMetrics.height() + gap;

  const QRectF chartArea = pageRect.adjusted(0, headerHeight, 0, -footerHeight);
  const QSizeF pictureTwips = FigureTwips(figure);
  // The larger ratio is the one that fits both ways. A picture of 14400 by 7200 twips in an area
  // of 12000 by 8000 gives 1.2 and 0.9; 1.2 is taken and the picture becomes 12000 by 6000.
  const double twipsPerUnit = std::max(pictureTwips.width() / chartArea.width(),
                                       pictureTwips.height() / chartArea.height());
  const QSize outer = OuterPixels(figure, twipsPerUnit);
  // Centres across the page only; spare height stays between the chart and the footer.
  const double left = chartArea.left() + (chartArea.width() - outer.width()) / 2;

  painter.setPen(Qt::black);
  painter.setFont(headerFont);
  painter.drawText(QRectF(pageRect.left(), pageRect.top(), pageRect.width(), headerHeight),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texts.header);
  painter.setFont(footerFont);
  painter.drawText(QRectF(pageRect.left(), pageRect.bottom() - footerMetrics.height(),
                          pageRect.width(), footerMetrics.height()),
                   Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, texts.footer);

  // PaintChartFigure draws from the origin, so the origin moves to the picture's corner. This
  // comes after the texts, which are placed in page coordinates.
  painter.translate(left, chartArea.top());
  PaintChartFigure(painter, figure, twipsPerUnit, style);
  painter.restore();
}

bool WriteChartPagePdf(QIODevice& device, const ChartFigure& figure, const ChartStyle& style,
                       const PageTexts& texts) {
  QPdfWriter writer(&device);
  writer.setResolution(static_cast<int>(kPdfDpi));
  writer.setTitle(texts.header);
  writer.setCreator(QStringLiteral("dosu"));
  // Half an inch all round, as a printer's driver leaves by default.
  if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                        QMarginsF(12.7, 12.7, 12.7, 12.7),
                                        QPageLayout::Millimeter))) {
    return false;
  }
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // The painter's origin already lies inside the margins, so only the size of the printable area
  // is used; keeping its position would count the margins twice.
  const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kPdfDpi).size());
  PaintChartPage(painter, page, kPdfDpi, figure, style, texts);
  return painter.end();
}

QString WriteChartFile(const ChartFigure& figure, const QString& path,
                       const ChartFileOptions& options) {
  return SaveThroughTemporaryFile(
      path, [&](QIODevice& device) { return WriteFormat(device, figure, options); });
}

// Counterpart of FormatOfPath: a new format needs a case in both, since ChartOutputCommands::Save
// compares the one and appends by the other.
QString FileSuffix(ChartFileFormat format) {
  switch (format) {
    case ChartFileFormat::Png:
      return QStringLiteral("png");
    case ChartFileFormat::Svg:
      return QStringLiteral("svg");
    case ChartFileFormat::Pdf:
      return QStringLiteral("pdf");
  }
  return QStringLiteral("png");
}

}  // namespace dosu
