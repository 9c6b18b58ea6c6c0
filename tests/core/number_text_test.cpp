/*
 * Checks how numbers are shown as text and read back. NumericText and ValueText print a number
 * with 15 significant digits, the first for display with a place for the sign, the second in the
 * plain form of a cell, and NumericParse reads the number at the front of a text. NumericValue and
 * RoundToShownDigits reach the same result as printing and reading back, so the long tests compare
 * them with NumericParse(ValueText(...)) on edge cases and generated doubles. The last tests cover
 * wide characters, right-aligned fields and byte lengths.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/float_text.h"
#include "core/utf.h"
#include "tests/common/decimal_comma_locale.h"

namespace dosu {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct NumberCase {
  const char* name;
  double x;
  std::u16string text;
};

TEST(NumericText, SignPositionForms) {
  // The first place holds the sign, a space or a minus, and a zero before the point is dropped. Up
  // to 15 whole digits are written out: 999999999999999.9 rounds to 1000000000000000, which has 16
  // and so becomes 1E+15. On the small side 0.0001 is still written out and 0.00001 is 1E-05.
  const NumberCase cases[] = {
      {"twelve", 12, u" 12"},
      {"minus three", -3, u"-3"},
      {"zero", 0, u" 0"},
      {"negative zero", -0.0, u" 0"},
      {"one", 1, u" 1"},
      {"twelve and a half", 12.5, u" 12.5"},
      {"half", 0.5, u" .5"},
      {"minus half", -0.5, u"-.5"},
      {"tenth", 0.1, u" .1"},
      {"three hundredths", 0.03, u" .03"},
      {"quarter", 0.25, u" .25"},
      {"minus quarter", -0.25, u"-.25"},
      {"quotient shows its decimal", 7.0 / 100, u" .07"},
      {"sum shows its decimal", 0.1 + 0.2, u" .3"},
      {"Excel's 17 digits", 158.30000000000001, u" 158.3"},
      {"third rounds to 15 digits", 1.0 / 3, u" .333333333333333"},
      {"two thirds round up", 2.0 / 3, u" .666666666666667"},
      {"fifteen digits whole", 123456789012345, u" 123456789012345"},
      {"rounding carries into 1E+15", 999999999999999.9, u" 1E+15"},
      {"large", 1.5e20, u" 1.5E+20"},
      {"smallest positional", 0.0001, u" .0001"},
      {"small", 0.00001, u" 1E-05"},
      {"small negative", -2.5e-7, u"-2.5E-07"},
      {"infinity", kInf, u" \u221E"},
      {"minus infinity", -kInf, u"-\u221E"},
      {"not a number", std::nan(""), u" NaN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NumericText(c.x), c.text);
  }
}

TEST(NumericText, NegativeHasSameLengthAndDigits) {
  for (double x : {0.5, 0.25, 12.0, 1234.5, 0.125, 3e-6}) {
    SCOPED_TRACE(x);
    const auto plus = NumericText(x);
    const auto minus = NumericText(-x);
    EXPECT_EQ(plus.size(), minus.size());
    // The first character is skipped because it is the sign place, the only one that may differ.
    EXPECT_EQ(plus.substr(1), minus.substr(1));
  }
}

TEST(ValueText, PlainForms) {
  // Unlike NumericText, the plain form has no place kept for a sign and keeps the zero before the
  // point; a text passes through with its blanks.
  const struct {
    const char* name;
    Value v;
    std::u16string text;
  } cases[] = {
      {"empty cell", Value(), u""},
      {"text unchanged", Value(u" 12kg "), u" 12kg "},
      {"empty text", Value(u""), u""},
      {"twelve", Value(12.0), u"12"},
      {"twelve and a half", Value(12.5), u"12.5"},
      {"half has its zero", Value(0.5), u"0.5"},
      {"minus half", Value(-0.5), u"-0.5"},
      {"small fraction", Value(0.03), u"0.03"},
      {"negative zero", Value(-0.0), u"0"},
      {"Excel's 17 digits", Value(5.0000000000000003E-2), u"0.05"},
      {"large", Value(1.5e20), u"1.5E+20"},
      {"infinity", Value(kInf), u"\u221E"},
      {"minus infinity", Value(-kInf), u"-\u221E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValueText(c.v), c.text);
  }
}

TEST(NumericParse, LeadingNumber) {
  // The longest number at the front counts, after blanks, tabs and line ends. 12e and 12e+ give
  // 12, as an exponent without digits is not read, and a text without digits gives 0. Too large a
  // number becomes infinity and too small a one 0, even when the exponent itself would overflow an
  // int; 0e99999 stays 0.
  const struct {
    std::u16string text;
    double x;
  } cases[] = {
      {u" 36", 36},
      {u"-0.5", -0.5},
      {u".5", 0.5},
      {u"-.25", -0.25},
      {u"5.", 5},
      {u"+7", 7},
      {u"12kg", 12},
      {u"1E+20", 1e20},
      {u"2.5e-3", 0.0025},
      {u"1e5x", 100000},
      {u"12e", 12},
      {u"12e+", 12},
      {u"1.2.3", 1.2},
      {u"  -3 4", -3},
      {u"\t\n8", 8},
      {u"158.30000000000001", 158.3},
      {u"0.1", 0.1},
      {u"abc", 0},
      {u"", 0},
      {u"cm", 0},
      {u"-", 0},
      {u".", 0},
      {u"-.e5", 0},
      {u"エラー", 0},
      {u"ERROR", 0},
      {u"1E+400", kInf},
      {u"-1E+400", -kInf},
      {u"123456789e99999999999999", kInf},
      {u"1E-400", 0},
      {u"0.0000001e-99999999999", 0},
      {u"0e99999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.text));
    EXPECT_EQ(NumericParse(c.text), c.x);
  }
}

TEST(NumericParse, ReadsBackEveryShownNumber) {
  // Each number has at most 15 significant digits, so its shown form loses nothing.
  for (double x : {0.0, 12.0, -3.0, 0.5, -0.25, 0.07, 123.456, 99999.5, 123456789012345.0,
                   -0.000123, 1e-5, 1.5e20, -7.25e-12, 36.0, 0.1}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(NumericParse(ToNarrow(ToWide(NumericText(x)))), x);
    EXPECT_EQ(NumericParse(ValueText(Value(x))), x);
  }
}

TEST(NumericValue, AgreesWithParsingThePlainForm) {
  std::vector<Value> values = {Value(),
                               Value(u""),
                               Value(u" 12kg"),
                               Value(u"1E+400"),
                               Value(0.0),
                               Value(-0.0),
                               Value(158.30000000000001),
                               Value(0.1 + 0.2),
                               Value(1.0 / 3),
                               Value(1e21),
                               Value(-2.5e-7),
                               Value(123456789012345678.0),
                               Value(kInf),
                               Value(-kInf)};
  // Doubles of every magnitude, most of them with 17 significant digits.
  std::uint64_t bits = 0x9E3779B97F4A7C15;
  for (int i = 0; i < 20000; ++i) {
    // An xorshift step: the sequence is the same in each run, and the starting value must not be
    // 0, which would stay 0 for ever.
    bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) values.emplace_back(x);
    values.emplace_back(static_cast<double>(bits % 100000) / 100);
  }
  for (const auto& v : values) {
    const double expected = NumericParse(ValueText(v));
    const double got = NumericValue(v);
    // 0 and -0 compare equal, so the sign is tested by itself: -0.0 is shown as 0 and must come
    // back without its minus.
    ASSERT_EQ(std::signbit(got), std::signbit(expected)) << Utf16ToUtf8(ValueText(v));
    ASSERT_EQ(got, expected) << Utf16ToUtf8(ValueText(v));
  }
}

// The doubles that decimal texts of every length and magnitude read as, and their neighbours:
// where NumericValue keeps a number without printing it, it must give bit for bit what the
// slow path (printing the 15-digit form and reading it back) gives, and the same plain form.
TEST(NumericValue, KeepsExactlyWhatTheSlowPathGivesForDecimalTexts) {
  // Edges of the number format and of the rounding: 2.2250738585072014e-308 is the smallest normal
  // double and the one before it the largest subnormal; 999999999999999.5 is a tie that becomes
  // 1E+15; 1e22 is the last power of ten that a double holds exactly.
  std::vector<double> numbers = {-0.0,
                                 5e-324,
                                 -5e-324,
                                 2.2250738585072009e-308,
                                 2.2250738585072014e-308,
                                 1.2345678901234e-310,
                                 std::numeric_limits<double>::max(),
                                 -std::numeric_limits<double>::max(),
                                 999999999999999.0,
                                 999999999999999.5,
                                 1e15,
                                 1e22,
                                 1e23,
                                 9007199254740993.0,
                                 0.1 + 0.2,
                                 1.000000000000005,
                                 1.0000000000000049,
                                 1.0000000000000051,
                                 0.000000000000000000000123456789012345,
                                 std::numeric_limits<double>::quiet_NaN()};
  std::uint64_t bits = 0x2545F4914F6CDD1D;
  const auto next = [&] {
    bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
    return bits;
  };
  for (int i = 0; i < 60000; ++i) {
    // 1 to 17 significant digits, an exponent anywhere from -330 to 310, and for ties a 5 as
    // the sixteenth digit.
    const int digits = 1 + static_cast<int>(next() % 17);
    std::string text = next() % 2 ? "-" : "";
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + next() % 10);
    if (digits == 16 && next() % 2) text.back() = '5';
    // Taking the number of digits off the exponent keeps the size independent of the length: 123
    // with exponent 5 becomes 123e2, that is 0.123e5.
    text += "e" + std::to_string(static_cast<int>(next() % 641) - 330 - digits);
    const double x = std::strtod(text.c_str(), nullptr);
    numbers.push_back(x);
    // The neighbours catch a shortcut that keeps a number although another double close by is the
    // one its shown form reads as.
    numbers.push_back(std::nextafter(x, kInf));
    numbers.push_back(std::nextafter(x, -kInf));
  }
  for (int k = -330; k <= 310; ++k) numbers.push_back(std::pow(10.0, k));
  for (double x : numbers) {
    const Value v(x);
    const double expected = NumericParse(ValueText(v));
    const double got = NumericValue(v);
    ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
        << Utf16ToUtf8(ValueText(v)) << " from " << x;
    ASSERT_EQ(ValueText(Value(got)), ValueText(Value(expected))) << x;
  }
}

// The rounding to 15 digits must give bit for bit what printing the shown form and reading it
// back gives, on every kind of decimal text a writer may store: 1 to 17 and 25 significant
// digits, every exponent from -330 to 310, ties at the 15th digit either way, subnormals.
TEST(RoundToShownDigits, EqualsReadingTheShownFormBack) {
  // The largest double shows as 1.79769313486232E+308, which is beyond the doubles and reads back
  // as infinity, so the rounding must give infinity too. -0.0 shows as 0 and must lose its sign.
  std::vector<double> numbers = {-0.0,
                                 5e-324,
                                 -5e-324,
                                 4.9406564584124654e-324,
                                 2.2250738585072009e-308,
                                 2.2250738585072014e-308,
                                 std::numeric_limits<double>::max(),
                                 -std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min() * 3,
                                 1.797693134862315e308,
                                 1.7976931348623149e308,
                                 0.5,
                                 5.0999999999999996,
                                 158.30000000000001,
                                 1.0 / 3,
                                 2.0 / 3,
                                 100000000000000.5,
                                 999999999999999.4,
                                 999999999999999.5,
                                 9999999999999995.0,
                                 0.000099999999999999995};
  std::uint64_t bits = 0xD1B54A32D192ED03;
  const auto next = [&] {
    bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
    return bits;
  };
  for (int digits : {1, 2, 3, 5, 8, 13, 14, 15, 16, 17, 25}) {
    for (int exponent = -330; exponent <= 310; ++exponent) {
      // Odd rounds are negative. Rounds 0 and 1 keep their random digits; 2 and 3 get a new ending
      // when there are 16 digits or more.
      for (int round = 0; round < 4; ++round) {
        std::string text = round % 2 ? "-" : "";
        // Digits 1 to 9 only, so that no zero at either end shortens the significant digits.
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + 1 + next() % 9);
        // A tie at the 15th digit: a 5 after it and nothing else, and the same a hair off.
        if (digits >= 16 && round >= 2) {
          // Leaves the sign and 15 digits. With 17 digits, round 2 then ends in 50 and is an exact
          // tie, while round 3 ends in 59 and lies beyond it; with 16 digits both end in 5.
          text.resize(text.size() - static_cast<std::size_t>(digits - 15));
          text += '5';
          text.append(static_cast<std::size_t>(digits - 16), round == 2 ? '0' : '9');
        }
        // Puts the first digit at 10^exponent whatever the length: 123 with exponent 5 is written
        // 123e3, that is 1.23e5.
        text += "e" + std::to_string(exponent - digits + 1);
        const double x = std::strtod(text.c_str(), nullptr);
        // Texts beyond the largest double read as infinity, which rounds to itself although its
        // shown form reads as 0, so it would fail the comparison below.
        if (!std::isfinite(x)) continue;
        numbers.push_back(x);
        numbers.push_back(std::nextafter(x, kInf));
        numbers.push_back(std::nextafter(x, -kInf));
      }
    }
  }
  for (double x : numbers) {
    const double expected = NumericParse(ValueText(Value(x)));
    const double got = RoundToShownDigits(x);
    ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
        << Utf16ToUtf8(ValueText(Value(x))) << " from " << x;
  }
}

TEST(RoundToShownDigits, LeavesInfinityAndNaNAsTheyAre) {
  EXPECT_EQ(RoundToShownDigits(kInf), kInf);
  EXPECT_EQ(RoundToShownDigits(-kInf), -kInf);
  EXPECT_TRUE(std::isnan(RoundToShownDigits(std::numeric_limits<double>::quiet_NaN())));
  // NumericValue reads a cell as its shown form does: ∞ and NaN hold no digits.
  EXPECT_EQ(NumericValue(Value(kInf)), 0.0);
  EXPECT_EQ(NumericValue(Value(std::numeric_limits<double>::quiet_NaN())), 0.0);
  EXPECT_FALSE(std::signbit(NumericValue(Value(-0.0))));
}

// Random doubles as a spreadsheet writes them, in their shortest and their 17-digit forms: the
// number a cell stands for is what reading the text and then its shown form gives.
TEST(NumericValue, EqualsReadingTheShownFormOfMillionsOfRandomDoubles) {
#if defined(__EMSCRIPTEN__)
  // The browser build's conversions print and read through the C library, some hundred times
  // slower in node; a sample there, the millions natively.
  constexpr int kDoubles = 40'000;
#else
  constexpr int kDoubles = 4'000'000;
#endif
  std::uint64_t bits = 0x8CB92BA72F3D8DD7;
  const auto next = [&] {
    bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
    return bits;
  };
  char text[64];
  for (int i = 0; i < kDoubles; ++i) {
    double x;
    // Even turns take raw bit patterns. Odd turns scale a random fraction below 1, made of 53
    // bits, by 10^-2 to 10^4.
    if (i % 2 == 0) {
      // Any bit pattern: every exponent, subnormals included.
      const std::uint64_t b = next();
      std::memcpy(&x, &b, sizeof x);
      if (!std::isfinite(x)) continue;
    } else {
      // Measured and computed values: a few to a few thousand, with 17 significant digits.
      x = static_cast<double>(next() >> 11) * 0x1p-53 *
          std::pow(10.0, static_cast<int>(next() % 7) - 2);
    }
    for (const bool shortest : {true, false}) {
      const auto end =
          shortest ? FloatToChars(text, text + sizeof text, x).ptr
                   : FloatToChars(text, text + sizeof text, x, std::chars_format::general, 17).ptr;
      // strtod needs a terminating null, which the string made from the two pointers supplies.
      const double read = std::strtod(std::string(text, end).c_str(), nullptr);
      const double expected = NumericParse(ValueText(Value(read)));
      const double got = NumericValue(Value(read));
      ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << std::string(text, end);
    }
  }
}

TEST(NumberText, IgnoresTheUsersLocale) {
  testing::DecimalCommaLocale comma;
#ifdef __EMSCRIPTEN__
  // The browser's C library knows the C locale only, so no locale can get in the way there.
  if (!comma.isActive()) GTEST_SKIP() << "emscripten has no locale with a decimal comma";
#endif
  // With no decimal comma in force the checks below would pass without proving anything.
  ASSERT_TRUE(comma.isActive());
  EXPECT_EQ(NumericText(12.5), u" 12.5");
  EXPECT_EQ(ValueText(Value(-0.25)), u"-0.25");
  EXPECT_EQ(NumericParse(u"2.5"), 2.5);
  // The comma ends the number, since only the point counts as decimal mark.
  EXPECT_EQ(NumericParse(u"2,5"), 2);
}

TEST(WideText, ConvertsBothWays) {
  EXPECT_EQ(ToWide(u" 36"), u"\u3000３６");
  EXPECT_EQ(ToWide(u"-12.5"), u"－１２．５");
  EXPECT_EQ(ToWide(u"+E"), u"＋Ｅ");
  EXPECT_EQ(ToNarrow(u"\u3000３６"), u" 36");
  EXPECT_EQ(ToNarrow(u"－１２．５ｋｇ"), u"-12.5kg");
  // Beyond ASCII nothing is converted: half-width katakana are not widened, nor full-width ones
  // narrowed.
  EXPECT_EQ(ToWide(u"人ｶﾅ℃"), u"人ｶﾅ℃");
  EXPECT_EQ(ToNarrow(u"人カナ℃"), u"人カナ℃");
  std::u16string ascii;
  for (char16_t c = 0x20; c <= 0x7E; ++c) ascii.push_back(c);
  EXPECT_EQ(ToNarrow(ToWide(ascii)), ascii);
  // A space becomes U+3000; the others move up by 0xFEE0, so 0x21 becomes 0xFF01 and 0x7E becomes
  // 0xFF5E.
  for (char16_t c : ToWide(ascii)) EXPECT_TRUE(c == u'\u3000' || (c >= 0xFF01 && c <= 0xFF5E));
}

TEST(WideField, RightAlignedField) {
  const std::u16string nine = u"         ";
  // The result is the last six characters of blanks plus text, made wide: seven digits lose their
  // first, and with no blanks in front a short text stays short.
  EXPECT_EQ(WideField(nine, u" 12", 6), u"\u3000\u3000\u3000\u3000１２");
  EXPECT_EQ(WideField(nine, u" 123456", 6), u"１２３４５６");
  EXPECT_EQ(WideField(nine, u" 1234567", 6), u"２３４５６７");
  EXPECT_EQ(WideField(nine, u" 500", 3), u"５００");
  EXPECT_EQ(WideField(u"", u"12", 6), u"１２");
  EXPECT_EQ(WideField(nine, u"1", 0), u"");
}

TEST(AnsiByteLength, CodePage932Bytes) {
  // Half-width characters, katakana included, take one byte and full-width ones two: kg/人 is 3 +
  // 2. An emoji, a surrogate pair, counts as two bytes in all, and a lone surrogate as two as
  // well.
  const struct {
    std::u16string text;
    int bytes;
  } cases[] = {
      {u"cm", 2}, {u"人", 2}, {u"kg/人", 5}, {u"", 0},           {u"\u3000", 2},  {u" ", 1},
      {u"ｶﾅ", 2}, {u"℃", 2},  {u"ｍｍ", 4},  {u"\U0001F600", 2}, {u"\xD800x", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.text));
    EXPECT_EQ(AnsiByteLength(c.text), c.bytes);
  }
}

}  // namespace
}  // namespace dosu
