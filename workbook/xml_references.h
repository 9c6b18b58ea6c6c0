#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dosu::xlsx {

// The references and line ends of XML text and attribute values, resolved as every XML reader
// resolves them: the five named references, character references (any number of leading zeros),
// CR LF and CR as LF, and in an attribute tab, LF and CR as blanks.

// How far the reference that starts with the '&' at s[0] may reach before its ';': a character
// reference over all its digits, a named one over a few bytes. Each byte is looked at once.
std::size_t ReferenceLength(std::string_view s);

// Where the first character of raw from `from` on is that needs resolving, or raw.size(): '&'
// and CR, in an attribute also tab and LF. A plain loop: find_first_of calls memchr for every
// character.
std::size_t FindSpecial(std::string_view raw, std::size_t from, bool isAttribute);

// Appends raw to out with its references resolved and its line ends normalised; returns where
// in raw a malformed reference starts, if one does.
std::optional<std::size_t> ResolveReferences(std::string_view raw, std::string& out,
                                             bool isAttribute);

}  // namespace dosu::xlsx
