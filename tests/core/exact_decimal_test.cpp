/*
 * Checks decimal arithmetic that does not round: FromDouble turns a finite double into a whole
 * coefficient times a power of ten, using 15 significant digits, and Add, Subtract, Multiply, Half
 * and FloorQuotient compute on that form. Results that cannot be held come back empty instead of
 * rounded, so a result is tested before it is used further.
 */
#include "core/exact_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace dosu {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// For finite numbers only: value() throws on the empty result that infinity and NaN give.
ExactDecimal D(double x) { return ExactDecimal::FromDouble(x).value(); }

TEST(ExactDecimal, TakesTheFifteenDigitFormOfADouble) {
  // Trailing zeros move into the exponent, so equal numbers have one form: 1200 is 12 with
  // exponent 2.
  const struct {
    const char* name;
    double x;
    std::int64_t coefficient;
    int exponent;
  } cases[] = {
      {"0.1", 0.1, 1, -1},
      {"0.1 + 0.2 shows as 0.3", 0.1 + 0.2, 3, -1},
      {"whole number without trailing zeros", 1200, 12, 2},
      {"negative", -2.5, -25, -1},
      {"zero", 0.0, 0, 0},
      {"minus zero", -0.0, 0, 0},
      {"huge", 1e300, 1, 300},
      {"smallest denormal", 5e-324, 494065645841247, -338},
      {"largest double", std::numeric_limits<double>::max(), 179769313486232, 294},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ExactDecimal d = D(c.x);
    EXPECT_TRUE(d.coefficient() == c.coefficient);
    EXPECT_EQ(d.exponent(), c.exponent);
  }
  EXPECT_FALSE(ExactDecimal::FromDouble(kInf));
  EXPECT_FALSE(ExactDecimal::FromDouble(-kInf));
  EXPECT_FALSE(ExactDecimal::FromDouble(kNaN));
}

TEST(ExactDecimal, ArithmeticIsExactInDecimals) {
  EXPECT_EQ(Add(D(0.1), D(0.2)), D(0.3));
  EXPECT_EQ(Subtract(D(0.3), D(0.1)), D(0.2));
  // The product is exactly 0.3 here, where 0.1 * 3 in doubles is 0.30000000000000004 and the sum
  // would not be 0.
  EXPECT_EQ(Add(D(-0.3), *Multiply(D(0.1), ExactDecimal::FromInteger(3))), D(0));
  EXPECT_EQ(Multiply(D(0.1), D(0.1)), D(0.01));
  EXPECT_EQ(Half(D(0.3)), D(0.15));
  EXPECT_EQ(Half(D(-7)), D(-3.5));
  EXPECT_EQ(Add(D(0.1), D(0.2))->ToDouble(), 0.3);
  EXPECT_EQ(D(123.456).ToDouble(), 123.456);
}

TEST(ExactDecimal, RefusesWhatFixedSizeIntegersCannotHold) {
  EXPECT_FALSE(Add(D(1e300), D(1e-300))) << "600 digits";
  const auto square = Multiply(D(1e300), D(1e300));
  ASSERT_TRUE(square) << "the coefficient is small; only the exponent is large";
  EXPECT_FALSE(square->ToDouble()) << "beyond the doubles";
  // 36 digits of coefficient are the limit.
  const ExactDecimal big = D(123456789012345);
  const auto twice = Multiply(big, big);  // 29 digits
  ASSERT_TRUE(twice);
  EXPECT_FALSE(Multiply(*twice, big)) << "44 digits";
}

TEST(ExactDecimal, FloorQuotient) {
  // The quotient is rounded toward minus infinity, not toward zero: -0.35 / 0.1 is -3.5 and gives
  // -4. Doubles would fail the first cases, as 0.3 / 0.1 is 2.9999999999999996 there and its floor
  // 2. A far larger divisor still has an answer, which the signs alone decide: 0 for 1 / 1e300 and
  // -1 for -1 / 1e300.
  const struct {
    const char* name;
    double a, b;
    std::optional<std::int64_t> q;
  } cases[] = {
      {"0.3 / 0.1", 0.3, 0.1, 3},
      {"0.6 / 0.2", 0.6, 0.2, 3},
      {"negative", -0.9, 0.3, -3},
      {"zero", 0, 0.7, 0},
      {"large exact", 1e20, 1e5, 1000000000000000},
      {"not whole", 0.35, 0.1, 3},
      {"negative, not whole", -0.35, 0.1, -4},
      {"negative divisor, not whole", 0.35, -0.1, -4},
      {"both negative", -0.35, -0.1, 3},
      {"below one", 0.1, 0.3, 0},
      {"above minus one", -0.1, 0.3, -1},
      {"just below a whole number: 0.99999999999999 / 1", 0.99999999999999, 1, 0},
      {"divisor zero", 1, 0, std::nullopt},
      {"magnitudes far apart", 1e300, 1e-300, std::nullopt},
      {"divisor far larger", 1, 1e300, 0},
      {"divisor far larger, negative", -1, 1e300, -1},
      {"beyond int64", 1e30, 1, std::nullopt},
      {"beyond int64 below", -1e30, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FloorQuotient(D(c.a), D(c.b)), c.q);
  }
}

}  // namespace
}  // namespace dosu
