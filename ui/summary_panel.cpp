#include "ui/summary_panel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ui/twips.h"

namespace dosu {

SummaryPanel::SummaryPanel(QWidget* parent) : QWidget(parent) {}

void SummaryPanel::Clear() {
  lines_.clear();
  printX_ = 0;
  printY_ = 0;
  update();
}

void SummaryPanel::SetPrintPosition(double xTwips, double yTwips) {
  printX_ = static_cast<float>(xTwips);
  printY_ = static_cast<float>(yTwips);
}

void SummaryPanel::Print(std::u16string_view text) {
  lines_.push_back({std::u16string(text), printX_, printY_, fontPoints()});
  printX_ = 0;
  printY_ += static_cast<float>(PxToTwips(*this, QFontMetricsF(font(), this).height()));
  update();
}

double SummaryPanel::innerWidthTwips() const { return PxToTwips(*this, width() - 2 * kBorderPx); }

double SummaryPanel::innerHeightTwips() const { return PxToTwips(*this, height() - 2 * kBorderPx); }

QFont SummaryPanel::LineFont(const PrintedText& line) const {
  QFont lineFont = font();
  lineFont.setPointSizeF(line.points);
  // The fields are padded with ideographic blanks for a font whose digits are narrower than
  // those of the gothic faces found here; squeezing the line keeps its last digits in view
  // instead of cutting them off at the border.
  const double availablePx = width() - 2 * kBorderPx - TwipsToPx(*this, line.xTwips);
  const double advancePx =
      QFontMetricsF(lineFont, this).horizontalAdvance(QString::fromStdU16String(line.text));
  if (advancePx > availablePx && availablePx > 0) {
    lineFont.setStretch(std::max(1, static_cast<int>(100 * availablePx / advancePx)));
  }
  return lineFont;
}

void SummaryPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The panel takes the colours of a document area (white with black text by default), not the
  // green of the window behind it.
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  const QRect inner = rect().adjusted(kBorderPx, kBorderPx, -kBorderPx, -kBorderPx);
  painter.setClipRect(inner);
  for (const PrintedText& line : lines_) {
    const QFont lineFont = LineFont(line);
    painter.setFont(lineFont);
    const QFontMetricsF metrics(lineFont, this);
    const QPointF baseline(inner.left() + TwipsToPx(*this, line.xTwips),
                           inner.top() + TwipsToPx(*this, line.yTwips) + metrics.ascent());
    painter.drawText(baseline, QString::fromStdU16String(line.text));
  }
}

void ShowSummary(SummaryPanel& panel, const std::array<std::u16string, 3>& lines) {
  panel.show();
  panel.Clear();
  for (int k = 1; k <= 3; ++k) {
    const double f = panel.fontPoints();
    const double h = panel.innerHeightTwips();
    panel.SetPrintPosition(150, k * (h / 3) - 25 * f);
    panel.Print(lines[static_cast<std::size_t>(k - 1)]);
  }
}

}  // namespace dosu
