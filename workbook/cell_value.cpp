#include "workbook/cell_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/float_text.h"

namespace dosu::xlsx {
namespace {

std::string_view TrimBlanks(std::string_view t) {
  const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
  while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
  return t;
}

// Reads exactly `digits` decimal digits at pos.
std::optional<int> Digits(std::string_view t, std::size_t pos, std::size_t digits) {
  if (pos + digits > t.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    value = value * 10 + (t[i] - '0');
  }
  return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// The number of a text of the form digits, or digits.digits, optionally after a minus sign,
// with at most 15 digits in all: nearly every value a writer stores. Its digits as a whole number
// m and its count f of digits after the point are exact doubles (m < 2^53, 10^f exact), so the
// one division m / 10^f is correctly rounded, the very double that from_chars gives. Nothing
// for any other text, which goes to from_chars.
std::optional<double> ShortDecimal(std::string_view t) {
  constexpr std::size_t kMaxDigits = 15;
  std::size_t i = t.starts_with('-') ? 1 : 0;
  const bool isNegative = i == 1;
  std::int64_t whole = 0;
  std::size_t digits = 0;
  std::size_t pointAt = 0;
  for (; i < t.size(); ++i) {
    const char ch = t[i];
    if (ch >= '0' && ch <= '9') {
      whole = whole * 10 + (ch - '0');
      if (++digits > kMaxDigits) return std::nullopt;
    } else if (ch == '.' && pointAt == 0 && digits > 0) {
      pointAt = i + 1;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || pointAt == t.size()) return std::nullopt;
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double value = static_cast<double>(whole) / kPowers[pointAt == 0 ? 0 : t.size() - pointAt];
  return isNegative ? -value : value;
}

}  // namespace

std::optional<double> ParseCellNumber(std::string_view text) {
  text = TrimBlanks(text);
  // A number may carry a plus sign, which from_chars does not take; one sign only.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  if (const auto value = ShortDecimal(text)) return value;
  double value = 0;
  const auto [end, ec] = FloatFromChars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::uint64_t> ParseSharedIndex(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t index = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return index;
}

std::optional<std::u16string> BooleanText(std::string_view text) {
  text = TrimBlanks(text);
  if (text == "1" || text == "true") return u"TRUE";
  if (text == "0" || text == "false") return u"FALSE";
  return std::nullopt;
}

std::optional<double> IsoDateSerial(std::string_view text) {
  text = TrimBlanks(text);
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (*year < 1900 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) {
    return std::nullopt;
  }

  double fraction = 0;
  std::string_view rest = text.substr(10);
  if (!rest.empty()) {
    const auto hour = Digits(rest, 1, 2);
    const auto minute = Digits(rest, 4, 2);
    if (rest[0] != 'T' || !hour || !minute || rest[3] != ':' || *hour > 23 || *minute > 59) {
      return std::nullopt;
    }
    double seconds = 0;
    rest.remove_prefix(6);
    if (!rest.empty() && rest[0] == ':') {
      const char* begin = rest.data() + 1;
      const auto [end, ec] = FloatFromChars(begin, rest.data() + rest.size(), seconds);
      // Written so that a NaN, which from_chars accepts, is refused as well.
      if (ec != std::errc() || end == begin || !(seconds >= 0 && seconds < 61)) {
        return std::nullopt;
      }
      rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    // A zone designator says where the time was taken; the serial number has no zone.
    if (!rest.empty() && rest != "Z" && rest[0] != '+' && rest[0] != '-') return std::nullopt;
    fraction = ((*hour * 60.0 + *minute) * 60.0 + seconds) / 86400.0;
  }

  long serial = DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)) -
                DaysFromCivil(1899, 12, 30);
  // The 1900 date system counts a 29 February 1900 that never was; dates before it sit one lower.
  if (serial < 61) serial -= 1;
  return static_cast<double>(serial) + fraction;
}

}  // namespace dosu::xlsx
