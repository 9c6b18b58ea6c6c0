#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dosu::xlsx {

// The number of a <v> element: the shortest decimal that writers produce
// ("158.30000000000001", "5.0000000000000003E-2") read to the nearest double, whatever the
// locale, with or without a plus sign. Blanks around it are allowed; anything else, or a value
// that is not finite, is not.
std::optional<double> ParseCellNumber(std::string_view text);

// NumericValue of the number ParseCellNumber(text) gives: the double of its 15-digit shown form,
// decided from the digits of the text where they decide it, as they do for nearly every text a
// writer stores; nothing where they do not (a 16th and 17th digit close to 50, very large or
// small magnitudes), which the printing of the double then decides. Only for a text that
// ParseCellNumber reads.
std::optional<double> ShownNumberOfText(std::string_view text);

// The number of a <v> text as ParseCellNumber reads it and, when asked, its shown number as
// ShownNumberOfText gives it, from one reading of the digits; unasked, the shown number of a text
// of at most 15 digits, which costs nothing more.
struct CellNumber {
  double value = 0;
  std::optional<double> shown;
};
std::optional<CellNumber> ReadCellNumber(std::string_view text, bool withShown);

// A shared string index: decimal digits only, blanks around allowed.
std::optional<std::uint64_t> ParseSharedIndex(std::string_view text);

// A truth value as the cell shows it: "1" or "true" gives "TRUE", "0" or "false" gives "FALSE".
std::optional<std::u16string> BooleanText(std::string_view text);

// An ISO 8601 date or date and time ("2024-04-01", "2024-04-01T12:30:00") as the serial number
// the cell holds in the 1900 date system, where 1900-01-01 is 1 and the fictitious 1900-02-29
// is 60.
std::optional<double> IsoDateSerial(std::string_view text);

}  // namespace dosu::xlsx
