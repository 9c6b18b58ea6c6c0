#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workbook/cell_text.h"
#include "workbook/xml_reader.h"

namespace dosu::xlsx {

// Reads the shared strings part and keeps only the strings at the wanted indexes, each the text
// of its item (readings left out). Reading stops after the last wanted item.
class SharedStringsParser : public XmlHandler {
 public:
  // wanted: ascending, without repeats. Every wanted item lands in at least one kept cell, so
  // once the wanted items hold more than limitUnits of text (what is left of the sheet's
  // budget) the sheet is refused anyway; stopping there keeps a small file from filling memory.
  explicit SharedStringsParser(std::vector<std::uint64_t> wanted,
                               std::size_t limitUnits = kMaxKeptTextUnits);

  void startElement(std::string_view localName, const XmlAttributes& attributes) override;
  void endElement(std::string_view localName) override;
  void characters(std::string_view text) override;
  bool isDone() const override { return next_ == wanted_.size() || isTooLong_ || isNotStrings_; }
  // The items before and between the wanted ones are only counted.
  bool isSkipping() const override { return inItem_ && !isWanted_; }
  // After an item, the run of items up to the next wanted one is passed over in one go.
  std::uint64_t siblingsToPass() const override {
    return !inItem_ && next_ < wanted_.size() && wanted_[next_] > item_ ? wanted_[next_] - item_
                                                                        : 0;
  }
  void passedSiblings(std::uint64_t count) override { item_ += count; }

  // The texts of the wanted items found so far, in the order of the wanted indexes.
  const std::vector<std::u16string>& strings() const { return strings_; }
  // The first wanted index past the items of the part, when the part has too few.
  bool isComplete() const { return next_ == wanted_.size(); }
  std::uint64_t firstMissing() const { return wanted_[next_]; }
  // Whether an item, or the wanted items together, held more text than the reader keeps.
  bool isTooLong() const { return isTooLong_; }
  // Whether the part is something other than a shared strings part.
  bool isNotStrings() const { return isNotStrings_; }

 private:
  std::vector<std::uint64_t> wanted_;
  std::size_t limitUnits_;
  std::size_t next_ = 0;    // position in wanted_ of the next index to find
  std::uint64_t item_ = 0;  // index of the current or next <si>
  bool sawRoot_ = false;
  bool isNotStrings_ = false;
  bool inItem_ = false;
  bool isWanted_ = false;
  bool isTooLong_ = false;
  std::size_t keptUnits_ = 0;  // of the wanted items read so far
  StringItemText text_;
  std::vector<std::u16string> strings_;
};

}  // namespace dosu::xlsx
