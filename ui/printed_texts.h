#pragma once

#include <QFont>
#include <QTransform>
#include <vector>

#include "chart/text_surface.h"

class QPainter;
class QPaintDevice;

namespace dosu {

// The one narrowing rule of every surface: the horizontal scale that makes a text this wide fit
// a room this wide; 1 for a text that fits, or for a room that ends before it begins, where no
// narrowing could help.
double Narrowing(double advance, double room);

// Where a surface's texts go: twips of its inner area mapped into painter coordinates, the
// twips of one painter unit, the inner area's right edge in twips, and how much a point size
// grows on this device.
struct TextPlacement {
  QTransform twips;
  double twipsPerPixel = 15;
  double innerRightTwips = 0;
  double pointScale = 1;
};

// A printed text as it will be painted: its font, its left edge in twips and its narrowing.
struct FittedText {
  QFont font;
  double leftTwips = 0;
  double narrowing = 1;
};

// Fits every text by its role: a text narrowed to end where its room ends (and never past the
// inner area's right edge), a right-aligned one ending there, the boundary labels all
// narrowed alike so that they keep one size.
// Texts are measured on the device they are painted on.
std::vector<FittedText> FitTexts(const std::vector<PrintedText>& texts, const QFont& face,
                                 const TextPlacement& place, const QPaintDevice* device);

// Paints the texts as FitTexts fits them, in the painter's pen. A narrowed text is scaled
// horizontally rather than set in a stretched font: SVG keeps no font stretch, and every
// surface must show the same narrowed text.
void PaintPrintedTexts(QPainter& painter, const std::vector<PrintedText>& texts, const QFont& face,
                       const TextPlacement& place);

}  // namespace dosu
