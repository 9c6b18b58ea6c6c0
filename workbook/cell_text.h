#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dosu::xlsx {

// The most UTF-16 code units of text the reader keeps from one sheet, over all its kept cells
// together (one shared string may be referenced by thousands of cells).
inline constexpr std::size_t kMaxKeptTextUnits = std::size_t{4} << 20;

// Spreadsheet writers store characters that XML cannot carry as _xHHHH_ (and a literal "_x" as
// _x005F_x); this turns them back into the characters.
std::u16string DecodeEscapes(std::u16string_view text);

// Collects the character data of one text element, which expat may hand over in pieces, and
// notices when it grows beyond what any kept cell may hold.
class TextCollector {
 public:
  void clear() {
    utf8_.clear();
    tooLong_ = false;
  }
  void append(std::string_view piece);
  bool isTooLong() const { return tooLong_; }
  const std::string& utf8() const { return utf8_; }
  // The collected text as a cell shows it: decoded to UTF-16, escapes resolved.
  std::u16string cellText() const;

 private:
  std::string utf8_;
  bool tooLong_ = false;
};

}  // namespace dosu::xlsx
