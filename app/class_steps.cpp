#include "app/class_steps.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/number_text.h"

namespace dosu {

namespace {

constexpr int kLowestDecade = -9;
constexpr int kHighestDecade = 12;

// mantissa × 10^exponent, exactly.
struct Decimal {
  std::int64_t mantissa = 0;
  int exponent = 0;
};

double ToDouble(const Decimal& d) {
  const std::string text = std::to_string(d.mantissa) + "e" + std::to_string(d.exponent);
  double x = 0;
  std::from_chars(text.data(), text.data() + text.size(), x);
  return x;
}

// The shortest decimal that reads back as x: what the user typed, for any typed number of up
// to 17 digits.
Decimal FromDouble(double x) {
  char buf[40];
  const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific).ptr;
  Decimal d;
  bool negative = false;
  int fractionDigits = 0;
  bool inFraction = false;
  const char* p = buf;
  for (; p < end && *p != 'e'; ++p) {
    if (*p == '-') {
      negative = true;
    } else if (*p == '.') {
      inFraction = true;
    } else {
      d.mantissa = d.mantissa * 10 + (*p - '0');
      if (inFraction) ++fractionDigits;
    }
  }
  int exponent = 0;
  if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
  d.exponent = exponent - fractionDigits;
  if (negative) d.mantissa = -d.mantissa;
  return d;
}

// a + b in decimal; where the two lie too far apart for one 64-bit mantissa, the smaller one
// is far below the 15 digits a box shows and plain double addition is as good.
double Add(const Decimal& a, const Decimal& b) {
  const Decimal& high = a.exponent >= b.exponent ? a : b;
  const Decimal& low = a.exponent >= b.exponent ? b : a;
  std::int64_t aligned = high.mantissa;
  for (int e = high.exponent; e > low.exponent; --e) {
    if (__builtin_mul_overflow(aligned, 10, &aligned)) return ToDouble(a) + ToDouble(b);
  }
  std::int64_t sum = 0;
  if (__builtin_add_overflow(aligned, low.mantissa, &sum)) return ToDouble(a) + ToDouble(b);
  return ToDouble({sum, low.exponent});
}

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
  for (int decade = kLowestDecade; decade <= kHighestDecade; ++decade) {
    for (int m = 1; m <= 5; ++m) {
      if (!IsStepMantissa(m, decade) || (decade == kHighestDecade && m > 1)) continue;
      const double step = ToDouble({m, decade});
      if (direction == StepDirection::Up && step > *width && !next) next = step;
      if (direction == StepDirection::Down && step < *width) next = step;
    }
  }
  if (!next) return std::nullopt;
  return BoxText(*next);
}

std::optional<std::u16string> StepClassStart(std::u16string_view startText,
                                             std::u16string_view widthText,
                                             StepDirection direction) {
  const std::optional<double> start = BoxNumber(startText);
  const std::optional<double> width = BoxWidth(widthText);
  if (!start || !width) return std::nullopt;
  Decimal step = FromDouble(*width);
  if (direction == StepDirection::Down) step.mantissa = -step.mantissa;
  const double moved = Add(FromDouble(*start), step);
  if (!std::isfinite(moved)) return std::nullopt;
  return BoxText(moved);
}

}  // namespace dosu
