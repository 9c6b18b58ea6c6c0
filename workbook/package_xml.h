#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  bool isDone() const override { return isNotRelationships_; }

  const std::optional<Relationship>& byId() const { return byId_; }
  const std::optional<Relationship>& byType() const { return byType_; }
  // Whether two relationships carry the wanted id, so that neither can be trusted.
  bool isIdRepeated() const { return isIdRepeated_; }
  // Whether the part is something other than a relationships part.
  bool isNotRelationships() const { return isNotRelationships_; }

 private:
  std::string wantedId_;
  std::string wantedTypeSuffix_;
  bool sawRoot_ = false;
  bool isNotRelationships_ = false;
  bool isIdRepeated_ = false;
  std::optional<Relationship> byId_;
  std::optional<Relationship> byType_;
};

// Reads the workbook part and finds the relationship id of the sheet with the given name. The
// whole list is read, so that a second sheet of the same name is noticed.
class WorkbookSheetsParser : public XmlHandler {
 public:
  explicit WorkbookSheetsParser(std::u16string_view sheetName) : sheetName_(sheetName) {}

  void startElement(std::string_view localName, const XmlAttributes& attributes) override;
  void endElement(std::string_view localName) override;
  void characters(std::string_view) override {}
  bool isDone() const override { return isNotWorkbook_; }

  // The r:id of the sheet, if the workbook has one of that name.
  const std::optional<std::string>& relationshipId() const { return relationshipId_; }
  // Whether more than one sheet has that name.
  bool isNameRepeated() const { return isNameRepeated_; }
  // Whether the part is something other than a workbook part.
  bool isNotWorkbook() const { return isNotWorkbook_; }
  // Every sheet's name, in the workbook's order.
  const std::vector<std::u16string>& names() const { return names_; }

 private:
  std::u16string sheetName_;
  bool sawRoot_ = false;
  bool isNotWorkbook_ = false;
  bool inSheets_ = false;
  bool isNameRepeated_ = false;
  std::optional<std::string> relationshipId_;
  std::vector<std::u16string> names_;
};

}  // namespace dosu::xlsx
