#include "workbook/plain_cell.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "workbook/xml_chars.h"
#include "workbook/xml_reader.h"

namespace dosu::xlsx {
namespace {

// The bytes that end an attribute value of the plain form or keep it from being plain.
constexpr auto kValueStops = [] {
  std::array<bool, 256> table{};
  for (unsigned char ch : std::string_view("\"'<&\r\t\n")) table[ch] = true;
  return table;
}();

// The bytes that end the text of a <v>, or keep it from being plain.
constexpr auto kTextStops = [] {
  std::array<bool, 256> table{};
  for (unsigned char ch : std::string_view("<&\r")) table[ch] = true;
  return table;
}();

// Writers give a cell at most six attributes (r, s, t, cm, vm, ph); the plain form takes a few
// more and no further, fewer than the XML reader allows in one tag, so that it stays within that
// limit by itself.
constexpr std::size_t kMaxPlainCellAttributes = 8;
static_assert(kMaxPlainCellAttributes < kMaxXmlAttributes);
// Rows carry more: r, spans, s, customFormat, ht, customHeight, hidden, outlineLevel, collapsed,
// thickTop, thickBot, ph.
constexpr std::size_t kMaxPlainRowAttributes = 16;
static_assert(kMaxPlainRowAttributes < kMaxXmlAttributes);

// Where the first byte that ends a <v>'s text or keeps it from being plain lies from i on, or
// s.size(). Values are a few to some twenty bytes long, 17-digit numbers the longest: eight bytes
// are looked at a time where eight lie ahead (the lowest byte of a word first, where it is the
// first in memory), quicker than a call of memchr and than a loop over each byte.
std::size_t FindTextStop(std::string_view s, std::size_t i) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    // The high bit of each byte of v that is zero, and maybe of bytes above a zero one, which
    // the lowest set bit is never.
    const auto zeros = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    while (s.size() - i >= 8) {
      std::uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      const std::uint64_t stops =
          zeros(word ^ (kOnes * '<')) | zeros(word ^ (kOnes * '&')) | zeros(word ^ (kOnes * '\r'));
      if (stops != 0) return i + static_cast<std::size_t>(std::countr_zero(stops) / 8);
      i += 8;
    }
  }
  while (i < s.size() && !kTextStops[static_cast<unsigned char>(s[i])]) ++i;
  return i;
}

bool IsAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

std::size_t SkipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && IsXmlBlank(s[i])) ++i;
  return i;
}

// Where the end tag </name> that starts at i ends, blanks before '>' allowed as the reader
// allows them; 0 when there is none.
std::size_t EndTag(std::string_view s, std::size_t i, char name) {
  if (s.size() - i < 4 || s[i] != '<' || s[i + 1] != '/' || s[i + 2] != name) return 0;
  i = SkipBlanks(s, i + 3);
  return i < s.size() && s[i] == '>' ? i + 1 : 0;
}

// Reads the attributes of a tag from i, just past its name, up to and past its '>' or "/>":
// unprefixed names parted by blanks, no namespace declaration, at most maxAttributes, quoted
// values with nothing to resolve; each goes to take(name, value). Gives where the tag ends and
// whether it was an empty element, or 0 where the tag is not in that form.
template <typename Take>
std::size_t ReadPlainAttributes(std::string_view s, std::size_t i, std::size_t maxAttributes,
                                bool& isEmptyElement, Take take) {
  std::size_t attributes = 0;
  for (;;) {
    // Nearly every attribute of a cell is one letter after one space, '=' and a double quote
    // right after it (r="B2", s="1", t="s"), read here without the steps of the general form.
    if (s.size() - i >= 4 && s[i] == ' ' && IsAsciiLetter(s[i + 1]) && s[i + 2] == '=' &&
        s[i + 3] == '"') {
      if (++attributes > maxAttributes) return 0;
      const std::size_t valueFrom = i + 4;
      std::size_t valueEnd = valueFrom;
      while (valueEnd < s.size() && !kValueStops[static_cast<unsigned char>(s[valueEnd])]) {
        ++valueEnd;
      }
      if (valueEnd == s.size() || s[valueEnd] != '"') return 0;
      take(s.substr(i + 1, 1), s.substr(valueFrom, valueEnd - valueFrom));
      i = valueEnd + 1;
      continue;
    }
    const std::size_t blanksFrom = i;
    i = SkipBlanks(s, i);
    if (i == s.size()) return 0;
    if (s[i] == '>') return i + 1;
    if (s[i] == '/') {
      if (i + 1 == s.size() || s[i + 1] != '>') return 0;
      isEmptyElement = true;
      return i + 2;
    }
    // Attributes are parted by blanks, and the element's name must end here.
    if (i == blanksFrom || !IsXmlNameStart(s[i])) return 0;
    const std::size_t nameFrom = i;
    while (i < s.size() && IsXmlNameChar(s[i])) {
      if (s[i] == ':') return 0;
      ++i;
    }
    const std::size_t nameSize = i - nameFrom;
    if ((nameSize >= 5 && std::memcmp(s.data() + nameFrom, "xmlns", 5) == 0) ||
        ++attributes > maxAttributes) {
      return 0;
    }
    i = SkipBlanks(s, i);
    if (i == s.size() || s[i] != '=') return 0;
    i = SkipBlanks(s, i + 1);
    if (i == s.size() || (s[i] != '"' && s[i] != '\'')) return 0;
    const char quote = s[i];
    const std::size_t valueFrom = i + 1;
    i = valueFrom;
    while (i < s.size() && !kValueStops[static_cast<unsigned char>(s[i])]) ++i;
    if (i == s.size() || s[i] != quote) return 0;
    take(s.substr(nameFrom, nameSize), s.substr(valueFrom, i - valueFrom));
    ++i;
  }
}

}  // namespace

std::optional<PlainRowStart> ReadPlainRowStart(std::string_view s, std::size_t at) {
  if (s.size() - at < 6 || s.compare(at, 4, "<row") != 0) return std::nullopt;
  PlainRowStart row;
  row.end = ReadPlainAttributes(s, at + 4, kMaxPlainRowAttributes, row.isEmptyElement,
                                [&](std::string_view name, std::string_view value) {
                                  if (name == "r" && !row.r) row.r = value;
                                });
  if (row.end == 0) return std::nullopt;
  return row;
}

std::size_t ReadPlainRowEnd(std::string_view s, std::size_t at) {
  if (s.size() - at < 6 || s.compare(at, 5, "</row") != 0) return 0;
  const std::size_t i = SkipBlanks(s, at + 5);
  return i < s.size() && s[i] == '>' ? i + 1 : 0;
}

bool ReadPlainCell(std::string_view s, std::size_t at, PlainCell& cell) {
  if (s.size() - at < 4 || s[at] != '<' || s[at + 1] != 'c') return false;
  // One by one: a chained assignment reads each view back whole from the two halves just
  // written, and stalls.
  cell.r = {};
  cell.t = {};
  cell.value = {};
  cell.hasValue = false;
  bool isEmptyElement = false;
  std::size_t i = ReadPlainAttributes(s, at + 2, kMaxPlainCellAttributes, isEmptyElement,
                                      [&](std::string_view name, std::string_view value) {
                                        if (name.size() != 1) return;
                                        if (name[0] == 'r' && !cell.r.data()) cell.r = value;
                                        if (name[0] == 't' && !cell.t.data()) cell.t = value;
                                      });
  if (i == 0) return false;
  if (isEmptyElement) {
    cell.end = i;
    return true;
  }

  i = SkipBlanks(s, i);
  if (s.size() - i >= 4 && s[i] == '<' && s[i + 1] == 'v' && s[i + 2] == '>') {
    const std::size_t textFrom = i + 3;
    const std::size_t textEnd = FindTextStop(s, textFrom);
    if (textEnd == s.size() || s[textEnd] != '<') return false;
    cell.value = s.substr(textFrom, textEnd - textFrom);
    i = EndTag(s, textEnd, 'v');
    if (i == 0) return false;
    cell.hasValue = true;
  } else if (s.size() - i >= 4 && s[i] == '<' && s[i + 1] == 'v' && s[i + 2] == '/' &&
             s[i + 3] == '>') {
    i += 4;
    cell.hasValue = true;
  }
  i = EndTag(s, SkipBlanks(s, i), 'c');
  if (i == 0) return false;
  cell.end = i;
  return true;
}

}  // namespace dosu::xlsx
