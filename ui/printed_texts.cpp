/*
 * Fits printed texts into their room by squeezing them horizontally, then paints them. FitTexts
 * measures in twips on the painter's own device, and PaintPrintedTexts pairs its results with the
 * texts by index.
 */
#include "ui/printed_texts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cstddef>

namespace dosu {

// An advance of 1200 in a room of 900 gives 0.75. A room of zero or less gives 1, since a scale of
// zero or below would flatten or mirror the text.
double Narrowing(double advance, double room) {
  if (advance <= room || room <= 0) return 1;
  return room / advance;
}

namespace {

// The values and the unit of the vertical scale stand where nothing else does and are left as
// they are, as is a text printed without a role; the clip keeps them inside the border.
bool KeepsToItsRoom(TextRole role) {
  return role != TextRole::Plain && role != TextRole::ScaleLabel && role != TextRole::VerticalUnit;
}

}  // namespace

std::vector<FittedText> FitTexts(const std::vector<PrintedText>& texts, const QFont& face,
                                 const TextPlacement& place, const QPaintDevice* device) {
  std::vector<FittedText> fitted;
  fitted.reserve(texts.size());
  double boundaryNarrowing = 1;
  for (const PrintedText& t : texts) {
    FittedText f{face, t.xTwips, 1};
    f.font.setPointSizeF(t.points * place.pointScale);
    // Pixels become twips here, to compare with the room: 80 pixels at 15 twips each are 1200.
    const double advanceTwips =
        QFontMetricsF(f.font, device).horizontalAdvance(QString::fromStdU16String(t.text)) *
        place.twipsPerPixel;
    if (KeepsToItsRoom(t.role)) {
      const double end = std::min(t.roomEndTwips, place.innerRightTwips);
      f.narrowing = Narrowing(advanceTwips, end - t.xTwips);
      if (t.isRightAligned) {
        // With x 1000, end 2000 and advance 600 the text starts at 1400. The maximum keeps it from
        // starting left of x when there is no room.
        f.leftTwips = std::max<double>(t.xTwips, end - advanceTwips * f.narrowing);
      }
    }
    if (t.role == TextRole::BoundaryLabel)
      boundaryNarrowing = std::min(boundaryNarrowing, f.narrowing);
    fitted.push_back(f);
  }
  // A second pass, because the smallest factor is known only after every label is measured: 1, 0.9
  // and 0.8 all become 0.8, so the boundary labels look alike.
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (texts[k].role == TextRole::BoundaryLabel) fitted[k].narrowing = boundaryNarrowing;
  }
  return fitted;
}

void PaintPrintedTexts(QPainter& painter, const std::vector<PrintedText>& texts, const QFont& face,
                       const TextPlacement& place) {
  const std::vector<FittedText> fitted = FitTexts(texts, face, place, painter.device());
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const PrintedText& t = texts[k];
    const FittedText& f = fitted[k];
    painter.setFont(f.font);
    const QString text = QString::fromStdU16String(t.text);
    // The transform places a text; the font sizes it, unscaled.
    const QPointF topLeft = place.twips.map(QPointF(f.leftTwips, t.yTwips));
    // The box only has to be roomy: with left and top alignment its size does not move the text.
    const double reach = 2 * place.innerRightTwips / place.twipsPerPixel;
    const QRectF box(QPointF(0, 0), QSizeF(reach, reach));
    painter.save();
    // Moving first makes the text's left edge the fixed point of the squeeze; scaling first would
    // shift its position too.
    painter.translate(topLeft);
    if (f.narrowing != 1) painter.scale(f.narrowing, 1);
    painter.drawText(box, flags, text);
    painter.restore();
  }
}

}  // namespace dosu
