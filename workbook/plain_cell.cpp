#include "workbook/plain_cell.h"

#include <array>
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

}  // namespace

std::optional<PlainCell> ReadPlainCell(std::string_view s, std::size_t at) {
  if (s.size() - at < 4 || s[at] != '<' || s[at + 1] != 'c') return std::nullopt;
  PlainCell cell;
  std::size_t i = at + 2;
  std::size_t attributes = 0;
  bool isEmptyElement = false;
  for (;;) {
    const std::size_t blanksFrom = i;
    i = SkipBlanks(s, i);
    if (i == s.size()) return std::nullopt;
    if (s[i] == '>') {
      ++i;
      break;
    }
    if (s[i] == '/') {
      if (i + 1 == s.size() || s[i + 1] != '>') return std::nullopt;
      i += 2;
      isEmptyElement = true;
      break;
    }
    // Attributes are parted by blanks, and the name "c" must end here.
    if (i == blanksFrom || !IsXmlNameStart(s[i])) return std::nullopt;
    const std::size_t nameFrom = i;
    while (i < s.size() && IsXmlNameChar(s[i])) {
      if (s[i] == ':') return std::nullopt;
      ++i;
    }
    const std::size_t nameSize = i - nameFrom;
    if ((nameSize >= 5 && s.compare(nameFrom, 5, "xmlns") == 0) ||
        ++attributes > kMaxPlainCellAttributes) {
      return std::nullopt;
    }
    i = SkipBlanks(s, i);
    if (i == s.size() || s[i] != '=') return std::nullopt;
    i = SkipBlanks(s, i + 1);
    if (i == s.size() || (s[i] != '"' && s[i] != '\'')) return std::nullopt;
    const char quote = s[i];
    const std::size_t valueFrom = i + 1;
    i = valueFrom;
    while (i < s.size() && !kValueStops[static_cast<unsigned char>(s[i])]) ++i;
    if (i == s.size() || s[i] != quote) return std::nullopt;
    const std::string_view value = s.substr(valueFrom, i - valueFrom);
    ++i;
    if (nameSize == 1 && s[nameFrom] == 'r' && !cell.r) cell.r = value;
    if (nameSize == 1 && s[nameFrom] == 't' && !cell.t) cell.t = value;
  }
  if (isEmptyElement) {
    cell.end = i;
    return cell;
  }

  i = SkipBlanks(s, i);
  if (s.size() - i >= 4 && s[i] == '<' && s[i + 1] == 'v' && s[i + 2] == '>') {
    const std::size_t textFrom = i + 3;
    // Values are a few bytes long: one loop finds their end and what keeps them from being
    // plain, quicker than a call of memchr and a second pass.
    std::size_t textEnd = textFrom;
    while (textEnd < s.size() && !kTextStops[static_cast<unsigned char>(s[textEnd])]) ++textEnd;
    if (textEnd == s.size() || s[textEnd] != '<') return std::nullopt;
    cell.value = s.substr(textFrom, textEnd - textFrom);
    i = EndTag(s, textEnd, 'v');
    if (i == 0) return std::nullopt;
    cell.hasValue = true;
  } else if (s.size() - i >= 4 && s[i] == '<' && s[i + 1] == 'v' && s[i + 2] == '/' &&
             s[i + 3] == '>') {
    i += 4;
    cell.hasValue = true;
  }
  i = EndTag(s, SkipBlanks(s, i), 'c');
  if (i == 0) return std::nullopt;
  cell.end = i;
  return cell;
}

}  // namespace dosu::xlsx
