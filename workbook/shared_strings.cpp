/*
 * Walks the items of the shared strings in step with the ascending list of wanted indexes,
 * collecting text only while the current item is the next wanted one.
 */
#include "workbook/shared_strings.h"

namespace dosu::xlsx {

SharedStringsParser::SharedStringsParser(std::vector<std::uint64_t> wanted, std::size_t limitUnits)
    : wanted_(std::move(wanted)), limitUnits_(limitUnits) {
  strings_.reserve(wanted_.size());
}

void SharedStringsParser::startElement(std::string_view localName, const XmlAttributes&) {
  if (!sawRoot_) {
    sawRoot_ = true;
    isNotStrings_ = localName != "sst";
    return;
  }
  if (localName == "si") {
    inItem_ = true;
    isWanted_ = next_ < wanted_.size() && wanted_[next_] == item_;
    text_.Clear();
  } else if (inItem_ && isWanted_) {
    text_.EnterElement(localName);
  }
}

void SharedStringsParser::endElement(std::string_view localName) {
  if (!inItem_) return;
  if (localName != "si") {
    if (isWanted_) text_.LeaveElement(localName);
    return;
  }
  inItem_ = false;
  if (isWanted_) {
    if (text_.text().isTooLong()) {
      isTooLong_ = true;
      // Neither counter moves on here: isTooLong_ already makes isDone true, and the refused item
      // must not pass for one that was found.
      return;
    }
    std::u16string text = text_.text().cellText();
    keptUnits_ += text.size();
    if (keptUnits_ > limitUnits_) {
      isTooLong_ = true;
      return;
    }
    strings_.push_back(std::move(text));
    ++next_;
  }
  // With wanted {2, 5}, finishing item 2 leaves item_ at 3, so siblingsToPass offers 5 - 3 = 2.
  ++item_;
}

void SharedStringsParser::characters(std::string_view text) {
  if (isWanted_) text_.AddCharacters(text);
}

}  // namespace dosu::xlsx
