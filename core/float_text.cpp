/*
 * Converts doubles to text and back in a form that doesn't depend on the process's locale. The
 * public functions forward to the standard library where it offers these conversions for floating
 * point, and otherwise to a fallback built on snprintf and strtod that follows the same
 * conventions for results and errors. In the fallback, output passes through Printed and ends in
 * Put, while input is first scanned by FromChars, and only the accepted characters reach Read.
 * Printed and Read are the two places that swap the locale's decimal point.
 */
#include "core/float_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace dosu {

std::to_chars_result FloatToChars(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  return float_text_fallback::ToChars(first, last, value);
#endif
}

std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, format, precision);
#else
  return float_text_fallback::ToChars(first, last, value, format, precision);
#endif
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value,
                                      std::chars_format format) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value, format);
#else
  return float_text_fallback::FromChars(first, last, value, format);
#endif
}

namespace float_text_fallback {
namespace {

// The C library speaks the process's locale; these texts are always in the C locale's form.
char LocaleDecimalPoint() {
  const char* point = std::localeconv()->decimal_point;
  return point != nullptr && point[0] != '\0' ? point[0] : '.';
}

// Writes the whole text or nothing. No terminating NUL is added, so the end of the text is the
// returned pointer.
std::to_chars_result Put(char* first, char* last, std::string_view text) {
  if (static_cast<std::size_t>(last - first) < text.size()) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

// The spelling of infinities and NaNs, or nothing for a finite value.
const char* SpecialText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return nullptr;
}

// printf of one double in the C locale's form.
std::string Printed(const char* format, int precision, double value) {
  // The first call only measures. The buffer gets one char more for the NUL that snprintf writes,
  // and the resize drops it again.
  const int size = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.resize(static_cast<std::size_t>(size));
  const char point = LocaleDecimalPoint();
  if (point != '.') {
    for (char& c : text) {
      if (c == point) c = '.';
    }
  }
  return text;
}

// Takes a copy because it may change the point: under a locale with a decimal comma, strtod would
// stop at the point of "1.5" and return 1.
double Read(std::string text) {
  const char point = LocaleDecimalPoint();
  if (point != '.') {
    for (char& c : text) {
      if (c == '.') c = point;
    }
  }
  return std::strtod(text.c_str(), nullptr);
}

// The shortest significant digits that read back as magnitude (finite, above 0) and the
// decimal exponent of the first: the digits of std::to_chars's shortest form.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};

ShortestDigits FromScientific(const std::string& text) {
  // d.ddde±x as printf writes it.
  ShortestDigits result;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') result.digits.push_back(text[i]);
  }
  // atoi copes with the sign and the padding zero, so "e-05" gives −5.
  result.exponent = std::atoi(text.c_str() + e + 1);
  return result;
}

// One unit more in the last digit, carried: "199" at exponent 0 becomes "200".
ShortestDigits NextUp(ShortestDigits d) {
  // When every digit is 9, all turn to 0 and the number of digits is kept by raising the exponent:
  // "999" at exponent 0 becomes "000", then "1000", then "100" at exponent 1.
  std::size_t i = d.digits.size();
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) {
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
  } else {
    ++d.digits[i - 1];
  }
  return d;
}

std::string ScientificOf(const ShortestDigits& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int e = d.exponent < 0 ? -d.exponent : d.exponent;
  text += d.exponent < 0 ? "e-" : "e+";
  if (e < 10) text += '0';
  text += std::to_string(e);
  return text;
}

// Tries 1 to 17 significant digits and stops at the first text that reads back as the same double;
// 0.1 already succeeds with the single digit "1" at exponent −1. Seventeen digits are enough for
// any IEEE double, so the return after the loop is a backstop.
ShortestDigits Shortest(double magnitude) {
  for (int precision = 0; precision < 17; ++precision) {
    const ShortestDigits rounded = FromScientific(Printed("%.*e", precision, magnitude));
    if (Read(ScientificOf(rounded)) == magnitude) return rounded;
    // Just above a power of two the doubles below lie twice as close as those above, so the
    // nearest decimal of this length may fall outside the values that read back while the
    // next one up does not.
    const ShortestDigits up = NextUp(rounded);
    if (up.digits.size() == rounded.digits.size() && Read(ScientificOf(up)) == magnitude) {
      return up;
    }
  }
  return FromScientific(Printed("%.*e", 16, magnitude));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// word must be in lower case, since only the input's letters are folded. The end is tested before
// each read because the input needn't be NUL-terminated.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
  for (; *word != '\0'; ++p, ++word) {
    if (p == last) return false;
    char c = *p;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != *word) return false;
  }
  return true;
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
  if (const char* special = SpecialText(value)) return Put(first, last, special);
  // signbit rather than a comparison with 0, so that negative zero is written as "-0".
  std::string text = std::signbit(value) ? "-" : "";
  if (value == 0) return Put(first, last, text + "0");

  const double magnitude = std::fabs(value);
  const ShortestDigits d = Shortest(magnitude);
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  const int absE = e < 0 ? -e : e;
  // Digits, a point if there are several, "e" with its sign, and an exponent of two or three
  // digits. The minus sign is left out of both lengths as it would add the same to each.
  const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (absE < 100 ? 2 : 3);
  const int fixedLength = e >= n - 1 ? e + 1 : e >= 0 ? n + 1 : 1 - e + n;
  // A tie goes to the fixed form: 10000 takes 5 characters either way and stays "10000", while
  // 100000 would take 6 and becomes "1e+05".
  if (fixedLength > scientificLength) return Put(first, last, text + ScientificOf(d));

  if (e >= n - 1) {
    // A whole number is written with all its digits, as printf writes it, not padded with 0s.
    text += Printed("%.*f", 0, magnitude);
  } else if (e >= 0) {
    text += d.digits.substr(0, static_cast<std::size_t>(e) + 1) + "." +
            d.digits.substr(static_cast<std::size_t>(e) + 1);
  } else {
    // 0.015 has digits "15" and exponent −2, so one zero goes between the point and the digits.
    text += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d.digits;
  }
  return Put(first, last, text);
}

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision) {
  if (const char* special = SpecialText(value)) return Put(first, last, special);
  switch (format) {
    case std::chars_format::scientific:
      return Put(first, last, Printed("%.*e", precision, value));
    case std::chars_format::fixed:
      return Put(first, last, Printed("%.*f", precision, value));
    case std::chars_format::hex: {
      std::string text = Printed("%.*a", precision, value);
      // Starts at the 0 before the x, so a minus sign in front stays. Infinities and NaNs, whose
      // text holds no x, have already returned above.
      text.erase(text.find('x') - 1, 2);  // to_chars writes no 0x
      return Put(first, last, text);
    }
    default:
      return Put(first, last, Printed("%.*g", precision, value));
  }
}

std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format format) {
  // Every failure of this kind returns first as the pointer and leaves value as it was.
  const std::from_chars_result invalid{first, std::errc::invalid_argument};
  if (format == std::chars_format::hex) return invalid;  // no caller reads hexadecimal
  const char* p = first;
  // Only a minus is accepted. A leading plus or blank, which strtod would let through, finds no
  // digit below and is invalid.
  const bool isNegative = p != last && *p == '-';
  if (isNegative) ++p;

  if (StartsWithNoCase(p, last, "inf")) {
    p += StartsWithNoCase(p, last, "infinity") ? 8 : 3;
    value = isNegative ? -HUGE_VAL : HUGE_VAL;
    return {p, std::errc{}};
  }
  if (StartsWithNoCase(p, last, "nan")) {
    p += 3;
    // A parenthesised suffix is consumed only when it is closed; otherwise the result points just
    // behind "nan".
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last &&
             (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_')) {
        ++q;
      }
      if (q != last && *q == ')') p = q + 1;
    }
    value = isNegative ? -std::nan("") : std::nan("");
    return {p, std::errc{}};
  }

  // Tells a written zero from a number too small for a double once both have been read as 0.
  // Digits on either side of the point count, so "5." and ".5" are numbers and "." is not.
  bool hasNonZeroDigit = false;
  int digitCount = 0;
  for (; p != last && IsDigit(*p); ++p, ++digitCount) hasNonZeroDigit |= *p != '0';
  if (p != last && *p == '.') {
    ++p;
    for (; p != last && IsDigit(*p); ++p, ++digitCount) hasNonZeroDigit |= *p != '0';
  }
  if (digitCount == 0) return invalid;

  bool hasExponent = false;
  if (format != std::chars_format::fixed && p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    // The exponent belongs to the number only if a digit follows; in the general format "2e+"
    // reads as 2, with the pointer left on the "e".
    if (q != last && IsDigit(*q)) {
      while (q != last && IsDigit(*q)) ++q;
      p = q;
      hasExponent = true;
    }
  }
  if (format == std::chars_format::scientific && !hasExponent) return invalid;

  // strtod needs a terminated string and has a wider grammar, hexadecimal included, so it gets a
  // copy of just the characters accepted above.
  const double read = Read(std::string(first, p));
  // Both "1e400" and "1e-400" end here, with the pointer past the number and value unchanged;
  // "0e-400" is a plain 0.
  if (std::isinf(read) || (read == 0 && hasNonZeroDigit))
    return {p, std::errc::result_out_of_range};
  value = read;
  return {p, std::errc{}};
}

}  // namespace float_text_fallback
}  // namespace dosu
