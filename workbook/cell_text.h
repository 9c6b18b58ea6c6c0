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

// UTF-8 text of a cell as the cell shows it: decoded to UTF-16, escapes resolved.
std::u16string CellText(std::string_view utf8);

// Collects the character data of one text element, which the XML reader may hand over in
// pieces, and notices when it grows beyond what any kept cell may hold.
class TextCollector {
 public:
  void Clear() {
    utf8_.clear();
    tooLong_ = false;
  }
  void Append(std::string_view piece);
  bool isTooLong() const { return tooLong_; }
  const std::string& utf8() const { return utf8_; }
  // The collected text as a cell shows it.
  std::u16string cellText() const { return CellText(utf8_); }

 private:
  std::string utf8_;
  bool tooLong_ = false;
};

// The text of one string item, an <si> of the shared strings or the <is> of an inline cell: its
// <t> elements joined, plain or in rich text runs. Readings (<rPh>, the furigana of Japanese
// writers) are not part of it.
class StringItemText {
 public:
  void Clear() {
    readingDepth_ = 0;
    inText_ = false;
    text_.Clear();
  }
  // The elements inside the item, by local name.
  void EnterElement(std::string_view localName);
  void LeaveElement(std::string_view localName);
  void AddCharacters(std::string_view text) {
    if (inText_) text_.Append(text);
  }
  const TextCollector& text() const { return text_; }

 private:
  int readingDepth_ = 0;  // inside <rPh>
  bool inText_ = false;
  TextCollector text_;
};

// The one count of the text kept from a sheet, over its inline strings, formula and error texts
// and shared strings together, so that the limit holds for all of them at once.
class KeptTextBudget {
 public:
  // Counts the text of one more kept cell; false once the sheet's text passes the limit.
  bool Take(std::size_t units) {
    used_ += units;
    return used_ <= kMaxKeptTextUnits;
  }
  std::size_t remaining() const {
    return used_ < kMaxKeptTextUnits ? kMaxKeptTextUnits - used_ : 0;
  }

 private:
  std::size_t used_ = 0;
};

}  // namespace dosu::xlsx
