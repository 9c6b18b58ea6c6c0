/*
 * Checks where a summary panel puts its printed lines, when it drops them, and how it fits and
 * paints them. A test fills the panel through ShowSummary, or moves the print position and calls
 * Print directly, then reads the recorded text, place and point size back from lines(). LineFont
 * gives the font a recorded line is drawn in, and the last test grabs the painted widget to look
 * at its pixels.
 */
#include "ui/summary_panel.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include "app/summary_text.h"
#include "ui/control_fonts.h"
#include "ui/twips.h"

namespace dosu {
namespace {

class SummaryPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At 15 twips a pixel this is 217 by 137 pixels; the heights, widths and pixel positions
    // tested below follow from it.
    panel.setGeometry(TwipsRect(panel, 0, 0, 3255, 2055));
    panel.setFont(JapaneseFont(20.25));
    // Starting hidden makes the visibility check after ShowSummary meaningful.
    panel.hide();
  }

  // The expected texts come from the same SummaryLines call as the input, so comparisons with them
  // test the panel's handling, not the wording.
  static std::array<std::u16string, 3> Extremes(double minimum, double maximum, int largestCount) {
    Analysis a;
    a.minimum = minimum;
    a.maximum = maximum;
    a.largestCount = largestCount;
    return SummaryLines(a);
  }

  SummaryPanel panel;
};

TEST_F(SummaryPanelTest, LinesStandAtThirdsOfTheInnerHeight) {
  ShowSummary(panel, Extremes(12, 123.5, 25));

  EXPECT_TRUE(panel.isVisible());
  const double h = panel.innerHeightTwips();
  // 137 pixels less the border of one pixel on each side, 15 twips a pixel.
  EXPECT_DOUBLE_EQ(h, (panel.height() - 2) * TwipsPerPixel(panel));
  const auto expected = Extremes(12, 123.5, 25);
  ASSERT_EQ(panel.lines().size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const auto& line = panel.lines()[k - 1];
    EXPECT_EQ(line.text, expected[k - 1]);
    EXPECT_DOUBLE_EQ(line.xTwips, 150);
    // The inner height is 135 * 15 = 2025 twips, a third is 675, and 25 * 20.25 = 506.25 is taken
    // off: the lines stand at 168.75, 843.75 and 1518.75 twips.
    EXPECT_DOUBLE_EQ(line.yTwips, k * (h / 3) - 25 * 20.25);
    EXPECT_DOUBLE_EQ(line.points, 20.25);
  }
}

TEST_F(SummaryPanelTest, ASecondSummaryReplacesTheFirst) {
  ShowSummary(panel, Extremes(12, 123.5, 25));
  ShowSummary(panel, Extremes(-5, 7, 500));

  ASSERT_EQ(panel.lines().size(), 3u);
  EXPECT_EQ(panel.lines()[0].text, u"最小値" + MinimumField(-5));
  EXPECT_EQ(panel.lines()[2].text, u"最大の度数" + LargestCountField(500));
}

TEST_F(SummaryPanelTest, HidingKeepsThePrintedLines) {
  ShowSummary(panel, Extremes(12, 123.5, 25));
  panel.hide();
  EXPECT_EQ(panel.lines().size(), 3u);
  // Clear also takes the print position back to the origin, so later printing does not continue
  // below the old lines.
  panel.Clear();
  EXPECT_TRUE(panel.lines().empty());
  EXPECT_DOUBLE_EQ(panel.printX(), 0);
  EXPECT_DOUBLE_EQ(panel.printY(), 0);
}

TEST_F(SummaryPanelTest, PrintMovesToTheStartOfTheNextLine) {
  panel.SetPrintPosition(300, 100);
  panel.Print(u"最小値");
  EXPECT_DOUBLE_EQ(panel.printX(), 0);
  EXPECT_GT(panel.printY(), 100 + 20.25 * 20 * 0.9);  // at least about one line of 20.25 pt
}

TEST_F(SummaryPanelTest, EveryLineEndsInsideTheBorder) {
  // Wide fields: six characters each, as a fraction or a seven-digit number gives them.
  ShowSummary(panel, Extremes(-0.125, 1234567, 500));
  const double innerWidthPx = panel.width() - 2 * SummaryPanel::kBorderPx;
  for (const auto& line : panel.lines()) {
    SCOPED_TRACE(QString::fromStdU16String(line.text).toStdString());
    const QFont font = panel.LineFont(line);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 20.25);
    const double endPx =
        TwipsToPx(panel, line.xTwips) +
        QFontMetricsF(font, &panel).horizontalAdvance(QString::fromStdU16String(line.text));
    EXPECT_LE(endPx, innerWidthPx);
    // A lower bound as well, 193.5 of 215 pixels, so that a font squeezed far too narrow fails
    // too.
    EXPECT_GT(endPx, innerWidthPx * 0.9) << "squeezed no more than needed";
  }
}

TEST_F(SummaryPanelTest, AShortLineKeepsItsFont) {
  panel.SetPrintPosition(150, 0);
  panel.Print(u"最小値");
  EXPECT_EQ(panel.LineFont(panel.lines()[0]).stretch(), panel.font().stretch());
}

TEST_F(SummaryPanelTest, PaintsTheLinesInsideItsBorder) {
  ShowSummary(panel, Extremes(12, 123.5, 25));
  const QImage image = panel.grab().toImage();
  image.save(QStringLiteral("summary_panel.png"));

  const QColor border = image.pixelColor(0, image.height() / 2);
  EXPECT_EQ(border, panel.palette().color(QPalette::Text));
  // Inside, the text of line 1 darkens pixels near its place; the empty corner stays light.
  const QColor background = panel.palette().color(QPalette::Base);
  // One pixel in from the inner corner, clear of the border on the right and bottom.
  EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), background);
  int darkInLine1 = 0;
  const int top = qRound(TwipsToPx(panel, panel.lines()[0].yTwips));
  // 20.25 points at 96 dpi are 27 pixels, so the scan covers about one line height, from x = 10,
  // where the text starts (150 twips).
  for (int y = top; y < top + 27; ++y) {
    for (int x = 10; x < 100; ++x) {
      if (image.pixelColor(x, y).lightness() < 100) ++darkInLine1;
    }
  }
  EXPECT_GT(darkInLine1, 50);
}

}  // namespace
}  // namespace dosu
