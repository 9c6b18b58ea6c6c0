/*
 * Turns the raw bytes of XML text or of an attribute value into the characters they stand for, in
 * one pass. ResolveReferences copies the run that FindSpecial measures, then deals with the byte
 * that ended it; for '&', ReferenceLength bounds the reference, ReferencedChar decodes it and
 * AppendUtf8 writes the result. No state is kept between calls, so raw must hold each reference
 * and each CR LF pair whole.
 */
#include "workbook/xml_references.h"

#include <cstdint>

namespace dosu::xlsx {
namespace {

constexpr std::size_t kMaxReferenceBytes = 12;  // "&amp;" and the other names, with room

bool IsXmlChar(std::uint32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Expects cp to have passed IsXmlChar, which keeps out surrogates and values past four bytes.
// U+3042 takes the third branch and becomes E3 81 82.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The character of a reference between '&' and ';', or nothing for an unknown one.
std::optional<std::uint32_t> ReferencedChar(std::string_view name) {
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "amp") return '&';
  if (name == "quot") return '"';
  if (name == "apos") return '\'';
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  const bool isHex = name[1] == 'x';
  const std::string_view digits = name.substr(isHex ? 2 : 1);
  if (digits.empty()) return std::nullopt;
  std::uint32_t cp = 0;
  for (char ch : digits) {
    int digit = -1;
    if (ch >= '0' && ch <= '9') digit = ch - '0';
    if (isHex && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
    if (isHex && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
    if (digit < 0) return std::nullopt;
    cp = cp * (isHex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    // Checked after each digit, so cp * 16 + 15 stays far below 32 bits however many digits
    // follow.
    if (cp > 0x10FFFF) return std::nullopt;
  }
  if (!IsXmlChar(cp)) return std::nullopt;
  return cp;
}

bool IsHexDigit(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

}  // namespace

std::size_t ReferenceLength(std::string_view s) {
  std::size_t end = 1;
  if (end < s.size() && s[end] == '#') {
    ++end;
    // The digits of a decimal reference are scanned as hex too; ReferencedChar then refuses
    // "&#1F;".
    if (end < s.size() && s[end] == 'x') ++end;
    while (end < s.size() && IsHexDigit(s[end])) ++end;
    return end;
  }
  while (end < s.size() && end <= kMaxReferenceBytes && s[end] != ';') ++end;
  return end;
}

std::size_t FindSpecial(std::string_view raw, std::size_t from, bool isAttribute) {
  for (std::size_t i = from; i < raw.size(); ++i) {
    const char ch = raw[i];
    if (ch == '&' || ch == '\r' || (isAttribute && (ch == '\t' || ch == '\n'))) return i;
  }
  return raw.size();
}

std::optional<std::size_t> ResolveReferences(std::string_view raw, std::string& out,
                                             bool isAttribute) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::size_t plain = FindSpecial(raw, i, isAttribute);
    out.append(raw.substr(i, plain - i));
    i = plain;
    if (i == raw.size()) break;
    const char ch = raw[i];
    if (ch == '\r') {
      // Line ends are normalised to LF, as every XML reader does.
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      out += isAttribute ? ' ' : '\n';
    } else if (isAttribute && (ch == '\t' || ch == '\n')) {
      out += ' ';
    } else if (ch == '&') {
      const std::size_t end = i + ReferenceLength(raw.substr(i));
      // A reference cut off by the end of raw counts as malformed; out then keeps what was
      // appended before it.
      if (end == raw.size() || raw[end] != ';') return i;
      const auto cp = ReferencedChar(raw.substr(i + 1, end - i - 1));
      if (!cp) return i;
      // The character goes straight to out and is not looked at again: "&amp;lt;" gives "&lt;",
      // and "&#10;" in an attribute stays LF instead of becoming a blank.
      AppendUtf8(out, *cp);
      // Leaves i on the ';', which the loop's ++i steps over.
      i = end;
    }
  }
  return std::nullopt;
}

}  // namespace dosu::xlsx
