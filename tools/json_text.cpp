/*
 * Appends keys, strings and numbers in JSON form to the caller's string; brackets, commas and
 * nesting are left to the caller.
 */
#include "tools/json_text.h"

#include <charconv>
#include <cmath>

#include "core/float_text.h"
#include "core/utf.h"

namespace dosu {

void AppendJsonString(std::string& out, std::u16string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  // The loop runs over UTF-8 bytes. Every byte of a multi-byte character is 0x80 or above, so none
  // matches an escape and the character passes through whole.
  for (const char c : Utf16ToUtf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, double x) {
  if (!std::isfinite(x)) {
    out += "null";
    return;
  }
  // Many JSON readers take "-0" for the integer 0; "-0.0" keeps the sign.
  if (x == 0 && std::signbit(x)) {
    out += "-0.0";
    return;
  }
  char buffer[32];
  const auto result = FloatToChars(buffer, buffer + sizeof buffer, x);
  // The buffer has no terminating zero; result.ptr marks the end.
  out.append(buffer, result.ptr);
}

// The key is not escaped, so pass only plain names.
void AppendJsonKey(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\": ";
}

}  // namespace dosu
