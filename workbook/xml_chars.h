#pragma once

#include <array>
#include <cstdint>

namespace dosu::xlsx {

inline bool IsXmlBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// What a byte may be in an XML name: 1 to start it, 2 only inside it. Bytes of UTF-8 sequences
// count as name characters; the parts of a workbook use ASCII names.
inline constexpr auto kXmlNameBytes = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const bool starts =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
    const bool continues = (c >= '0' && c <= '9') || c == '-' || c == '.';
    table[static_cast<std::size_t>(c)] = starts ? 1 : continues ? 2 : 0;
  }
  return table;
}();

inline bool IsXmlNameStart(char ch) { return kXmlNameBytes[static_cast<unsigned char>(ch)] == 1; }
inline bool IsXmlNameChar(char ch) { return kXmlNameBytes[static_cast<unsigned char>(ch)] != 0; }

}  // namespace dosu::xlsx
