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

QSize OuterPixels(const ChartFigure& figure, double twipsPerPixel) {
  return QSize(qRound(figure.outerTwips.width() / twipsPerPixel),
               qRound(figure.outerTwips.height() / twipsPerPixel));
}

void PaintSized(QPainter& painter, const ChartFigure& figure, double twipsPerPixel, QSize outer,
                const ChartStyle& style) {
  if (figure.primitives) {
    PaintFigure(painter, *figure.primitives, figure.palette, twipsPerPixel, outer, style);
  } else {
    PaintChartModel(painter, *figure.model, figure.palette, twipsPerPixel, outer, style);
  }
}

void Paint(QPainter& painter, const ChartFigure& figure, double twipsPerPixel,
           const ChartStyle& style) {
  PaintSized(painter, figure, twipsPerPixel, OuterPixels(figure, twipsPerPixel), style);
}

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
  const int dotsPerMetre = qRound(kScreenDpi * scale / kMetresPerInch);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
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
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(static_cast<int>(kScreenDpi));
  generator.setTitle(figure.title);
  generator.setDescription(QStringLiteral("度数分布多角形"));
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  Paint(painter, figure, kTwipsPerDesignPixel, style);
  return painter.end();
}

QByteArray RenderChartSvg(const ChartFigure& figure, const ChartStyle& style) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!WriteChartSvg(buffer, figure, style)) return {};
  return bytes;
}

bool WriteChartPdf(QIODevice& device, const ChartFigure& figure, const ChartStyle& style) {
  QPdfWriter writer(&device);
  writer.setResolution(static_cast<int>(kPdfDpi));
  writer.setTitle(figure.title);
  writer.setCreator(QStringLiteral("dosu"));
  // A page size is given upright; the chart is wider than tall, so the page lies on its side.
  const QSizeF inches = figure.outerTwips / 1440.0;
  const QPageSize page(QSizeF(inches.height(), inches.width()), QPageSize::Inch, QString(),
                       QPageSize::ExactMatch);
  if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)))) {
    return false;
  }
  QPainter painter;
  if (!painter.begin(&writer)) return false;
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
  const QFontMetricsF headerMetrics(headerFont, painter.device());
  const QFontMetricsF footerMetrics(footerFont, painter.device());
  const double gap = deviceDpi / 6;  // a sixth of an inch between the texts and the chart
  const double headerHeight = texts.header.isEmpty() ? 0 : headerMetrics.height() + gap;
  const double footerHeight = texts.footer.isEmpty() ? 0 : footerMetrics.height() + gap;

  const QRectF chartArea = pageRect.adjusted(0, headerHeight, 0, -footerHeight);
  const double twipsPerUnit = std::max(figure.outerTwips.width() / chartArea.width(),
                                       figure.outerTwips.height() / chartArea.height());
  const QSize outer = OuterPixels(figure, twipsPerUnit);
  const double left = chartArea.left() + (chartArea.width() - outer.width()) / 2;

  painter.setPen(Qt::black);
  painter.setFont(headerFont);
  painter.drawText(QRectF(pageRect.left(), pageRect.top(), pageRect.width(), headerHeight),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texts.header);
  painter.setFont(footerFont);
  painter.drawText(QRectF(pageRect.left(), pageRect.bottom() - footerMetrics.height(),
                          pageRect.width(), footerMetrics.height()),
                   Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, texts.footer);

  painter.translate(left, chartArea.top());
  PaintSized(painter, figure, twipsPerUnit, outer, style);
  painter.restore();
}

QString WriteChartFile(const ChartFigure& figure, const QString& path,
                       const ChartFileOptions& options) {
  return SaveThroughTemporaryFile(
      path, [&](QIODevice& device) { return WriteFormat(device, figure, options); });
}

}  // namespace dosu
