#pragma once

#include <string>
#include <string_view>

namespace dosu {

// Appends an object member's name and its colon: "key": .
void AppendJsonKey(std::string& out, std::string_view key);

// Appends a JSON string literal of a UTF-16 text as UTF-8: quotes, backslashes and control
// characters escaped, everything else written as it is.
void AppendJsonString(std::string& out, std::u16string_view text);

// Appends the shortest decimal form that reads back to the same double. JSON has no infinity
// or NaN, so those become null; negative zero is written -0.0.
void AppendJsonNumber(std::string& out, double x);

}  // namespace dosu
