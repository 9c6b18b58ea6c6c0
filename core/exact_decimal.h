#pragma once

#include <cstdint>
#include <optional>

namespace dosu {

// A decimal number coefficient × 10^exponent, held exactly. The coefficient stays below 10^36
// in magnitude, so that a sum of two never overflows; an operation whose exact result would not
// fit gives nullopt, and the caller falls back to double arithmetic.
class ExactDecimal {
 public:
  __extension__ using Coefficient = __int128;

  // The number as the program shows it: x rounded to 15 significant digits. Nullopt for
  // infinity and NaN.
  static std::optional<ExactDecimal> FromDouble(double x);
  static ExactDecimal FromInteger(std::int64_t n);

  Coefficient coefficient() const { return coefficient_; }
  int exponent() const { return exponent_; }
  bool isZero() const { return coefficient_ == 0; }
  bool isNegative() const { return coefficient_ < 0; }

  // The double nearest to the exact value; nullopt when that lies beyond the doubles.
  std::optional<double> ToDouble() const;

  friend std::optional<ExactDecimal> Add(const ExactDecimal& a, const ExactDecimal& b);
  friend std::optional<ExactDecimal> Subtract(const ExactDecimal& a, const ExactDecimal& b);
  friend std::optional<ExactDecimal> Multiply(const ExactDecimal& a, const ExactDecimal& b);
  // a ÷ 2, which takes one more digit after the point at most; nullopt only at the limit.
  friend std::optional<ExactDecimal> Half(const ExactDecimal& a);
  // The floor of a ÷ b, exactly, when it lies in the range of int64; nullopt when b is 0 or when
  // it can't be decided in fixed-size integers.
  friend std::optional<std::int64_t> FloorQuotient(const ExactDecimal& a, const ExactDecimal& b);

  friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;

 private:
  ExactDecimal(Coefficient coefficient, int exponent)
      : coefficient_(coefficient), exponent_(exponent) {}
  // Every result is made here: trailing zeros move into the exponent, so that equal numbers
  // compare equal, and a coefficient or exponent beyond the limits is refused.
  static std::optional<ExactDecimal> Make(Coefficient coefficient, long long exponent);

  Coefficient coefficient_ = 0;  // no trailing zeros; 0 has exponent 0
  int exponent_ = 0;
};

// a + b, a − b and the midpoint of a and b, worked out exactly on the numbers as the program
// shows them and then rounded to a double, so that 0.1 + 0.2 is 0.3 and 158.3 − 141.2 is 17.1;
// in doubles where the exact result does not fit.
double ShownSum(double a, double b);
double ShownDifference(double a, double b);
double ShownMidpoint(double a, double b);

}  // namespace dosu
