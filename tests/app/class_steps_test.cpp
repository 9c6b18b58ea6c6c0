/*
 * Checks how the class width and the class start move one step up or down. A width goes to its
 * neighbour in a fixed series, a start moves by the current width in decimal, and a text that
 * gives no usable number yields an empty optional. Most tables hold half-width numbers that Box
 * turns into the full-width form of the boxes, so input and expected text share one form.
 * StepFromText comes before either step and swaps an error word for the number passed beside it.
 */
#include "app/class_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"

namespace dosu {
namespace {

// The box texts as the program writes them: full-width, a blank before a non-negative number.
std::u16string Box(std::u16string_view narrow) { return ToWide(narrow); }

struct WidthStep {
  const char* label;
  std::u16string_view width;  // half-width; the box holds its full-width form
  StepDirection direction;
  std::u16string_view expected;
};

class WidthSteps : public ::testing::TestWithParam<WidthStep> {};

TEST_P(WidthSteps, GoToTheNextWidthOfTheSeries) {
  const WidthStep& row = GetParam();
  const std::optional<std::u16string> stepped = StepClassWidth(Box(row.width), row.direction);
  ASSERT_TRUE(stepped.has_value());
  EXPECT_EQ(*stepped, Box(row.expected));
}

constexpr auto kUp = StepDirection::Up;
constexpr auto kDown = StepDirection::Down;

// A width off the series goes to the nearest member in the direction asked: 300 gives 500 up and
// 200 down, 7 gives 10 up and 5 down. The steps are finer from 1 to 5 and in the tens up to 50,
// while below 1 and from 100 on the rows land only on 1, 2 or 5 times a power of ten. The labels
// become test names, so they must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    ClassSteps, WidthSteps,
    ::testing::Values(WidthStep{"OneUpToTwo", u" 1", kUp, u" 2"},
                      WidthStep{"TwoUpToThree", u" 2", kUp, u" 3"},
                      WidthStep{"FourUpToFive", u" 4", kUp, u" 5"},
                      WidthStep{"FiveUpToTen", u" 5", kUp, u" 10"},
                      WidthStep{"TwentyUpToThirty", u" 20", kUp, u" 30"},
                      WidthStep{"FortyUpToFifty", u" 40", kUp, u" 50"},
                      WidthStep{"HundredUpToTwoHundred", u" 100", kUp, u" 200"},
                      WidthStep{"TwoHundredUpToFiveHundred", u" 200", kUp, u" 500"},
                      WidthStep{"FiveThousandUpToTenThousand", u" 5000", kUp, u" 10000"},
                      WidthStep{"TenThousandUpTwentyThousand", u" 10000", kUp, u" 20000"},
                      WidthStep{"HalfUpToOne", u" .5", kUp, u" 1"},
                      WidthStep{"TenthUpToFifth", u" .1", kUp, u" .2"},
                      WidthStep{"FifthUpToHalf", u" .2", kUp, u" .5"},
                      WidthStep{"SmallDecadeSkipsThreeAndFour", u" .3", kUp, u" .5"},
                      WidthStep{"OneDownToHalf", u" 1", kDown, u" .5"},
                      WidthStep{"ThreeDownToTwo", u" 3", kDown, u" 2"},
                      WidthStep{"TenDownToFive", u" 10", kDown, u" 5"},
                      WidthStep{"FiftyDownToForty", u" 50", kDown, u" 40"},
                      WidthStep{"HundredDownToFifty", u" 100", kDown, u" 50"},
                      WidthStep{"FiveHundredDownToTwoHundred", u" 500", kDown, u" 200"},
                      WidthStep{"TenthDownToFiftieth", u" .1", kDown, u" .05"},
                      WidthStep{"ThreeHundredIsOffTheSeriesUp", u" 300", kUp, u" 500"},
                      WidthStep{"ThreeHundredIsOffTheSeriesDown", u" 300", kDown, u" 200"},
                      WidthStep{"TypedSevenUp", u"7", kUp, u" 10"},
                      WidthStep{"TypedSevenDown", u"7", kDown, u" 5"},
                      WidthStep{"TypedHalfWidthWithoutBlank", u"0.5", kDown, u" .2"},
                      WidthStep{"TrailingTextIgnoredAsByTheDraw", u"20cm", kUp, u" 30"}),
    [](const auto& info) { return std::string(info.param.label); });

// Full-width digits and the full-width point are read like half-width ones, and the result has the
// leading blank although the typed text had none.
TEST(ClassSteps, AWidthTypedInFullWidthStepsLikeAProposal) {
  EXPECT_EQ(StepClassWidth(u"５", kUp), Box(u" 10"));
  EXPECT_EQ(StepClassWidth(u"０．５", kUp), Box(u" 1"));
}

struct StartStep {
  const char* label;
  std::u16string_view start;
  std::u16string_view width;
  StepDirection direction;
  std::u16string_view expected;
};

class StartSteps : public ::testing::TestWithParam<StartStep> {};

TEST_P(StartSteps, MoveByOneWidthInDecimal) {
  const StartStep& row = GetParam();
  const std::optional<std::u16string> stepped =
      StepClassStart(Box(row.start), Box(row.width), row.direction);
  ASSERT_TRUE(stepped.has_value());
  EXPECT_EQ(*stepped, Box(row.expected));
}

// In binary doubles .1 + .2 is slightly more than .3, yet the text must read .3. In the last row
// the width is too small to show beside the start, so the text stays 1E+20, and that still counts
// as a step rather than a refusal.
INSTANTIATE_TEST_SUITE_P(
    ClassSteps, StartSteps,
    ::testing::Values(StartStep{"WholeUp", u" 10", u" 5", kUp, u" 15"},
                      StartStep{"WholeDown", u" 10", u" 5", kDown, u" 5"},
                      StartStep{"DownToZero", u" 5", u" 5", kDown, u" 0"},
                      StartStep{"BelowZero", u" 0", u" 5", kDown, u"-5"},
                      StartStep{"TenthPlusFifthIsThreeTenths", u" .1", u" .2", kUp, u" .3"},
                      StartStep{"HalfStepsOfTheSample", u" 4", u" .5", kDown, u" 3.5"},
                      StartStep{"ManyDecimalsStayExact", u" 4.35", u" .05", kUp, u" 4.4"},
                      StartStep{"NegativeFractionUp", u"-.3", u" .1", kUp, u"-.2"},
                      StartStep{"NegativeFractionThroughZero", u"-.1", u" .1", kUp, u" 0"},
                      StartStep{"HugeStartTinyWidth", u" 1E+20", u" .1", kUp, u" 1E+20"}),
    [](const auto& info) { return std::string(info.param.label); });

// Each result text is fed back in as the next start, so any rounding error would add up over the
// thirty steps; the end must read exactly 3.
TEST(ClassSteps, RepeatedTenthsNeverDrift) {
  std::u16string start = Box(u" 0");
  for (int i = 0; i < 30; ++i) start = *StepClassStart(start, Box(u" .1"), kUp);
  EXPECT_EQ(start, Box(u" 3"));
}

struct NoStep {
  const char* label;
  std::u16string_view start;
  std::u16string_view width;
  StepDirection direction;
};

class NoSteps : public ::testing::TestWithParam<NoStep> {};

TEST_P(NoSteps, LeaveTheBoxesAsTheyAre) {
  const NoStep& row = GetParam();
  EXPECT_FALSE(StepClassStart(row.start, row.width, row.direction).has_value());
  // A start of 1 marks the rows whose fault lies in the width, so only those also expect
  // StepClassWidth to refuse. The rows with a bad start carry a width of 5, which is a valid
  // width.
  if (row.start == u" 1") {
    EXPECT_FALSE(StepClassWidth(row.width, row.direction).has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(ClassSteps, NoSteps,
                         ::testing::Values(NoStep{"WidthErrorWord", u" 1", u"ERROR", kUp},
                                           NoStep{"WidthZero", u" 1", u"０", kUp},
                                           NoStep{"WidthNegative", u" 1", u"－５", kDown},
                                           NoStep{"WidthEmpty", u" 1", u"", kUp},
                                           NoStep{"WidthBeyondADouble", u" 1", u"1E+400", kUp},
                                           NoStep{"StartErrorWord", u"エラー", u" 5", kUp},
                                           NoStep{"StartEmpty", u"", u" 5", kDown},
                                           NoStep{"StartBeyondADouble", u"1E+400", u" 5", kDown}),
                         [](const auto& info) { return std::string(info.param.label); });

// A box that shows the error word of the last draw steps from the number that draw read.
TEST(ClassSteps, AnErrorWordStepsFromTheNumberTheDrawRead) {
  // The word is replaced by 4.5 as half-width text without a blank, which the steps accept like
  // typed input: 4.5 less .5 gives 4. A negative number passed this way is still refused as a
  // width.
  EXPECT_EQ(StepFromText(u"エラー", 4.5), u"4.5");
  EXPECT_EQ(StepClassStart(StepFromText(u"エラー", 4.5), Box(u" .5"), kDown), Box(u" 4"));
  EXPECT_EQ(StepClassWidth(StepFromText(u"エラー", 0.05), kUp), Box(u" .1"));
  EXPECT_EQ(StepFromText(Box(u" 4.5"), 7), Box(u" 4.5")) << "a number is the box's own";
  EXPECT_FALSE(StepClassWidth(StepFromText(u"ERROR", -5), kUp)) << "no width to step from";
}

// 1E+12 is the largest width and 1E-9 the smallest. Each refuses the step outward but still takes
// the step inward.
TEST(ClassSteps, TheSeriesEndsAtItsOuterWidths) {
  EXPECT_EQ(StepClassWidth(u"1E+12", kDown), Box(u" 500000000000"));
  EXPECT_FALSE(StepClassWidth(u"1E+12", kUp).has_value());
  EXPECT_FALSE(StepClassWidth(u"1E-9", kDown).has_value());
  EXPECT_TRUE(StepClassWidth(u"1E-9", kUp).has_value());
}

}  // namespace
}  // namespace dosu
