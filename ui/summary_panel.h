#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/printed_text.h"

namespace dosu {

// Picture1: a surface that keeps what is printed on it until it is cleared. Positions are in
// twips of the inner area, the area inside the one-pixel border.
class SummaryPanel : public QWidget {
  Q_OBJECT
 public:
  explicit SummaryPanel(QWidget* parent = nullptr);

  // Erases every printed line and puts the print position back at the top-left corner.
  void Clear();
  void SetPrintPosition(double xTwips, double yTwips);
  // Prints at the print position in the current font size, then moves to the next line.
  void Print(std::u16string_view text);

  double fontPoints() const { return font().pointSizeF(); }
  double innerWidthTwips() const;
  double innerHeightTwips() const;
  double printX() const { return printX_; }
  double printY() const { return printY_; }
  const std::vector<PrintedText>& lines() const { return lines_; }
  // The font a printed line is painted in: its size, narrowed where the line would run past
  // the inner area's right edge.
  QFont LineFont(const PrintedText& line) const;

  static constexpr int kBorderPx = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<PrintedText> lines_;
  float printX_ = 0;
  float printY_ = 0;
};

// Shows the panel, clears it and prints the three summary lines (the smallest value, the
// largest value and the largest series size), line k at the k-th third of the inner height
// less 25 times the font size.
void ShowSummary(SummaryPanel& panel, const std::array<std::u16string, 3>& lines);

}  // namespace dosu
