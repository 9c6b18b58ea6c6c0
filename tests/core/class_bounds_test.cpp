/*
 * Checks the arithmetic that places values in classes: ClassIndex finds the class of a value,
 * ClassBoundary gives start + b * width, and ClassMark the middle between boundaries b and b + 1.
 * The results must follow the decimals a user sees and not their binary approximations, and fall
 * back to plain double arithmetic where exact decimals don't fit. Tables of cases fix the expected
 * results, and a sweep over special and random doubles covers the rest of the range.
 */
#include "core/class_bounds.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "core/number_text.h"
#include "core/utf.h"

namespace dosu {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A class includes its lower boundary. In doubles 0.3 / 0.1 is 2.9999999999999996, whose floor
// would put 0.3 into class 2, although it reads as the start of class 3. The sum 0.1 + 0.2 lies
// slightly above 0.3 but shows as 0.3, so it counts as that boundary as well.
TEST(ClassIndex, AValueOnABoundaryStartsItsClass) {
  const struct {
    const char* name;
    double v, start, width, index;
  } cases[] = {
      {"0.3 by 0.1 (2.9999999999999996 in doubles)", 0.3, 0, 0.1, 3},
      {"0.7 by 0.1 (6.999999999999999 in doubles)", 0.7, 0, 0.1, 7},
      {"0.2 by 0.1", 0.2, 0, 0.1, 2},
      {"0.6 by 0.2 (2.9999999999999996 in doubles)", 0.6, 0, 0.2, 3},
      {"0.9 by 0.3", 0.9, 0, 0.3, 3},
      {"0.6 by 0.3", 0.6, 0, 0.3, 2},
      {"4.3 from 4 by 0.1", 4.3, 4, 0.1, 3},
      {"negative start: -0.9 from -1.5 by 0.2", -0.9, -1.5, 0.2, 3},
      {"negative start: 0 from -0.3 by 0.1", 0, -0.3, 0.1, 3},
      {"negative value on a boundary: -0.1 from -0.3 by 0.1", -0.1, -0.3, 0.1, 2},
      {"the start itself", -0.3, -0.3, 0.1, 0},
      {"a sum that shows as 0.3", 0.1 + 0.2, 0, 0.1, 3},
      {"the boundary of the class limit (95.99999999999999 in doubles)", 9.6, 0, 0.1, 96},
      {"just below the start", -0.1, 0, 0.1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClassIndex(c.v, c.start, c.width), c.index);
  }
}

// Off a boundary too, the index is the floor of the exact quotient of the shown forms: a double
// quotient that rounded up onto the next whole number must not move a value into the next class.
TEST(ClassIndex, OffABoundaryTheExactQuotientIsFloored) {
  const struct {
    const char* name;
    double v, start, width, index;
  } cases[] = {
      {"-1E-17 from -1 by 1 (1 in doubles)", -1e-17, -1, 1, 0},
      {"100 by 1.0416666666666667, shown as 1.04166666666667 (96 in doubles)", 100, 0,
       1.0416666666666667, 95},
      {"just below a boundary that shows as it: 0.30000000000000004 by 0.1", 0.30000000000000004, 0,
       0.1, 3},
      {"0.35 by 0.1 (3.4999999999999996)", 0.35, 0, 0.1, 3},
      {"0.29999 by 0.1", 0.29999, 0, 0.1, 2},
      {"one third of a class", 1, 0, 3, 0},
      {"just below the start", -0.05, 0, 0.1, -1},
      {"far below the start", -25, 0, 10, -3},
      {"a negative value off a boundary: -0.15 from -0.3 by 0.1", -0.15, -0.3, 0.1, 1},
      {"a quotient below 1 whose width has many more digits", 1e-20, 0, 1e15, 0},
      {"a quotient above -1 whose width has many more digits", -1e-20, 0, 1e15, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClassIndex(c.v, c.start, c.width), c.index);
  }
}

// Where the exact quotient can't be formed in fixed-size integers, the doubles decide.
TEST(ClassIndex, WhereNoExactQuotientCanBeFormedTheDoubleRuleStands) {
  const struct {
    const char* name;
    double v, start, width;
  } cases[] = {
      {"magnitudes far apart", 1e300, 0, 1e-300}, {"1E+20 by 1E-20", 1e20, 0, 1e-20},
      {"1E+20 from 1E-20 by 1", 1e20, 1e-20, 1},  {"infinite value", kInf, 0, 1},
      {"minus infinite value", -kInf, 0, 1},      {"NaN", kNaN, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected index comes from the double formula itself, which also yields the infinities
    // for quotients too large for a double.
    const double doubles = std::floor((c.v - c.start) / c.width);
    const double index = ClassIndex(c.v, c.start, c.width);
    // NaN equals nothing, itself included, so EXPECT_EQ could not confirm it.
    if (std::isnan(doubles)) {
      EXPECT_TRUE(std::isnan(index));
    } else {
      EXPECT_EQ(index, doubles);
    }
  }
}

// In doubles -0.3 + 3 * 0.1 leaves about 5.6E-17 and would not print as 0. The value is therefore
// compared exactly and its text too, where a number that isn't negative starts with a space.
// Boundary -1 is the lower end of the class before the start.
TEST(ClassBoundary, IsExactInDecimalsAndPrintsAsShown) {
  const struct {
    const char* name;
    double start, width;
    int b;
    double value;
    std::u16string text;
  } cases[] = {
      {"-0.3 + 3 x 0.1 is 0", -0.3, 0.1, 3, 0, u" 0"},
      {"-0.3 + 0 x 0.1", -0.3, 0.1, 0, -0.3, u"-.3"},
      {"-0.3 + 1 x 0.1", -0.3, 0.1, 1, -0.2, u"-.2"},
      {"-0.3 + 2 x 0.1", -0.3, 0.1, 2, -0.1, u"-.1"},
      {"-0.3 + 4 x 0.1", -0.3, 0.1, 4, 0.1, u" .1"},
      {"4 + 3 x 0.1", 4, 0.1, 3, 4.3, u" 4.3"},
      {"0 + 3 x 0.1", 0, 0.1, 3, 0.3, u" .3"},
      {"the empty class below: boundary -1", 0, 10, -1, -10, u"-10"},
      {"100 + 4 x 5", 100, 5, 4, 120, u" 120"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double value = ClassBoundary(c.start, c.width, c.b);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(Utf16ToUtf8(NumericText(value)), Utf16ToUtf8(c.text));
  }
  EXPECT_EQ(ClassBoundary(1e300, 1e-300, 1), 1e300 + 1e-300) << "doubles where not exact";
  // 5 * 1E+308 exceeds the largest double, so the result is infinity and no error.
  EXPECT_EQ(ClassBoundary(1e308, 1e308, 5), kInf) << "beyond the doubles, as before";
}

// The mark is start + (b + 0.5) * width: from 140 by 5, class 3 reaches from 155 to 160 and has
// its mark at 157.5. Index -1 gives the class below the start, from -10 to 0 with the mark -5.
TEST(ClassMark, LiesMidwayBetweenTheBoundaries) {
  EXPECT_EQ(ClassMark(4, 0.5, 0), 4.25);
  EXPECT_EQ(ClassMark(0, 0.1, 2), 0.25);
  EXPECT_EQ(ClassMark(-0.3, 0.1, 2), -0.05);
  EXPECT_EQ(ClassMark(0, 10, -1), -5);
  EXPECT_EQ(ClassMark(140, 5, 3), 157.5);
}

// Every double, the special ones included, gives a result without undefined behaviour (the
// sanitizer build checks that) and never strays from the double rule by more than its rounding.
TEST(ClassBounds, AnyDoubleIsSafe) {
  const double specials[] = {0.0,
                             -0.0,
                             kInf,
                             -kInf,
                             kNaN,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             1e-300,
                             1e300,
                             0.1,
                             -0.3,
                             123456789012345678.0};
  // The ends of the int range are here because a step such as b + 1 or -b would overflow if done
  // in int.
  const int steps[] = {INT_MIN, -1, 0, 1, 99, INT_MAX};
  const auto check = [](double v, double start, double width) {
    const double doubles = std::floor((v - start) / width);
    const double index = ClassIndex(v, start, width);
    // A zero width or a special value can make either result infinite or NaN, and then there is no
    // distance to measure.
    if (std::isfinite(index) && std::isfinite(doubles)) {
      // A value on a boundary may differ from the double rule by one class, as 0.3 by 0.1 does
      // with 3 against 2. Above about 1E+13 the relative part takes over, because there the
      // rounding of the digits alone shifts the index by more than 1.
      EXPECT_LE(std::fabs(index - doubles), std::max(1.0, std::fabs(doubles) * 1e-13))
          << v << " " << start << " " << width;
    }
  };
  for (double v : specials) {
    for (double start : specials) {
      for (double width : specials) check(v, start, width);
      for (int b : steps) {
        for (double width : specials) {
          // The results are dropped on purpose: these calls only have to finish without undefined
          // behaviour.
          ClassBoundary(start, width, b);
          ClassMark(start, width, b);
        }
      }
    }
  }
  // The fixed seed gives the same sequence in each run, so a failure can be repeated.
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 20000; ++i) {
    double x[3];
    for (double& d : x) {
      const std::uint64_t bits = random();
      // Random bits and not random numbers, so that tiny, huge, infinite and NaN values can occur.
      // Copying the bytes is the defined way to read them as a double.
      std::memcpy(&d, &bits, sizeof d);
    }
    check(x[0], x[1], x[2]);
    // The cast comes before the subtraction, which would wrap in unsigned arithmetic. The steps
    // run from -100 to 100.
    ClassBoundary(x[0], x[1], static_cast<int>(random() % 201) - 100);
  }
}

}  // namespace
}  // namespace dosu
