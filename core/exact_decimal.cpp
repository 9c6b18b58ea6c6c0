#include "core/exact_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "core/float_text.h"

namespace dosu {

namespace {

using Coefficient = ExactDecimal::Coefficient;

constexpr int kMaxDigits = 36;
// Far beyond any exponent a sum or product of doubles reaches; it keeps exponent arithmetic
// from overflowing an int whatever the inputs.
constexpr long long kMaxExponent = 100000;

constexpr std::array<Coefficient, kMaxDigits + 1> MakePowers() {
  std::array<Coefficient, kMaxDigits + 1> p{};
  p[0] = 1;
  for (int i = 1; i <= kMaxDigits; ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<Coefficient, kMaxDigits + 1> kPowers = MakePowers();
constexpr Coefficient kLimit = kPowers[kMaxDigits];

Coefficient Magnitude(Coefficient c) { return c < 0 ? -c : c; }

// c × 10^k, or nullopt when that reaches 10^36.
std::optional<Coefficient> ScaleUp(Coefficient c, long long k) {
  if (c == 0) return Coefficient{0};
  if (k < 0 || k >= kMaxDigits) return std::nullopt;
  const Coefficient power = kPowers[static_cast<std::size_t>(k)];
  if (Magnitude(c) >= kLimit / power) return std::nullopt;
  return c * power;
}

std::string DecimalDigits(Coefficient c) {
  if (c == 0) return "0";
  std::string reversed;
  for (Coefficient m = Magnitude(c); m > 0; m /= 10) {
    reversed.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
  }
  std::string out = c < 0 ? "-" : "";
  out.append(reversed.rbegin(), reversed.rend());
  return out;
}

// op on the shown forms of a and b, rounded to a double; nullopt where that can't be done.
template <typename Op>
std::optional<double> OnShownForms(double a, double b, Op op) {
  const auto da = ExactDecimal::FromDouble(a);
  const auto db = ExactDecimal::FromDouble(b);
  if (!da || !db) return std::nullopt;
  const std::optional<ExactDecimal> result = op(*da, *db);
  return result ? result->ToDouble() : std::nullopt;
}

}  // namespace

std::optional<ExactDecimal> ExactDecimal::Make(Coefficient c, long long exponent) {
  if (c == 0) return ExactDecimal(0, 0);
  while (c % 10 == 0) {
    c /= 10;
    ++exponent;
  }
  if (Magnitude(c) >= kLimit || exponent > kMaxExponent || exponent < -kMaxExponent) {
    return std::nullopt;
  }
  return ExactDecimal(c, static_cast<int>(exponent));
}

std::optional<ExactDecimal> ExactDecimal::FromDouble(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == 0) return ExactDecimal(0, 0);
  // The same rounding as the number text forms: 14 digits after the point of the scientific
  // form are the 15 significant digits the program shows.
  char buf[64];
  const auto r =
      FloatToChars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  std::int64_t digits = 0;
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p) {
    if (*p != '.') digits = digits * 10 + (*p - '0');
  }
  int exponent = 0;
  if (p < r.ptr) {
    const char* e = p + 1;
    if (e < r.ptr && *e == '+') ++e;
    std::from_chars(e, r.ptr, exponent);
  }
  return Make(x < 0 ? -Coefficient{digits} : Coefficient{digits}, exponent - 14LL);
}

ExactDecimal ExactDecimal::FromInteger(std::int64_t n) {
  // An int64 has at most 19 digits, always inside the limit.
  return *Make(n, 0);
}

std::optional<double> ExactDecimal::ToDouble() const {
  const std::string text = DecimalDigits(coefficient_) + "e" + std::to_string(exponent_);
  double value = 0;
  const auto r = FloatFromChars(text.data(), text.data() + text.size(), value);
  if (r.ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<ExactDecimal> Add(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.isZero()) return b;
  if (b.isZero()) return a;
  const int exponent = std::min(a.exponent_, b.exponent_);
  const auto ca = ScaleUp(a.coefficient_, static_cast<long long>(a.exponent_) - exponent);
  const auto cb = ScaleUp(b.coefficient_, static_cast<long long>(b.exponent_) - exponent);
  if (!ca || !cb) return std::nullopt;
  // Both lie below 10^36, so their sum stays far inside 128 bits.
  return ExactDecimal::Make(*ca + *cb, exponent);
}

std::optional<ExactDecimal> Subtract(const ExactDecimal& a, const ExactDecimal& b) {
  return Add(a, ExactDecimal(-b.coefficient_, b.exponent_));
}

std::optional<ExactDecimal> Multiply(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.isZero() || b.isZero()) return ExactDecimal(0, 0);
  if (Magnitude(a.coefficient_) >= kLimit / Magnitude(b.coefficient_)) return std::nullopt;
  return ExactDecimal::Make(a.coefficient_ * b.coefficient_,
                            static_cast<long long>(a.exponent_) + b.exponent_);
}

std::optional<ExactDecimal> Half(const ExactDecimal& a) { return Multiply(a, ExactDecimal(5, -1)); }

std::optional<std::int64_t> FloorQuotient(const ExactDecimal& a, const ExactDecimal& b) {
  if (b.isZero()) return std::nullopt;
  if (a.isZero()) return 0;
  const bool isNegative = a.isNegative() != b.isNegative();
  const long long shift = static_cast<long long>(a.exponent_) - b.exponent_;
  // Bring both to one exponent. A denominator too large to scale means 0 < |a ÷ b| < 1, whose
  // floor the signs decide; a numerator too large to scale means a quotient beyond what can be
  // decided here.
  const auto numerator = shift >= 0 ? ScaleUp(a.coefficient_, shift) : a.coefficient_;
  const auto denominator = shift >= 0 ? b.coefficient_ : ScaleUp(b.coefficient_, -shift);
  if (!numerator) return std::nullopt;
  if (!denominator) return isNegative ? -1 : 0;
  // Division truncates toward zero; a negative quotient with a remainder lies one lower.
  Coefficient q = *numerator / *denominator;
  if (isNegative && *numerator % *denominator != 0) q -= 1;
  if (q > std::numeric_limits<std::int64_t>::max() ||
      q < std::numeric_limits<std::int64_t>::min()) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(q);
}

double ShownSum(double a, double b) {
  return OnShownForms(a, b, [](const ExactDecimal& x, const ExactDecimal& y) { return Add(x, y); })
      .value_or(a + b);
}

double ShownDifference(double a, double b) {
  return OnShownForms(a, b,
                      [](const ExactDecimal& x, const ExactDecimal& y) { return Subtract(x, y); })
      .value_or(a - b);
}

double ShownMidpoint(double a, double b) {
  return OnShownForms(
             a, b,
             [](const ExactDecimal& x, const ExactDecimal& y) -> std::optional<ExactDecimal> {
               const auto sum = Add(x, y);
               return sum ? Half(*sum) : std::nullopt;
             })
      .value_or(a / 2 + b / 2);
}

}  // namespace dosu
