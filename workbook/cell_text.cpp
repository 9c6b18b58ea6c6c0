#include "workbook/cell_text.h"

#include "core/utf.h"

namespace dosu::xlsx {
namespace {

int HexDigit(char16_t ch) {
  if (ch >= u'0' && ch <= u'9') return ch - u'0';
  if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
  if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
  return -1;
}

}  // namespace

std::u16string DecodeEscapes(std::u16string_view text) {
  constexpr std::size_t kEscapeLength = 7;  // _xHHHH_
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'_' && i + kEscapeLength <= text.size() && text[i + 1] == u'x' &&
        text[i + 6] == u'_') {
      int code = 0;
      bool isHex = true;
      for (std::size_t k = 2; k < 6; ++k) {
        const int digit = HexDigit(text[i + k]);
        if (digit < 0) {
          isHex = false;
          break;
        }
        code = code * 16 + digit;
      }
      if (isHex) {
        // The result is not scanned again, so an escaped underscore protects what follows it:
        // _x005F_x0041_ gives the literal _x0041_, not A.
        out += static_cast<char16_t>(code);
        i += kEscapeLength;
        continue;
      }
    }
    out += text[i];
    ++i;
  }
  return out;
}

void TextCollector::Append(std::string_view piece) {
  // A UTF-8 byte gives at most one UTF-16 unit, so this bound on bytes is safe; an escape takes
  // seven bytes for one unit, hence the factor.
  constexpr std::size_t kMaxBytes = kMaxKeptTextUnits * 7;
  if (tooLong_) return;
  if (utf8_.size() + piece.size() > kMaxBytes) {
    // Overflow drops the whole text, not just this piece, and later pieces are ignored until
    // Clear, so check isTooLong() before taking an empty text at face value.
    tooLong_ = true;
    utf8_.clear();
    return;
  }
  utf8_ += piece;
}

void StringItemText::EnterElement(std::string_view localName) {
  if (localName == "rPh") {
    ++readingDepth_;
  } else if (localName == "t" && readingDepth_ == 0) {
    inText_ = true;
  }
}

void StringItemText::LeaveElement(std::string_view localName) {
  if (localName == "t") {
    inText_ = false;
  } else if (localName == "rPh" && readingDepth_ > 0) {
    --readingDepth_;
  }
}

std::u16string CellText(std::string_view utf8) {
  std::u16string text = Utf8ToUtf16(utf8);
  // Most texts hold no escape: they are not copied a second time.
  if (text.find(u"_x") == std::u16string::npos) return text;
  return DecodeEscapes(text);
}

}  // namespace dosu::xlsx
