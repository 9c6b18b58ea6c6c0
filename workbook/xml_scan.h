#pragma once

// What the parts of the XML reader share: quick byte searches and the wording of its limits.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace dosu::xlsx {

// Where ch first occurs in s from `from` on, or the end of s. Most runs between markup are a
// few bytes long, where a call of memchr costs more than it saves; long runs go to memchr.
inline std::size_t FindByte(std::string_view s, std::size_t from, char ch) {
  const std::size_t shortEnd = std::min(s.size(), from + 32);
  for (std::size_t i = from; i < shortEnd; ++i) {
    if (s[i] == ch) return i;
  }
  if (shortEnd == s.size()) return s.size();
  const void* at = std::memchr(s.data() + shortEnd, ch, s.size() - shortEnd);
  return at ? static_cast<std::size_t>(static_cast<const char*>(at) - s.data()) : s.size();
}

// Whether s holds `what` from i on, i <= s.size(). Names are a few bytes long, where a loop is
// quicker than a call of memcmp.
inline bool HoldsAt(std::string_view s, std::size_t i, std::string_view what) {
  if (s.size() - i < what.size()) return false;
  for (std::size_t k = 0; k < what.size(); ++k) {
    if (s[i + k] != what[k]) return false;
  }
  return true;
}

// The reader's refusals of content nested too deep and of a token too long.
std::string XmlTooDeep();
std::string XmlTokenTooLong();

}  // namespace dosu::xlsx
