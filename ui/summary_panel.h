#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/summary_layout.h"
#include "chart/text_surface.h"
#include "ui/printed_texts.h"
#include "ui/twips.h"

namespace dosu {

// Picture1: a surface that keeps what is printed on it until it is cleared. Positions are in
// twips of the inner area, the area inside the one-pixel border. Its texts are fitted and
// painted as the chart canvas's are.
class SummaryPanel : public QWidget {
  Q_OBJECT
 public:
  explicit SummaryPanel(QWidget* parent = nullptr);

  // Erases every printed text and puts the print position back at the top-left corner.
  void Clear();
  void SetPrintPosition(double xTwips, double yTwips);
  // Prints at the print position in the current font size, then moves to the next line.
  void Print(std::u16string_view text, TextRole role = TextRole::Plain,
             double roomEndTwips = kUnboundedTwips);
  // Prints a text that ends at roomEndTwips and may reach left to the print position.
  void PrintRightAligned(std::u16string_view text, TextRole role, double roomEndTwips);
  // Clears the panel and prints the summary lines as the summary layout places them.
  void LayOut(const std::array<std::u16string, 3>& lines);

  // The font size as designed: the window's zoom enlarges the font, not the numbers it prints by.
  double fontPoints() const { return font().pointSizeF() / ZoomOf(*this); }
  double innerWidthTwips() const;
  double innerHeightTwips() const;
  double printX() const { return surface_.printX; }
  double printY() const { return surface_.printY; }
  const std::vector<PrintedText>& texts() const { return surface_.texts(); }
  // How wide a text comes out in the panel's font, in twips as designed.
  double AdvanceTwips(std::u16string_view text) const;
  // The texts as they are painted: each one's font, left edge and narrowing.
  std::vector<FittedText> FittedTexts() const;

  static constexpr int kBorderPx = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TextPlacement Placement() const;
  double LineHeightTwips() const;

  TextSurface surface_{0};
};

// Shows the panel and prints the three summary lines where the lesson's summary layout puts
// them, in the panel's font.
void ShowSummary(SummaryPanel& panel, const std::array<std::u16string, 3>& lines);

}  // namespace dosu
