#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "core/float_text.h"

namespace dosu {

namespace {

constexpr int kSignificantDigits = 15;
// Decimal exponents shown positionally; outside them a number takes the form 1.5E+20.
constexpr int kSmallestPositional = -4;
constexpr int kLargestPositional = 14;

std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The digits of a finite |x| rounded to 15 significant digits, without a sign.
std::string MagnitudeDigits(double magnitude, bool zeroBeforePoint) {
  if (magnitude == 0) return "0";
  char buf[64];
  // Scientific notation with 14 digits after the point rounds the exact binary value to 15
  // significant digits, so 7 / 100 comes out as the 0.07 it stands for.
  const auto r = FloatToChars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                              kSignificantDigits - 1);
  const std::string_view sci(buf, r.ptr - buf);
  const auto ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+'), sci.data() + sci.size(),
                  exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (exponent < kSmallestPositional || exponent > kLargestPositional) {
    out.push_back(digits[0]);
    if (digits.size() > 1) out.append(".").append(digits, 1);
    out.append(exponent < 0 ? "E-" : "E+");
    const int e = std::abs(exponent);
    if (e < 10) out.push_back('0');
    out.append(std::to_string(e));
  } else if (exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out = digits + std::string(whole - digits.size(), '0');
    } else {
      out = digits.substr(0, whole) + "." + digits.substr(whole);
    }
  } else {
    if (zeroBeforePoint) out.push_back('0');
    out.append(".").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
  }
  return out;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::u16string NumericText(double x) {
  // Infinity can come from a cell such as 1E+400; it shows as a sign and ∞, never as digits.
  if (std::isnan(x)) return u" NaN";
  const std::u16string sign = x < 0 ? u"-" : u" ";
  if (std::isinf(x)) return sign + u"\u221E";
  return sign + Widen(MagnitudeDigits(std::fabs(x), false));
}

std::u16string ValueText(const Value& v) {
  if (v.isText()) return v.text();
  if (!v.isNumber()) return {};
  const double x = v.number();
  if (std::isnan(x)) return u"NaN";
  std::u16string out = x < 0 ? u"-" : u"";
  if (std::isinf(x)) return out + u"\u221E";
  return out + Widen(MagnitudeDigits(std::fabs(x), true));
}

double NumericParse(std::u16string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == u' ' || t[i] == u'\t' || t[i] == u'\r' || t[i] == u'\n')) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';

  // The mantissa as ASCII, and where its first non-zero digit stands relative to the point, so
  // that a number too large or too small for a double can be told apart.
  std::string text;
  bool anyDigit = false;
  bool seenPoint = false;
  std::int64_t leadingMagnitude = 0;
  bool seenNonZero = false;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (IsDigit(c)) {
      anyDigit = true;
      if (c != u'0' && !seenNonZero) seenNonZero = true;
      if (seenNonZero && !seenPoint) ++leadingMagnitude;
      if (!seenNonZero && seenPoint) --leadingMagnitude;
      text.push_back(static_cast<char>(c));
    } else if (c == u'.' && !seenPoint) {
      seenPoint = true;
      text.push_back('.');
    } else {
      break;
    }
  }
  if (!anyDigit) return 0;

  std::int64_t exponent = 0;
  if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) expNegative = t[j++] == u'-';
    if (j < t.size() && IsDigit(t[j])) {
      std::string expText = expNegative ? "e-" : "e";
      for (; j < t.size() && IsDigit(t[j]); ++j) {
        expText.push_back(static_cast<char>(t[j]));
        // Saturate: any exponent this large already means infinity or zero.
        if (exponent < 100000) exponent = exponent * 10 + (t[j] - u'0');
      }
      if (expNegative) exponent = -exponent;
      text += expText;
    }
  }

  double value = 0;
  const auto r = FloatFromChars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Only a non-zero mantissa gets here: decide by the decimal magnitude of its first digit.
    const std::int64_t magnitude = leadingMagnitude - 1 + exponent;
    value = magnitude > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

namespace {

// Whether x is the double nearest to a decimal n / 10^k with |n| < 10^15, for some k up to 22.
// Both n and 10^k are then exact doubles, so the one division n / 10^k is correctly rounded and
// says exactly whether that decimal of at most 15 significant digits reads back as x. Measured
// data (143.71, 158.30000000000001) passes at the first few k, without printing x.
bool IsShortDecimal(double x) {
  constexpr double kLimit = 1e15;
  double power = 1;
  for (int k = 0; k <= 22; ++k, power *= 10) {
    const double scaled = x * power;
    if (!(std::fabs(scaled) < kLimit)) return false;
    const auto n = static_cast<double>(static_cast<std::int64_t>(scaled + (x < 0 ? -0.5 : 0.5)));
    if (n / power == x) return true;
  }
  return false;
}

}  // namespace

double RoundToShownDigits(double x) {
  if (!std::isfinite(x)) return x;
  // Zero of either sign shows as "0".
  if (x == 0) return 0.0;
  const double magnitude = std::fabs(x);
  // One scientific form with 14 decimals is the exact binary value rounded to 15 significant
  // digits, the digits ValueText shows; reading it back is what reading the shown text gives.
  char buf[32];
  const auto printed = FloatToChars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                    kSignificantDigits - 1);
  double value = 0;
  const auto read = FloatFromChars(buf, printed.ptr, value);
  if (read.ec == std::errc::result_out_of_range) {
    // Only rounding the largest doubles up gets here; NumericParse then decides by the exponent.
    const char* e = std::find(buf, printed.ptr, 'e');
    value = e + 1 < printed.ptr && e[1] == '+' ? HUGE_VAL : 0.0;
  }
  return x < 0 ? -value : value;
}

double NumericValue(const Value& v) {
  if (v.isText()) return NumericParse(v.text());
  const double x = v.number();
  // Zero of either sign shows as "0"; infinity and NaN show as ∞ and NaN, which hold no digits
  // that NumericParse reads.
  if (x == 0 || !std::isfinite(x)) return 0.0;
  // A double that is the nearest to a decimal of at most 15 significant digits is its own
  // 15-digit rounding, found here without printing it.
  if (IsShortDecimal(x)) return x;
  return RoundToShownDigits(x);
}

std::u16string ToWide(std::u16string_view t) {
  std::u16string out(t);
  for (auto& c : out) {
    if (c == u' ') {
      c = u'\u3000';
    } else if (c >= 0x21 && c <= 0x7E) {
      c = static_cast<char16_t>(c + 0xFEE0);
    }
  }
  return out;
}

std::u16string ToNarrow(std::u16string_view t) {
  std::u16string out(t);
  for (auto& c : out) {
    if (c == u'\u3000') {
      c = u' ';
    } else if (c >= 0xFF01 && c <= 0xFF5E) {
      c = static_cast<char16_t>(c - 0xFEE0);
    }
  }
  return out;
}

std::u16string WideField(std::u16string_view pad, std::u16string_view t, int n) {
  std::u16string joined(pad);
  joined.append(t);
  const std::u16string wide = ToWide(joined);
  const auto keep = static_cast<std::size_t>(std::max(n, 0));
  return wide.size() <= keep ? wide : wide.substr(wide.size() - keep);
}

int AnsiByteLength(std::u16string_view t) {
  // Characters that code page 932 cannot represent count as 2, like the kana and kanji around
  // them: a label placed by this count then ends a little early rather than past the edge. A
  // surrogate pair is one such character.
  int bytes = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char16_t c = t[i];
    const bool singleByte = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
    const bool lowAfterHigh =
        c >= 0xDC00 && c <= 0xDFFF && i > 0 && t[i - 1] >= 0xD800 && t[i - 1] <= 0xDBFF;
    if (!lowAfterHigh) bytes += singleByte ? 1 : 2;
  }
  return bytes;
}

}  // namespace dosu
