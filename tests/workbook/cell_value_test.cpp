#include "workbook/cell_value.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/float_text.h"
#include "core/number_text.h"
#include "tests/common/decimal_comma_locale.h"
#include "workbook/cell_text.h"

namespace dosu::xlsx {
namespace {

TEST(CellValueTest, NumbersAsWritersStoreThem) {
  const std::pair<const char*, double> cases[] = {
      {"158.30000000000001", 158.3},
      {"5.0000000000000003E-2", 0.05},
      {"-12.5", -12.5},
      {"1E+20", 1e20},
      {" 36 ", 36},
      {"0.1", 0.1},
      {"+5", 5},
      {"+.5", 0.5},
      {"+1.5E+2", 150},
      {"+0", 0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto number = ParseCellNumber(text);
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(*number, expected);
  }
  // What the user typed comes back in the 15-digit form.
  EXPECT_EQ(ValueText(Value(*ParseCellNumber("158.30000000000001"))), u"158.3");
}

// Short decimals are read by one exact division rather than by from_chars: over texts of every
// length, with and without a point, sign or leading zeros, both must give the same double, bit
// for bit.
TEST(CellValueTest, NumbersReadAsFromCharsReadsThem) {
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "0.0",
                                    "-0.000",
                                    "1",
                                    "9",
                                    "10",
                                    "5.",
                                    ".5",
                                    "-.5",
                                    "999999999999999",
                                    "9999999999999999",
                                    "0.00000000000001",
                                    "123456789012345.",
                                    "1.5e3",
                                    "00000000000000000001.5",
                                    "1.5e0300",
                                    "1.5e03000",
                                    "2632.e261061826316",
                                    "2632.e261061826316?4",
                                    "1e-99999999999999999999"};
  std::uint64_t bits = 0x2545F4914F6CDD1D;
  const auto next = [&] {
    bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
    return bits;
  };
  for (int i = 0; i < 100000; ++i) {
    std::string text = next() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(next() % 17);
    const int point = static_cast<int>(next() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      // Leading zeros now and then, and a last digit of 5 for the ties.
      text += static_cast<char>(d == 0 && next() % 5 == 0 ? '0' : '0' + next() % 10);
    }
    if (next() % 3 == 0) text.back() = '5';
    texts.push_back(text);
  }
  for (const auto& text : texts) {
    double expected = 0;
    const auto [end, ec] = dosu::FloatFromChars(text.data(), text.data() + text.size(), expected);
    const auto got = ParseCellNumber(text);
    ASSERT_EQ(got.has_value(), ec == std::errc() && end == text.data() + text.size()) << text;
    if (got) {
      ASSERT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << text;
      // A shown number given unasked must be the one printing the number gives.
      const auto read = ReadCellNumber(text, false);
      ASSERT_TRUE(read.has_value()) << text;
      if (read->shown) {
        const double printed = NumericValue(Value(*got));
        ASSERT_EQ(std::memcmp(&*read->shown, &printed, sizeof printed), 0) << text;
      }
    }
  }
}

// Where the digits of a text decide the 15-digit shown form of its number, that form's double
// must be what printing the number and reading the print back gives, bit for bit.
void ExpectShownNumberAsPrinted(const std::string& text, double number) {
  const auto shown = ShownNumberOfText(text);
  if (!shown) return;
  const double printed = NumericValue(Value(number));
  ASSERT_EQ(std::memcmp(&*shown, &printed, sizeof printed), 0) << text;
}

TEST(CellValueTest, TheShownNumberOfATextIsWhatPrintingTheNumberGives) {
  const std::pair<const char*, bool> cases[] = {{"143.71000000000001", true},
                                                {"5.0000000000000003E-2", true},
                                                {"-0", true},
                                                {"0.30000000000000004", true},
                                                {"9.9999999999999995", true},
                                                {"9.9999999999999999", true},
                                                {"999999999999999.7", true},
                                                {"100000000000000.5", false},
                                                {"0.12345678901234549", false},
                                                {"0.12345678901234562", false},
                                                {"0.12345678901234563", true},
                                                {"+158.30000000000001", true},
                                                {"1E+300", false},
                                                {"1.0000000000000050", false},
                                                {"123", true}};
  for (const auto& [text, isDecided] : cases) {
    SCOPED_TRACE(text);
    const auto number = ParseCellNumber(text);
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(ShownNumberOfText(text).has_value(), isDecided);
    ExpectShownNumberAsPrinted(text, *number);
  }
}

// The 16 to 19 digits that spreadsheets write for most doubles are read by one division that
// exact integer arithmetic checks; it must give from_chars' double bit for bit, on the texts of
// random doubles in their 17-digit and shortest forms, on texts a digit off the midpoint
// between two doubles, with and without an exponent, and at every magnitude.
TEST(CellValueTest, LongDecimalsReadAsFromCharsReadsThem) {
  std::uint64_t bits = 0x9E3779B97F4A7C15;
  const auto next = [&] {
    bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
    return bits;
  };
  std::vector<std::string> texts = {
      "143.71000000000001", "5.0000000000000003E-2", "0.30000000000000004",   "9007199254740993",
      "9007199254740993.5", "1234567890123456789",   "0.1234567890123456789", "-158.30000000000001",
      "4503599627370496.5", "4503599627370497.5"};
  char text[64];
  for (int i = 0; i < 1'000'000; ++i) {
    // Measured values of every size, and any bit pattern now and then.
    double x;
    if (i % 4 == 0) {
      const std::uint64_t b = next();
      std::memcpy(&x, &b, sizeof x);
      if (!std::isfinite(x)) continue;
    } else {
      x = static_cast<double>(next() >> 11) * 0x1p-53 *
          std::pow(10.0, static_cast<int>(next() % 12) - 4);
    }
    for (int digits : {17, 18, 19}) {
      std::snprintf(text, sizeof text, "%.*g", digits, x);
      texts.emplace_back(text);
    }
    std::snprintf(text, sizeof text, "%.17f", x);
    texts.emplace_back(text);
    // Halfway to the next double, printed to 19 digits and nudged by one in the last digit.
    const double mid = x + (std::nextafter(x, 1e308) - x) / 2;
    std::snprintf(text, sizeof text, "%.18e", mid);
    std::string nudged = text;
    const auto e = nudged.find('e');
    if (e != std::string::npos && e > 0 && nudged[e - 1] > '0' && nudged[e - 1] < '9') {
      nudged[e - 1] = static_cast<char>(nudged[e - 1] + (next() % 2 ? 1 : -1));
      texts.push_back(nudged);
    }
  }
  for (const auto& t : texts) {
    double expected = 0;
    const auto [end, ec] = FloatFromChars(t.data(), t.data() + t.size(), expected);
    const auto got = ParseCellNumber(t);
    const bool isNumber =
        ec == std::errc() && end == t.data() + t.size() && std::isfinite(expected);
    ASSERT_EQ(got.has_value(), isNumber) << t;
    if (got) {
      ASSERT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << t;
      ExpectShownNumberAsPrinted(t, *got);
    }
  }
}

// Runs of digits are read eight at a time where eight lie ahead: every run length around the
// multiples of eight, before and after the point, with a byte that is no digit (the neighbours
// of '0' and '9', a byte with the high bit set, a letter) at every place of the text, must read
// as from_chars reads it, and the shown number as printing gives it.
TEST(CellValueTest, DigitRunsOfEveryLengthReadAsFromCharsReadsThem) {
  std::vector<std::string> texts;
  for (int whole = 0; whole <= 20; ++whole) {
    for (int fraction = -1; fraction <= 20; ++fraction) {
      std::string text;
      for (int d = 0; d < whole; ++d) text += static_cast<char>('1' + (d * 7) % 9);
      if (fraction >= 0) text += '.';
      for (int d = 0; d < fraction; ++d) text += static_cast<char>('0' + (d * 3 + 1) % 10);
      texts.push_back(text);
      texts.push_back("-" + text);
      texts.push_back("0000" + text);
      texts.push_back(text + "E-5");
      for (std::size_t at = 0; at < text.size(); ++at) {
        for (char odd : {'/', ':', '\xB1', 'a', ' '}) {
          std::string changed = text;
          changed[at] = odd;
          texts.push_back(changed);
        }
      }
    }
  }
  for (const auto& text : texts) {
    double expected = 0;
    const auto [end, ec] = FloatFromChars(text.data(), text.data() + text.size(), expected);
    // Blanks around a number are allowed, so a blank at either end is no fault.
    const bool isTrimmed = !text.empty() && text.front() != ' ' && text.back() != ' ';
    const auto got = ParseCellNumber(text);
    if (isTrimmed) {
      ASSERT_EQ(got.has_value(), ec == std::errc() && end == text.data() + text.size()) << text;
    }
    if (got && isTrimmed) {
      ASSERT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << text;
    }
    if (got) {
      ExpectShownNumberAsPrinted(text, *got);
      const auto read = ReadCellNumber(text, true);
      ASSERT_TRUE(read.has_value()) << text;
      ASSERT_EQ(std::memcmp(&read->value, &*got, sizeof *got), 0) << text;
      const auto shown = ShownNumberOfText(text);
      ASSERT_EQ(read->shown.has_value(), shown.has_value()) << text;
      if (shown) {
        ASSERT_EQ(std::memcmp(&*read->shown, &*shown, sizeof *shown), 0) << text;
      }
    }
  }
}

TEST(CellValueTest, NumbersDoNotDependOnTheLocale) {
  // A locale with a decimal comma must not change how the point is read.
  std::optional<double> number;
  {
    testing::DecimalCommaLocale comma;
    // Without a locale that really uses the comma, the parse below would prove nothing.
    ASSERT_TRUE(comma.isActive());
    number = ParseCellNumber("2.5");
  }
  ASSERT_TRUE(number.has_value());
  EXPECT_EQ(*number, 2.5);
}

TEST(CellValueTest, RefusesWhatIsNoFiniteNumber) {
  for (const char* text : {"", " ", "12kg", "1,5", "nan", "inf", "-inf", "1e400", "0x10", "+",
                           "++5", "+-5", "-+5", "+ 5", "+inf", "+nan"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseCellNumber(text).has_value());
  }
}

TEST(CellValueTest, SharedIndexesAreDigitsOnly) {
  EXPECT_EQ(ParseSharedIndex("0"), 0u);
  EXPECT_EQ(ParseSharedIndex(" 42 "), 42u);
  // Eight digits and more are read eight at a time, past 19 by from_chars.
  EXPECT_EQ(ParseSharedIndex("12345678"), 12345678u);
  EXPECT_EQ(ParseSharedIndex("123456789"), 123456789u);
  EXPECT_EQ(ParseSharedIndex("1234567890123456789"), 1234567890123456789u);
  EXPECT_EQ(ParseSharedIndex("18446744073709551615"), 18446744073709551615u);
  EXPECT_EQ(ParseSharedIndex("0000000000000000000000042"), 42u);
  for (const char* text : {"", "-1", "+1", "1.0", "18446744073709551616", "x", "1234567x",
                           "12345678x", "12 3", "1234567/", "1234567:"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseSharedIndex(text).has_value());
  }
}

TEST(CellValueTest, TruthValuesReadAsTheCellShowsThem) {
  EXPECT_EQ(BooleanText("1"), u"TRUE");
  EXPECT_EQ(BooleanText("0"), u"FALSE");
  EXPECT_EQ(BooleanText("true"), u"TRUE");
  EXPECT_FALSE(BooleanText("2").has_value());
}

TEST(CellValueTest, IsoDatesBecomeSerialNumbers) {
  // Serial 60 is missing between 59 and 61 because the 1900 date system counts a 29 February 1900
  // that never existed. The time is a fraction of a day: 12:00 adds 0.5 and 06:00 adds 0.25.
  const std::pair<const char*, double> cases[] = {
      {"1900-01-01", 1},
      {"1900-02-28", 59},
      {"1900-03-01", 61},
      {"2024-04-01", 45383},
      {"2024-04-01T12:00:00", 45383.5},
      {"2000-02-29T06:00", 36585.25},
      {"2024-04-01T00:00:00Z", 45383},
  };
  for (const auto& [text, serial] : cases) {
    SCOPED_TRACE(text);
    const auto value = IsoDateSerial(text);
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, serial);
  }
  // 2023 is no leap year, and 1899-12-31 lies just before serial 1.
  for (const char* text :
       {"", "2024-13-01", "2023-02-29", "2024-04-01T25:00", "1899-12-31", "2024/04/01",
        "2024-04-01X", "2024-04-01T12:00:nan", "2024-04-01T12:00:NAN", "2024-04-01T12:00:inf"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsoDateSerial(text).has_value());
  }
}

TEST(CellTextTest, EscapesTurnBackIntoCharacters) {
  // An escape is _x, four hexadecimal digits and a closing underscore; anything else stays as it
  // is. Decoding makes a single pass: _x005F_ becomes an underscore and uses up its closing one,
  // so the x0041_ left over is not read as an escape for A.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"a_x000D_b", u"a\rb"},
      {u"_x005F_x0041_", u"_x0041_"},  // an escaped underscore keeps the rest literal
      {u"_x3042_", u"あ"},
      {u"_x00e9_", u"é"},
      {u"_x12_", u"_x12_"},
      {u"_xZZZZ_", u"_xZZZZ_"},
      {u"end_x0041", u"end_x0041"},
  };
  for (const auto& [text, decoded] : cases) {
    EXPECT_EQ(DecodeEscapes(text), decoded);
  }
}

}  // namespace
}  // namespace dosu::xlsx
