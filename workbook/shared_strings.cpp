#include "workbook/shared_strings.h"

namespace dosu::xlsx {

SharedStringsParser::SharedStringsParser(std::vector<std::uint64_t> wanted)
    : wanted_(std::move(wanted)) {
  strings_.reserve(wanted_.size());
}

void SharedStringsParser::startElement(std::string_view localName, const XmlAttributes&) {
  if (localName == "si") {
    inItem_ = true;
    isWanted_ = next_ < wanted_.size() && wanted_[next_] == item_;
    readingDepth_ = 0;
    text_.clear();
  } else if (!inItem_) {
    return;
  } else if (localName == "rPh") {
    ++readingDepth_;
  } else if (localName == "t" && readingDepth_ == 0) {
    inText_ = true;
  }
}

void SharedStringsParser::endElement(std::string_view localName) {
  if (!inItem_) return;
  if (localName == "t") {
    inText_ = false;
  } else if (localName == "rPh") {
    if (readingDepth_ > 0) --readingDepth_;
  } else if (localName == "si") {
    inItem_ = false;
    if (isWanted_) {
      if (text_.isTooLong()) {
        isTooLong_ = true;
        return;
      }
      std::u16string text = text_.cellText();
      // Every wanted item lands in at least one kept cell, so past the budget of all kept text
      // the sheet is refused anyway; stopping here keeps a small file from filling the memory.
      keptUnits_ += text.size();
      if (keptUnits_ > kMaxKeptTextUnits) {
        isTooLong_ = true;
        return;
      }
      strings_.push_back(std::move(text));
      ++next_;
    }
    ++item_;
  }
}

void SharedStringsParser::characters(std::string_view text) {
  if (inText_ && isWanted_) text_.append(text);
}

}  // namespace dosu::xlsx
