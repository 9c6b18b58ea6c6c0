#include "workbook/cell_value.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// A decimal text split into its digits as a whole number and a power of ten: "-143.71E+1"
// gives 14371, -2 + 1 and negative. Nothing for another form, for more than 19 significant
// digits or an exponent of more than 4 digits.
struct DecimalParts {
  std::uint64_t digits = 0;
  int significant = -1;  // digits from the first that is not 0; -1: those of digits itself
  int exponent = 0;
  bool isNegative = false;
};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Whether the eight bytes of word are all ASCII digits; word holds them in memory order.
bool AreEightDigits(std::uint64_t word) {
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0;
  constexpr std::uint64_t kSix = 0x0606060606060606;
  return ((word & kHigh) | (((word + kSix) & kHigh) >> 4)) == 0x3333333333333333;
}

// The number of eight ASCII digits loaded little-endian, by three multiplications instead of
// eight steps.
std::uint64_t EightDigitsValue(std::uint64_t word) {
  word -= 0x3030303030303030;
  word = word * 10 + (word >> 8);
  constexpr std::uint64_t kMask = 0x000000FF000000FF;
  constexpr std::uint64_t kMul1 = 100 + (1000000ULL << 32);
  constexpr std::uint64_t kMul2 = 1 + (10000ULL << 32);
  return (((word & kMask) * kMul1) + (((word >> 16) & kMask) * kMul2)) >> 32;
}

// Appends the run of digits from t[i] to value and returns where the run ends. The 14 to 19
// digits of a stored double go eight at a time; more than 19 overflow value, which the caller
// then does not use.
inline std::size_t AddDigits(std::string_view t, std::size_t i, std::uint64_t& value) {
  if constexpr (std::endian::native == std::endian::little) {
    while (t.size() - i >= 8) {
      std::uint64_t word;
      std::memcpy(&word, t.data() + i, sizeof word);
      if (!AreEightDigits(word)) break;
      value = value * 100000000 + EightDigitsValue(word);
      i += 8;
    }
  }
  for (; i < t.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(t[i]) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  return i;
}

// How many digits past the 15th a whole number of at most 19 digits has.
int DigitsPastFifteen(std::uint64_t n) {
  int past = 0;
  for (std::uint64_t power = 1'000'000'000'000'000; past < 4 && n >= power; power *= 10) ++past;
  return past;
}

// SplitDecimal for texts of more than 19 digits, which may still hold 19 significant ones after
// zeros: one digit at a time.
std::optional<DecimalParts> SplitManyDigits(std::string_view t) {
  constexpr int kMaxSignificant = 19;
  DecimalParts parts;
  parts.significant = 0;
  std::size_t i = 0;
  if (t.starts_with('-')) {
    parts.isNegative = true;
    i = 1;
  }
  bool seenPoint = false;
  for (; i < t.size(); ++i) {
    const char ch = t[i];
    if (IsDigit(ch)) {
      if (parts.significant > 0 || ch != '0') {
        if (++parts.significant > kMaxSignificant) return std::nullopt;
        parts.digits = parts.digits * 10 + static_cast<std::uint64_t>(ch - '0');
      }
      // Only digits after the point move the exponent, and it stays an int: longer texts go
      // to from_chars.
      if (seenPoint && --parts.exponent < -4096) return std::nullopt;
    } else if (ch == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  return i == t.size() ? std::optional(parts) : std::nullopt;
}

std::optional<DecimalParts> SplitDecimal(std::string_view t) {
  constexpr std::size_t kMaxDigits = 19;
  DecimalParts parts;
  std::size_t i = 0;
  if (t.starts_with('-')) {
    parts.isNegative = true;
    i = 1;
  }
  const std::size_t wholeFrom = i;
  i = AddDigits(t, i, parts.digits);
  const std::size_t before = i - wholeFrom;
  std::size_t after = 0;
  if (i < t.size() && t[i] == '.') {
    const std::size_t fractionFrom = ++i;
    i = AddDigits(t, i, parts.digits);
    after = i - fractionFrom;
  }
  if (before + after == 0) return std::nullopt;
  const std::size_t digitsEnd = i;
  if (before + after > kMaxDigits) {
    // Zeros before the first other digit may leave 19 significant ones; the exponent follows.
    const auto many = SplitManyDigits(t.substr(0, digitsEnd));
    if (!many) return std::nullopt;
    parts = *many;
  } else {
    parts.exponent = -static_cast<int>(after);
  }
  if (i < t.size()) {
    if (t[i] != 'E' && t[i] != 'e') return std::nullopt;
    ++i;
    bool isNegativeExponent = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) isNegativeExponent = t[i++] == '-';
    const std::size_t from = i;
    constexpr std::size_t kMaxExponentDigits = 4;
    int written = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i) {
      // Longer exponents go to from_chars, before they could overflow here.
      if (i - from == kMaxExponentDigits) return std::nullopt;
      written = written * 10 + (t[i] - '0');
    }
    if (i == from || i != t.size()) return std::nullopt;
    parts.exponent += isNegativeExponent ? -written : written;
  }
  return parts;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double kInversePowersOfTen[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,
                                          1e-7,  1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13,
                                          1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19};

// The double nearest to digits / 10^k for 16 to 19 digits, when one division can be shown to
// give it: the quotient is within an ulp or so of the decimal, and exact integer arithmetic
// checks that the decimal lies strictly between the midpoints around it. Nothing when it
// cannot be shown (ties, a quotient one off, the edge of a binade, magnitudes out of reach),
// which from_chars then decides.
std::optional<double> CheckedQuotient(std::uint64_t digits, int k) {
  constexpr int kMaxPower = 19;  // 10^19 < 2^64
  static constexpr auto kExactPowers = [] {
    std::array<std::uint64_t, kMaxPower + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kMaxPower; ++i) powers[i] = powers[i - 1] * 10;
    return powers;
  }();
  if (k < 1 || k > kMaxPower) return std::nullopt;
  const std::uint64_t power = kExactPowers[static_cast<std::size_t>(k)];
  // A multiplication by the nearest double of 10^-k instead of the division: its three roundings
  // leave the candidate a few doubles from the nearest at worst, one at most nearly always, and
  // the steps below find the nearest from there and prove it; a division's latency is four
  // multiplications'.
  const double candidate = static_cast<double>(digits) * kInversePowersOfTen[k];
  std::uint64_t bits;
  std::memcpy(&bits, &candidate, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
  std::uint64_t m = (bits & (kHidden - 1)) | kHidden;
  // candidate = m * 2^e; the midpoints around m * 2^e are (2m -+ 1) * 2^(e-1).
  const int e = biased - 1075;
  if (biased == 0 || e > 0 || 1 - e > 63) return std::nullopt;
  __extension__ typedef unsigned __int128 Wide;
  const Wide scaled = static_cast<Wide>(digits) << (1 - e);
  // Each step moves one double towards the nearest; a candidate further off goes to from_chars.
  constexpr int kSteps = 4;
  for (int step = 0; step < kSteps; ++step) {
    if (m <= kHidden || m >= 2 * kHidden - 1) return std::nullopt;
    const Wide above = static_cast<Wide>(2 * m + 1) * power;
    const Wide below = static_cast<Wide>(2 * m - 1) * power;
    if (scaled > above) {
      ++m;
    } else if (scaled < below) {
      --m;
    } else if (scaled == above || scaled == below) {
      return std::nullopt;
    } else {
      const std::uint64_t out = (bits & ~(kHidden - 1)) | (m & (kHidden - 1));
      double value;
      std::memcpy(&value, &out, sizeof value);
      return value;
    }
  }
  return std::nullopt;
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
  const double value =
      static_cast<double>(whole) / kPowersOfTen[pointAt == 0 ? 0 : t.size() - pointAt];
  return isNegative ? -value : value;
}

// The double of a decimal's parts where one operation gives it exactly: up to 15 digits (below
// 2^53) and a power of ten up to 22 are exact doubles, so one division or multiplication is
// correctly rounded, the very double from_chars gives; the 16 to 19 digits that spreadsheets
// write for most doubles ("143.71000000000001") go through CheckedQuotient.
std::optional<double> ExactValue(const DecimalParts& parts) {
  std::optional<double> value;
  constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
  if (parts.digits == 0) {
    value = 0.0;
  } else if (parts.digits < kExact && parts.exponent >= -22 && parts.exponent <= 22) {
    const double whole = static_cast<double>(parts.digits);
    value = parts.exponent < 0 ? whole / kPowersOfTen[-parts.exponent]
                               : whole * kPowersOfTen[parts.exponent];
  } else if (parts.digits >= kExact) {
    value = CheckedQuotient(parts.digits, -parts.exponent);
  }
  if (!value) return std::nullopt;
  return parts.isNegative ? -*value : *value;
}

// Drops the last digits of head, kPower being 10 to the number of them: 1 where they round head
// up, -1 where they round it down, 0 where they lie too close to one half to tell. A constant
// divisor compiles to multiplications.
template <std::uint64_t kPower>
int DropDigits(std::uint64_t& head) {
  const std::uint64_t rest = head % kPower;
  head /= kPower;
  if (rest * 100 > 62 * kPower) return 1;
  return rest * 100 >= 38 * kPower ? 0 : -1;
}

// The double of the 15-digit shown form of a decimal's number, where its digits decide it.
std::optional<double> ShownValue(const DecimalParts& parts) {
  // Zero of either sign shows as "0".
  if (parts.digits == 0) return 0.0;
  constexpr int kShown = 15;
  std::uint64_t head = parts.digits;
  int exponent = parts.exponent;
  // Without overflow the digits from the first that is not 0 are the whole number's own.
  const int dropped =
      parts.significant >= 0 ? std::max(0, parts.significant - kShown) : DigitsPastFifteen(head);
  if (dropped > 0) {
    // The double read from the text lies within 0.12 of a unit of the 15th digit from it, so
    // where the digits after the 15th are further than that from one half, they round the
    // double as they round the text.
    int rounding = 0;
    switch (dropped) {
      case 1:
        rounding = DropDigits<10>(head);
        break;
      case 2:
        rounding = DropDigits<100>(head);
        break;
      case 3:
        rounding = DropDigits<1000>(head);
        break;
      default:
        rounding = DropDigits<10000>(head);
        break;
    }
    exponent += dropped;
    if (rounding == 0) return std::nullopt;
    if (rounding > 0) ++head;
  }
  // At most 15 digits and a power of ten up to 22 are exact doubles: one division or
  // multiplication is correctly rounded, as reading the shown text is.
  if (exponent < -22 || exponent > 22) return std::nullopt;
  const double whole = static_cast<double>(head);
  const double value =
      exponent < 0 ? whole / kPowersOfTen[-exponent] : whole * kPowersOfTen[exponent];
  return parts.isNegative ? -value : value;
}

// The text of a number without the blanks around it and without a plus sign, which from_chars
// does not take; one sign only.
std::string_view NumberBody(std::string_view text) {
  text = TrimBlanks(text);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
    text.remove_prefix(1);
  }
  return text;
}

}  // namespace

std::optional<CellNumber> ReadCellNumber(std::string_view text, bool withShown) {
  // One result filled in place and returned by every path: built apart and copied, it would be
  // read back whole before its parts are written, which stalls on every cell.
  std::optional<CellNumber> number(std::in_place);
  // Nearly every text starts and ends with a digit and needs neither trimming nor a sign taken.
  if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) {
    text = NumberBody(text);
    if (text.empty()) {
      number.reset();
      return number;
    }
  }
  // The short texts of most values are read quicker by the narrower loop.
  if (!withShown) {
    if (const auto value = ShortDecimal(text)) {
      number->value = *value;
      // At most 15 digits are their own 15-digit form, the double read; zero shows as "0".
      number->shown = *value == 0 ? 0.0 : *value;
      return number;
    }
  }
  // The digits are split once, for the number and for its shown form alike.
  const auto parts = SplitDecimal(text);
  if (const auto exact = parts ? ExactValue(*parts) : std::nullopt) {
    number->value = *exact;
  } else {
    double& value = number->value;
    const auto [end, ec] = FloatFromChars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
      number.reset();
      return number;
    }
  }
  if (withShown && parts) number->shown = ShownValue(*parts);
  return number;
}

std::optional<double> ParseCellNumber(std::string_view text) {
  const auto number = ReadCellNumber(text, false);
  if (!number) return std::nullopt;
  return number->value;
}

std::optional<double> ShownNumberOfText(std::string_view text) {
  const auto number = ReadCellNumber(text, true);
  if (!number) return std::nullopt;
  return number->shown;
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
