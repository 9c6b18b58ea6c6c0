#pragma once

#include <charconv>

namespace dosu {

// The floating-point conversions of <charconv>, on every toolchain the program is built with.
// Where the standard library has them they are used as they are; where it lacks them (the
// browser build's libc++) a fallback made of the C library's correctly rounded conversions
// gives the same characters and the same doubles, bit for bit. Both follow the C locale,
// whatever locale the process has set.

// The shortest text that reads back as value, as std::to_chars(first, last, value).
std::to_chars_result FloatToChars(char* first, char* last, double value);
// The text of value in the given format to the given precision, as
// std::to_chars(first, last, value, format, precision).
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision);
// The double of the leading number of [first, last), as std::from_chars(first, last, value,
// format): no leading blank or '+', a result out of range reported and value left unchanged.
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value,
                                      std::chars_format format = std::chars_format::general);

// The fallback itself, built on every toolchain so that its tests can hold it against the
// standard library's conversions where those exist.
namespace float_text_fallback {
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision);
std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format format = std::chars_format::general);
}  // namespace float_text_fallback

}  // namespace dosu
