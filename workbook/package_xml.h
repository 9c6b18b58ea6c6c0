#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "workbook/xml_reader.h"

namespace dosu::xlsx {

// One internal relationship of a part: its id, type URI and target as written.
struct Relationship {
  std::string id;
  std::string type;
  std::string target;
};

// Reads a .rels part and keeps only what the reader asks for: the relationship with a given id
// and the first relationship whose type ends with a given suffix ("/officeDocument",
// "/sharedStrings"). External targets (links to other files) are passed over.
class RelationshipsParser : public XmlHandler {
 public:
  RelationshipsParser(std::string wantedId, std::string wantedTypeSuffix)
      : wantedId_(std::move(wantedId)), wantedTypeSuffix_(std::move(wantedTypeSuffix)) {}

  void startElement(std::string_view localName, const XmlAttributes& attributes) override;
  void endElement(std::string_view) override {}
  void characters(std::string_view) override {}

  const std::optional<Relationship>& byId() const { return byId_; }
  const std::optional<Relationship>& byType() const { return byType_; }

 private:
  std::string wantedId_;
  std::string wantedTypeSuffix_;
  std::optional<Relationship> byId_;
  std::optional<Relationship> byType_;
};

// Reads the workbook part and finds the relationship id of the sheet with the given name.
class WorkbookSheetsParser : public XmlHandler {
 public:
  explicit WorkbookSheetsParser(std::u16string_view sheetName) : sheetName_(sheetName) {}

  void startElement(std::string_view localName, const XmlAttributes& attributes) override;
  void endElement(std::string_view localName) override;
  void characters(std::string_view) override {}
  bool isDone() const override { return relationshipId_.has_value(); }

  // The r:id of the sheet, if the workbook has one of that name.
  const std::optional<std::string>& relationshipId() const { return relationshipId_; }

 private:
  std::u16string sheetName_;
  bool inSheets_ = false;
  std::optional<std::string> relationshipId_;
};

}  // namespace dosu::xlsx
