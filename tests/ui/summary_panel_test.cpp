/*
 * Checks how the summary panel places, keeps, fits and paints its lines for the minimum, the
 * maximum and the largest count. The fixture prepares a hidden panel with a fixed size and font,
 * and most tests then turn an Analysis into lines and hand them to ShowSummary. The printed result
 * is read back through texts(), with words at even indexes and their number at the following odd
 * index; FittedTexts() uses the same indexes and adds the left edge, font and narrowing. The last
 * two tests look at the pixels of a grabbed image instead.
 */
#include "ui/summary_panel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "app/summary_text.h"
#include "core/number_text.h"
#include "tests/ui/summary_ink.h"
#include "ui/control_fonts.h"
#include "ui/twips.h"

namespace dosu {
namespace {

class SummaryPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At 15 twips a pixel this is 217 by 137 pixels; the positions expected below depend on this
    // size and on the 20.25 pt font.
    panel.setGeometry(TwipsRect(panel, 0, 0, 3255, 2055));
    panel.setFont(JapaneseFont(20.25));
    // Starting hidden lets a later isVisible() check prove that ShowSummary itself shows the
    // panel.
    panel.hide();
  }

  // Fills just the three fields the summary needs and leaves the rest of the Analysis at its
  // defaults. The strings come back in the order of the arguments.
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
  const std::u16string numbers[] = {u"１２", u"１２３．５", u"２５"};
  ASSERT_EQ(panel.texts().size(), 6u);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const PrintedText& label = panel.texts()[2 * (k - 1)];
    const PrintedText& number = panel.texts()[2 * (k - 1) + 1];
    EXPECT_EQ(label.text, kSummaryLabels[k - 1]);
    EXPECT_EQ(label.role, TextRole::SummaryLabel);
    EXPECT_DOUBLE_EQ(label.xTwips, 150);
    // With h = 135 * 15 = 2025, a third is 675 and the font takes off 506.25, so the lines start
    // at 168.75, 843.75 and 1518.75 twips.
    EXPECT_DOUBLE_EQ(label.yTwips, k * (h / 3) - 25 * 20.25);
    EXPECT_DOUBLE_EQ(label.points, 20.25);
    EXPECT_EQ(number.text, numbers[k - 1]) << "the number without its padding";
    EXPECT_EQ(number.role, TextRole::SummaryValue);
    EXPECT_TRUE(number.isRightAligned);
    EXPECT_FLOAT_EQ(number.yTwips, label.yTwips);
    EXPECT_DOUBLE_EQ(number.roomEndTwips, panel.innerWidthTwips() - kSummaryMarginTwips);
    // For a right-aligned number, xTwips is where its room begins, after the words and the gap,
    // and not where its first digit is drawn.
    EXPECT_NEAR(number.xTwips, 150 + panel.AdvanceTwips(label.text) + kSummaryGapTwips, 0.01);
  }
}

TEST_F(SummaryPanelTest, ASecondSummaryReplacesTheFirst) {
  ShowSummary(panel, Extremes(12, 123.5, 25));
  ShowSummary(panel, Extremes(-5, 7, 500));

  ASSERT_EQ(panel.texts().size(), 6u);
  EXPECT_EQ(panel.texts()[0].text, u"最小値");
  EXPECT_EQ(panel.texts()[1].text, ToWide(u"-5"));
  EXPECT_EQ(panel.texts()[5].text, LargestCountField(500)) << "a full field has no padding";
}

TEST_F(SummaryPanelTest, HidingKeepsThePrintedLines) {
  ShowSummary(panel, Extremes(12, 123.5, 25));
  // Hiding must leave the texts alone; only the explicit Clear() empties them and takes the print
  // position back to the origin.
  panel.hide();
  EXPECT_EQ(panel.texts().size(), 6u);
  panel.Clear();
  EXPECT_TRUE(panel.texts().empty());
  EXPECT_DOUBLE_EQ(panel.printX(), 0);
  EXPECT_DOUBLE_EQ(panel.printY(), 0);
}

TEST_F(SummaryPanelTest, PrintMovesToTheStartOfTheNextLine) {
  panel.SetPrintPosition(300, 100);
  panel.Print(u"最小値");
  EXPECT_DOUBLE_EQ(panel.printX(), 0);
  // A point is 20 twips, so a line of 20.25 pt is about 405; nine tenths of that, 364.5, leaves
  // tolerance for the font's own line height.
  EXPECT_GT(panel.printY(), 100 + 20.25 * 20 * 0.9);  // at least about one line of 20.25 pt
}

TEST_F(SummaryPanelTest, EveryNumberEndsInsideTheMarginAndClearOfItsWords) {
  struct Case {
    const char* name;
    double minimum, maximum;
    int largestCount;
  };
  // Six characters, as a fraction or a seven-digit number gives them, and the three digits of
  // the largest series size, which ran into its words.
  for (const Case& c : {Case{"wide fields", -0.125, 1234567, 500}, Case{"short", 12, 41, 4}}) {
    SCOPED_TRACE(c.name);
    ShowSummary(panel, Extremes(c.minimum, c.maximum, c.largestCount));
    const std::vector<FittedText> fitted = panel.FittedTexts();
    ASSERT_EQ(fitted.size(), 6u);
    const double end = panel.innerWidthTwips() - kSummaryMarginTwips;
    for (std::size_t k = 1; k < 6; k += 2) {
      const PrintedText& number = panel.texts()[k];
      SCOPED_TRACE(QString::fromStdU16String(number.text).toStdString());
      const double wordsEnd = 150 + panel.AdvanceTwips(panel.texts()[k - 1].text);
      // narrowing scales the width alone, so the drawn width is the natural advance times this
      // factor.
      const double width = panel.AdvanceTwips(number.text) * fitted[k].narrowing;
      EXPECT_GE(fitted[k].leftTwips, wordsEnd + kSummaryGapTwips - 0.01);
      EXPECT_NEAR(fitted[k].leftTwips + width, end, 0.5) << "right-aligned at the margin";
      EXPECT_DOUBLE_EQ(fitted[k].font.pointSizeF(), 20.25) << "narrowed, not made smaller";
      EXPECT_EQ(fitted[k - 1].narrowing, 1) << "the words are never narrowed";
    }
  }
}

TEST_F(SummaryPanelTest, AShortLineKeepsItsFont) {
  panel.SetPrintPosition(150, 0);
  panel.Print(u"最小値", TextRole::SummaryLabel);
  ASSERT_EQ(panel.FittedTexts().size(), 1u);
  EXPECT_EQ(panel.FittedTexts()[0].narrowing, 1);
  EXPECT_DOUBLE_EQ(panel.FittedTexts()[0].font.pointSizeF(), panel.font().pointSizeF());
}

TEST_F(SummaryPanelTest, OnlyANumberThatWouldTouchItsWordsIsNarrowed) {
  ShowSummary(panel, Extremes(-0.125, 12, 500));
  const std::vector<FittedText> fitted = panel.FittedTexts();
  ASSERT_EQ(fitted.size(), 6u);
  EXPECT_EQ(fitted[3].narrowing, 1) << "１２ fits";
  // 最大の度数 leaves less room than ５００ needs in the faces found here.
  const double room = panel.innerWidthTwips() - kSummaryMarginTwips - panel.texts()[5].xTwips;
  // Whether ５００ fits depends on the installed font, so both outcomes are accepted, but each must
  // agree with the measured width.
  if (panel.AdvanceTwips(panel.texts()[5].text) > room) {
    EXPECT_LT(fitted[5].narrowing, 1);
    EXPECT_GT(fitted[5].narrowing, 0.5);
  } else {
    EXPECT_EQ(fitted[5].narrowing, 1);
  }
}

TEST_F(SummaryPanelTest, TheLargestCountKeepsClearOfTheBorderAndItsWordsOnTheScreen) {
  ShowSummary(panel, Extremes(-0.125, 1234567, 500));
  const QImage image = panel.grab().toImage();
  // QImage::save does not create missing folders, so the path has to exist first.
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(DOSU_SHOTS_DIR)));
  image.save(QStringLiteral(DOSU_SHOTS_DIR "/summary_panel_wide.png"));
  EXPECT_EQ(test::SummaryInkFaults(panel, image), std::vector<std::string>{});
}

TEST_F(SummaryPanelTest, PaintsTheLinesInsideItsBorder) {
  ShowSummary(panel, Extremes(12, 123.5, 25));
  const QImage image = panel.grab().toImage();
  image.save(QStringLiteral("summary_panel.png"));

  const QColor border = image.pixelColor(0, image.height() / 2);
  EXPECT_EQ(border, panel.palette().color(QPalette::Text));
  // Inside, the text of line 1 darkens pixels near its place; the empty corner stays light.
  const QColor background = panel.palette().color(QPalette::Base);
  EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), background);
  int darkInLine1 = 0;
  const int top = qRound(TwipsToPx(panel, panel.texts()[0].yTwips));
  for (int y = top; y < top + 27; ++y) {
    for (int x = 10; x < 100; ++x) {
      if (image.pixelColor(x, y).lightness() < 100) ++darkInLine1;
    }
  }
  EXPECT_GT(darkInLine1, 50);
}

}  // namespace
}  // namespace dosu
