/*
 * Keeps printed texts in a TextSurface, in twips, and draws them only when Qt asks for a repaint.
 * The printing methods measure the line height in the panel's font, add to the surface and call
 * update(); paintEvent then fits the kept texts to the panel's current size. Conversions divide by
 * the window's zoom, so positions stay in designed units.
 */
#include "ui/summary_panel.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/twips.h"

namespace dosu {

SummaryPanel::SummaryPanel(QWidget* parent) : QWidget(parent) {}

void SummaryPanel::Clear() {
  surface_.Clear();
  update();
}

// Needs no update(): it moves only where the next text goes, not what is already printed.
void SummaryPanel::SetPrintPosition(double xTwips, double yTwips) {
  surface_.printX = static_cast<float>(xTwips);
  surface_.printY = static_cast<float>(yTwips);
}

double SummaryPanel::LineHeightTwips() const {
  return PxToTwips(*this, QFontMetricsF(font(), this).height());
}

void SummaryPanel::Print(std::u16string_view text, TextRole role, double roomEndTwips) {
  surface_.fontPoints = fontPoints();
  surface_.Print(text, LineHeightTwips(), role, roomEndTwips);
  update();
}

void SummaryPanel::PrintRightAligned(std::u16string_view text, TextRole role, double roomEndTwips) {
  surface_.fontPoints = fontPoints();
  surface_.PrintRightAligned(text, LineHeightTwips(), role, roomEndTwips);
  update();
}

// The border is taken off both sides: a panel 202 pixels wide at 15 twips per pixel has 3000 twips
// inside.
double SummaryPanel::innerWidthTwips() const { return PxToTwips(*this, width() - 2 * kBorderPx); }

double SummaryPanel::innerHeightTwips() const { return PxToTwips(*this, height() - 2 * kBorderPx); }

double SummaryPanel::AdvanceTwips(std::u16string_view text) const {
  const QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  return PxToTwips(*this, QFontMetricsF(font(), this).horizontalAdvance(s));
}

TextPlacement SummaryPanel::Placement() const {
  QTransform twips;
  // QTransform applies the later call first: a point is scaled to pixels, then moved inside the
  // border. At 15 twips per pixel, x = 1500 becomes 100, then 101. In the other order the border
  // offset would be scaled down too.
  twips.translate(kBorderPx, kBorderPx);
  twips.scale(1 / TwipsPerPixel(*this), 1 / TwipsPerPixel(*this));
  // The panel's font sizes are as designed; on the panel they grow with the window's zoom.
  return TextPlacement{twips, TwipsPerPixel(*this), innerWidthTwips(), ZoomOf(*this)};
}

std::vector<FittedText> SummaryPanel::FittedTexts() const {
  return FitTexts(surface_.texts(), font(), Placement(), this);
}

void SummaryPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The panel takes the colours of a document area (white with black text by default), not the
  // green of the window behind it.
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without the
  // adjustment its right and bottom edges would fall outside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  const QRect inner = rect().adjusted(kBorderPx, kBorderPx, -kBorderPx, -kBorderPx);
  painter.setClipRect(inner);
  PaintPrintedTexts(painter, surface_.texts(), font(), Placement());
}

void SummaryPanel::LayOut(const std::array<std::u16string, 3>& lines) {
  surface_.fontPoints = fontPoints();
  const SummaryRoom room{innerWidthTwips(), innerHeightTwips(), LineHeightTwips(),
                         [this](std::u16string_view text) { return AdvanceTwips(text); }};
  LayOutSummary(surface_, lines, room);
  update();
}

void ShowSummary(SummaryPanel& panel, const std::array<std::u16string, 3>& lines) {
  panel.show();
  panel.LayOut(lines);
}

}  // namespace dosu
