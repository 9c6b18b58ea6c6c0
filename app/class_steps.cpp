/*
 * Works out the text a class box gets when its value is stepped, without touching a box itself.
 * Both step functions parse the box texts to doubles, give nothing when a text holds no usable
 * number, and format the result through BoxText. StepFromText comes before them, since it swaps an
 * error word for a number they can parse.
 */
#include "app/class_steps.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/exact_decimal.h"
#include "core/float_text.h"
#include "core/frequency_table.h"
#include "core/number_text.h"

namespace dosu {

namespace {

constexpr int kLowestDecade = -9;
constexpr int kHighestDecade = 12;

// m × 10^decade as the double that reads as that decimal.
double StepValue(int m, int decade) {
  const std::string text = std::to_string(m) + "e" + std::to_string(decade);
  double x = 0;
  FloatFromChars(text.data(), text.data() + text.size(), x);
  return x;
}

// A text that begins with no number would parse as 0, so this check keeps a word or an empty box
// from being stepped as if it held 0. Blanks, one sign and one point may come first: "-.5" passes,
// "-" does not.
bool HasLeadingNumber(std::u16string_view narrow) {
  std::size_t i = 0;
  while (i < narrow.size() && narrow[i] == u' ') ++i;
  if (i < narrow.size() && (narrow[i] == u'+' || narrow[i] == u'-')) ++i;
  if (i < narrow.size() && narrow[i] == u'.') ++i;
  return i < narrow.size() && narrow[i] >= u'0' && narrow[i] <= u'9';
}

std::optional<double> BoxNumber(std::u16string_view text) {
  const std::u16string narrow = ToNarrow(text);
  if (!HasLeadingNumber(narrow)) return std::nullopt;
  const double x = NumericParse(narrow);
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

std::optional<double> BoxWidth(std::u16string_view text) {
  const std::optional<double> width = BoxNumber(text);
  if (!width || !(*width > 0)) return std::nullopt;
  return width;
}

bool IsStepMantissa(int m, int decade) {
  if (m == 1 || m == 2 || m == 5) return true;
  return (m == 3 || m == 4) && (decade == 0 || decade == 1);
}

std::u16string BoxText(double x) { return ToWide(NumericText(x)); }

}  // namespace

std::optional<std::u16string> StepClassWidth(std::u16string_view widthText,
                                             StepDirection direction) {
  const std::optional<double> width = BoxWidth(widthText);
  if (!width) return std::nullopt;
  std::optional<double> next;
  // The steps come in ascending order, so Up keeps the first one above the width, while Down
  // overwrites next until the last one below it. From 7, Up takes 10 and Down ends at 5. Both
  // comparisons are strict, so a width already on the series moves on instead of returning itself.
  for (int decade = kLowestDecade; decade <= kHighestDecade; ++decade) {
    for (int m = 1; m <= 5; ++m) {
      if (!IsStepMantissa(m, decade) || (decade == kHighestDecade && m > 1)) continue;
      const double step = StepValue(m, decade);
      if (direction == StepDirection::Up && step > *width && !next) next = step;
      if (direction == StepDirection::Down && step < *width) next = step;
    }
  }
  if (!next) return std::nullopt;
  return BoxText(*next);
}

std::u16string StepFromText(std::u16string_view boxText, double lastRead) {
  if (boxText != kInputErrorWord && boxText != kWidthErrorWord) return std::u16string(boxText);
  return ValueText(Value(lastRead));
}

std::optional<std::u16string> StepClassStart(std::u16string_view startText,
                                             std::u16string_view widthText,
                                             StepDirection direction) {
  const std::optional<double> start = BoxNumber(startText);
  const std::optional<double> width = BoxWidth(widthText);
  if (!start || !width) return std::nullopt;
  // In decimal on the numbers as the boxes show them, so that 0.1 and a width of 0.2 give 0.3.
  const double moved =
      direction == StepDirection::Up ? ShownSum(*start, *width) : ShownDifference(*start, *width);
  // A sum too large for a double gives nothing, so the box keeps its text.
  if (!std::isfinite(moved)) return std::nullopt;
  return BoxText(moved);
}

}  // namespace dosu
