#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace dosu::xlsx {

// A <c> element of a worksheet in the plain form that writers give nearly every cell:
// <c r="B2" s="1"><v>143.71</v></c>, <c r="B2" t="s"><v>3</v></c>, <c r="B2"/>, with blanks
// allowed between its tags.
struct PlainCell {
  std::optional<std::string_view> r;  // the first attribute of each name, as XmlAttributes::plain
  std::optional<std::string_view> t;
  bool hasValue = false;   // a <v>, empty or not
  std::string_view value;  // its text as written: in this form it needs no resolving
  std::size_t end = 0;     // just past the cell
};

// The cell whose tag starts at buffer[at], when it lies whole in the buffer and has that form
// exactly: unprefixed attribute names, no namespace declaration, at most as many attributes as
// writers give a cell and a few more, values and text without references, CR, tab or LF to
// resolve, and no child but one <v> without attributes. Anything else, well-formed or not, gives
// nothing: it is the XML reader's to read or to refuse. The reader's limits hold by the buffer it
// hands over, which ends within its longest token.
std::optional<PlainCell> ReadPlainCell(std::string_view buffer, std::size_t at);

}  // namespace dosu::xlsx
