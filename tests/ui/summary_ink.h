#pragma once

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/summary_panel.h"
#include "ui/twips.h"

namespace dosu::test {

// What a person would see wrong in a picture of the summary panel: ink in the margin inside
// its right border, or a number that touches its words (no clear column between them).
inline std::vector<std::string> SummaryInkFaults(const SummaryPanel& panel, const QImage& image) {
  std::vector<std::string> faults;
  const auto isInk = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 160; };
  const int marginPx = static_cast<int>(TwipsToPx(panel, kSummaryMarginTwips)) - 1;
  for (int y = 1; y < image.height() - 1; ++y) {
    for (int x = image.width() - 1 - marginPx; x < image.width() - 1; ++x) {
      if (isInk(x, y)) {
        faults.push_back("ink beside the border at " + std::to_string(x) + "," + std::to_string(y));
        return faults;
      }
    }
  }
  const std::vector<PrintedText>& texts = panel.texts();
  for (std::size_t k = 0; k + 1 < texts.size(); k += 2) {
    const int top = qRound(TwipsToPx(panel, texts[k].yTwips));
    const int bottom = std::min(image.height() - 2, top + qRound(TwipsToPx(panel, 400)));
    const int wordsEnd =
        qRound(TwipsToPx(panel, texts[k].xTwips + panel.AdvanceTwips(texts[k].text)));
    const int gapPx = static_cast<int>(TwipsToPx(panel, kSummaryGapTwips));
    int clear = 0;
    for (int x = wordsEnd; x < wordsEnd + gapPx; ++x) {
      bool isClear = true;
      for (int y = top; y < bottom; ++y) isClear = isClear && !isInk(x, y);
      clear += isClear ? 1 : 0;
    }
    if (clear < gapPx - 2) {
      faults.push_back("the number of line " + std::to_string(k / 2 + 1) + " touches its words");
    }
  }
  return faults;
}

}  // namespace dosu::test
