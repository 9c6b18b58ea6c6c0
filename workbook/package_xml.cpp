/*
 * Picks relationships out of a .rels part, and sheet names and ids out of the workbook part, from
 * the tags the XML reader passes in. In both parsers the root element only settles whether the
 * part is of the right kind, and a wrong root makes isDone() true.
 */
#include "workbook/package_xml.h"

#include "core/utf.h"

namespace dosu::xlsx {

void RelationshipsParser::startElement(std::string_view localName,
                                       const XmlAttributes& attributes) {
  if (!sawRoot_) {
    sawRoot_ = true;
    isNotRelationships_ = localName != "Relationships";
    return;
  }
  if (localName != "Relationship") return;
  const auto id = attributes.plain("Id");
  const auto type = attributes.plain("Type");
  const auto target = attributes.plain("Target");
  const auto mode = attributes.plain("TargetMode");
  if (!id || !type || !target) return;
  if (mode && *mode == "External") return;

  // An empty wanted id turns this search off. Of repeated ids the last is kept, with the flag set.
  if (!wantedId_.empty() && *id == wantedId_) {
    if (byId_) isIdRepeated_ = true;
    byId_ = Relationship{std::string(*id), std::string(*type), std::string(*target)};
  }
  // The first match stays. Every string ends with an empty suffix, so that case is ruled out
  // first.
  if (!byType_ && !wantedTypeSuffix_.empty() && type->ends_with(wantedTypeSuffix_)) {
    byType_ = Relationship{std::string(*id), std::string(*type), std::string(*target)};
  }
}

void WorkbookSheetsParser::startElement(std::string_view localName,
                                        const XmlAttributes& attributes) {
  if (!sawRoot_) {
    sawRoot_ = true;
    isNotWorkbook_ = localName != "workbook";
    return;
  }
  if (localName == "sheets") {
    inSheets_ = true;
    return;
  }
  if (!inSheets_ || localName != "sheet") return;
  const auto name = attributes.plain("name");
  // r:id lies in the relationships namespace; the transitional and strict URIs both end so.
  const auto id = attributes.namespaced("/relationships", "id");
  if (!name || !id) return;
  names_.push_back(Utf8ToUtf16(*name));
  if (names_.back() != sheetName_) return;
  // Tested before the id is stored, or the first match would count as its own repeat.
  if (relationshipId_) isNameRepeated_ = true;
  if (!relationshipId_) relationshipId_ = std::string(*id);
}

void WorkbookSheetsParser::endElement(std::string_view localName) {
  if (localName == "sheets") inSheets_ = false;
}

}  // namespace dosu::xlsx
