/*
 * Checks how the three summary lines are turned into printed texts on a TextSurface. The lines
 * come either from SummaryLines, fed with an Analysis made up here, or straight from the test.
 * LayOutSummary splits a line into its words and a right-aligned number, so three full lines give
 * six texts, words at even indexes and numbers at odd ones. The fixed sizes and character width in
 * Room make the expected places plain arithmetic.
 */
#include "app/summary_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "app/summary_text.h"
#include "core/analysis.h"

namespace dosu {
namespace {

// A font whose every character is 200 twips wide, so the places can be worked out by hand.
SummaryRoom Room() {
  return SummaryRoom{3225, 2025, 270, [](std::u16string_view text) { return 200.0 * text.size(); }};
}

std::array<std::u16string, 3> Lines(double minimum, double maximum, int largestCount) {
  Analysis a;
  a.minimum = minimum;
  a.maximum = maximum;
  a.largestCount = largestCount;
  return SummaryLines(a);
}

TEST(SummaryLayout, EachLineIsItsWordsThenItsNumberRightAlignedInsideTheMargin) {
  TextSurface surface(9);
  LayOutSummary(surface, Lines(12, 123.5, 25), Room());
  const auto& texts = surface.texts();
  ASSERT_EQ(texts.size(), 6u);
  for (std::size_t k = 0; k < 3; ++k) {
    const PrintedText& words = texts[2 * k];
    const PrintedText& number = texts[2 * k + 1];
    SCOPED_TRACE(k);
    EXPECT_EQ(words.text, kSummaryLabels[k]);
    EXPECT_EQ(words.role, TextRole::SummaryLabel);
    EXPECT_FLOAT_EQ(words.xTwips, 150);
    // The room's height of 2025 is cut into three steps of 675, and 25 * 9 = 225 is taken off, so
    // the lines sit at 450, 1125 and 1800.
    EXPECT_FLOAT_EQ(words.yTwips, static_cast<float>((k + 1) * (2025.0 / 3) - 25 * 9));
    EXPECT_EQ(number.role, TextRole::SummaryValue);
    EXPECT_TRUE(number.isRightAligned);
    // For the third label, five characters long, this is 150 + 1000 + 100 = 1250.
    EXPECT_FLOAT_EQ(number.xTwips, static_cast<float>(150 + 200 * words.text.size() + 100));
    EXPECT_FLOAT_EQ(number.yTwips, words.yTwips);
    EXPECT_DOUBLE_EQ(number.roomEndTwips, 3225 - 120);
    EXPECT_DOUBLE_EQ(number.points, 9);
    // The blanks that padded the field to the right are not printed.
    EXPECT_NE(number.text.front(), u' ');
    EXPECT_NE(number.text.front(), u'\u3000');
  }
  EXPECT_EQ(texts[5].text, u"２５");
}

TEST(SummaryLayout, ALineWithoutItsWordsIsPrintedWhole) {
  TextSurface surface(9);
  LayOutSummary(surface, {u"ほかの行", u"最小値", u"最大の度数　　１２"}, Room());
  const auto& texts = surface.texts();
  // Two lines printed whole give one text apiece and the third gives two, so the numbering here is
  // not the even and odd pairing of full lines.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, u"ほかの行");
  EXPECT_FALSE(texts[0].isRightAligned);
  // The second line's words are 最大値, so 最小値 there is not its words.
  EXPECT_EQ(texts[1].text, u"最小値");
  EXPECT_FALSE(texts[1].isRightAligned);
  EXPECT_EQ(texts[2].text, u"最大の度数");
  EXPECT_EQ(texts[3].text, u"１２");
  EXPECT_TRUE(texts[3].isRightAligned);
}

TEST(SummaryLayout, ASecondLayoutReplacesTheFirst) {
  TextSurface surface(9);
  LayOutSummary(surface, Lines(12, 123.5, 25), Room());
  LayOutSummary(surface, Lines(-5, 7, 500), Room());
  // Texts added to the old ones would make 12 here.
  ASSERT_EQ(surface.texts().size(), 6u);
  EXPECT_EQ(surface.texts()[5].text, u"５００");
}

}  // namespace
}  // namespace dosu
