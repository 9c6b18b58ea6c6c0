/*
 * Checks the printing and reading of doubles with the interface of std::to_chars and
 * std::from_chars: the characters, the end pointer, the error code and the number read. One group
 * of tests holds FloatToChars and FloatFromChars to fixed expected results. The other, compiled
 * only where the standard library has the conversions, runs the functions of float_text_fallback
 * and the library side by side on the doubles from Doubles() and on texts made from them, and
 * counts the differences.
 */
#include "core/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace dosu {
namespace {

// Browser builds lack std::bit_cast.
std::uint64_t Bits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

std::string Shortest(double x) {
  char buf[64];
  const auto r = FloatToChars(buf, buf + sizeof buf, x);
  EXPECT_EQ(r.ec, std::errc{});
  return std::string(buf, r.ptr);
}

struct Read {
  std::errc ec;
  std::size_t used;
  double value;
};

Read ReadText(std::string_view text, std::chars_format format = std::chars_format::general) {
  // A number that no case expects to read, so that an untouched output can be told from one that
  // was written.
  double v = -7.25;
  const auto r = FloatFromChars(text.data(), text.data() + text.size(), v, format);
  return {r.ec, static_cast<std::size_t>(r.ptr - text.data()), v};
}

// These hold on every toolchain, so the browser build checks its fallback by them too.
TEST(FloatTextTest, ShortestFormsOfKnownValues) {
  // The shorter of the positional and the scientific form wins, the positional one on a tie: 0.001
  // has five characters like 1e-03, while 1e-05 beats 0.00001. 123456789012345683968 has 21
  // characters against 22 for 1.2345678901234568e+20, and the positional form then prints the
  // double's exact digits.
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {123.0, "123"},
      {5.0999999999999996, "5.1"},
      {158.30000000000001, "158.3"},
      {1e22, "1e+22"},
      {1e-5, "1e-05"},
      {0.001, "0.001"},
      {123456789012345680000.0, "123456789012345683968"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::nan(""), "nan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Shortest(c.x), c.text);
  }
}

TEST(FloatTextTest, FixedPrecisionForms) {
  char buf[400];
  // Exact ties go to the even digit: 0.125 lies midway between 1.2e-01 and 1.3e-01, and -2.5
  // midway between -2 and -3.
  const struct {
    double x;
    std::chars_format format;
    int precision;
    const char* text;
  } cases[] = {
      {5.0999999999999996, std::chars_format::scientific, 14, "5.10000000000000e+00"},
      {0.125, std::chars_format::scientific, 1, "1.2e-01"},
      {-2.5, std::chars_format::fixed, 0, "-2"},
      {1e300, std::chars_format::general, 3, "1e+300"},
      {std::nan(""), std::chars_format::scientific, 3, "nan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = FloatToChars(buf, buf + sizeof buf, c.x, c.format, c.precision);
    ASSERT_EQ(r.ec, std::errc{});
    EXPECT_EQ(std::string(buf, r.ptr), c.text);
  }
  char tiny[3];
  EXPECT_EQ(FloatToChars(tiny, tiny + sizeof tiny, 1.5, std::chars_format::fixed, 3).ec,
            std::errc::value_too_large);
  EXPECT_EQ(FloatToChars(tiny, tiny + sizeof tiny, 0.25).ec, std::errc::value_too_large);
}

TEST(FloatTextTest, ReadsTheLeadingNumberAndReportsWhatItCannot) {
  // An exponent without digits does not belong to the number, so 1e gives 1 with one character
  // used. Half the smallest denormal is about 2.47e-324: 2.5e-324 rounds up to that denormal,
  // while 2e-324 would round to zero and is out of range. An out-of-range number is still read to
  // its end, and the output stays untouched.
  const struct {
    const char* text;
    std::errc ec;
    std::size_t used;
    double value;  // -7.25: left unchanged
  } cases[] = {
      {"12kg", std::errc{}, 2, 12},
      {"-0.5e1x", std::errc{}, 6, -5},
      {"1e", std::errc{}, 1, 1},
      {"1e+", std::errc{}, 1, 1},
      {"1.", std::errc{}, 2, 1},
      {".5", std::errc{}, 2, 0.5},
      {"00012", std::errc{}, 5, 12},
      {"2.5e-324", std::errc{}, 8, std::numeric_limits<double>::denorm_min()},
      {"0e99999", std::errc{}, 7, 0},
      {"infinity", std::errc{}, 8, std::numeric_limits<double>::infinity()},
      {"-Inf", std::errc{}, 4, -std::numeric_limits<double>::infinity()},
      {"+1", std::errc::invalid_argument, 0, -7.25},
      {" 1", std::errc::invalid_argument, 0, -7.25},
      {".", std::errc::invalid_argument, 0, -7.25},
      {"-", std::errc::invalid_argument, 0, -7.25},
      {"", std::errc::invalid_argument, 0, -7.25},
      {"1e400", std::errc::result_out_of_range, 5, -7.25},
      {"-1e400", std::errc::result_out_of_range, 6, -7.25},
      {"2e-324", std::errc::result_out_of_range, 6, -7.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Read r = ReadText(c.text);
    EXPECT_EQ(r.ec, c.ec);
    EXPECT_EQ(r.used, c.used);
    // Comparing bits also tells 0 from -0, which == does not.
    EXPECT_EQ(Bits(r.value), Bits(c.value));
  }
  // NaN has many bit patterns, so it is tested with isnan, apart from the table; the bracketed
  // part is read with it and the x is not.
  const Read nan = ReadText("nan(123)x");
  EXPECT_EQ(nan.used, 8u);
  EXPECT_TRUE(std::isnan(nan.value));
  // The fixed format takes no exponent and stops before the e; the scientific format demands one.
  EXPECT_EQ(ReadText("1e5", std::chars_format::fixed).used, 1u);
  EXPECT_EQ(ReadText("15", std::chars_format::scientific).ec, std::errc::invalid_argument);
}

// The fallback reads through the C library's strtod, which Windows' C runtime does not round
// correctly; the Windows build never uses the fallback, as its standard library has the
// conversions.
#if defined(__cpp_lib_to_chars) && !defined(_WIN32)
// Where the standard library has the conversions, the fallback must give the very same
// characters and doubles, so that the browser build reads and writes numbers as the desktop.

double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The shared input of both comparisons below. The generator has a fixed seed, so a mismatch comes
// back on the next run.
std::vector<double> Doubles() {
  std::vector<double> xs = {0.0, -0.0, std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min()};
  for (int e = -1074; e <= 1023; ++e) xs.push_back(std::ldexp(1.0, e));  // every power of two
  for (int e = -323; e <= 308; ++e) xs.push_back(std::pow(10.0, e));
  std::mt19937_64 random(20261231);
  for (int i = 0; i < 30000; ++i) {
    double x = FromBits(random());
    if (std::isfinite(x)) xs.push_back(x);
  }
  // Numbers as measured or computed in a lesson, written with up to 17 digits.
  std::uniform_real_distribution<double> lesson(-1000, 1000);
  for (int i = 0; i < 10000; ++i) xs.push_back(lesson(random));
  for (int i = 0; i < 2000; ++i) xs.push_back(std::nextafter(0.0, 1.0) * (i + 1));
  return xs;
}

TEST(FloatTextFallbackTest, WritesWhatTheStandardLibraryWrites) {
  // The longest output here is a number near 1e308 in fixed format with 17 decimals: sign, 309
  // digits, point and 17 more, 328 characters.
  char mine[400], theirs[400];
  int mismatches = 0;
  for (double x : Doubles()) {
    const auto a = float_text_fallback::ToChars(mine, mine + sizeof mine, x);
    const auto b = std::to_chars(theirs, theirs + sizeof theirs, x);
    // The counter goes up only after a difference has been found, and on every one; the first four
    // are printed, so that many failures do not flood the log, and the total is tested at the end.
    if (std::string_view(mine, a.ptr) != std::string_view(theirs, b.ptr) && ++mismatches < 5) {
      ADD_FAILURE() << std::string_view(mine, a.ptr) << " vs " << std::string_view(theirs, b.ptr);
    }
    for (int precision : {0, 1, 5, 14, 16, 17}) {
      for (auto format :
           {std::chars_format::scientific, std::chars_format::fixed, std::chars_format::general}) {
        const auto c = float_text_fallback::ToChars(mine, mine + sizeof mine, x, format, precision);
        const auto d = std::to_chars(theirs, theirs + sizeof theirs, x, format, precision);
        if ((c.ec != d.ec || std::string_view(mine, c.ptr) != std::string_view(theirs, d.ptr)) &&
            ++mismatches < 5) {
          ADD_FAILURE() << x << " precision " << precision << ": " << std::string_view(mine, c.ptr)
                        << " vs " << std::string_view(theirs, d.ptr);
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FloatTextFallbackTest, ReadsWhatTheStandardLibraryReads) {
  // The last two lie on either side of half the smallest denormal, so one rounds up to it and the
  // other to zero; 9007199254740993 is 2^53 + 1, midway between two doubles.
  std::vector<std::string> texts = {"1e-400",
                                    "1e400",
                                    "4e-324",
                                    "2e-324",
                                    "1e-320",
                                    "1.7976931348623159e308",
                                    "1.7976931348623157e308",
                                    "0.30000000000000004441",
                                    "9007199254740993",
                                    "2.4703282292062328e-324",
                                    "2.4703282292062327e-324"};
  char buf[64];
  for (double x : Doubles()) {
    // Each double becomes text in three lengths: the shortest, 17 significant digits (one before
    // the point and 16 after), and 15, which may read back as a neighbouring double.
    texts.emplace_back(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
    texts.emplace_back(
        buf, std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 16).ptr);
    texts.emplace_back(buf,
                       std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15).ptr);
  }
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {  // long digit strings with exponents near the ends
    std::string t = std::to_string(random() % 100000000000000000ull) +
                    std::to_string(random() % 1000000000ull) + "e" +
                    std::to_string(static_cast<int>(random() % 700) - 350);
    texts.push_back(t);
  }
  int mismatches = 0;
  for (const std::string& t : texts) {
    for (auto format :
         {std::chars_format::general, std::chars_format::scientific, std::chars_format::fixed}) {
      // Both start from the same number, so the comparison of bits also covers failures, where the
      // output must stay as it was.
      double mine = -7.25, theirs = -7.25;
      const auto a = float_text_fallback::FromChars(t.data(), t.data() + t.size(), mine, format);
      const auto b = std::from_chars(t.data(), t.data() + t.size(), theirs, format);
      if ((a.ec != b.ec || a.ptr != b.ptr || Bits(mine) != Bits(theirs)) && ++mismatches < 5) {
        ADD_FAILURE() << t << ": " << mine << " vs " << theirs;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}
#endif

}  // namespace
}  // namespace dosu
