#include "workbook/package_xml.h"

#include "core/utf.h"

namespace dosu::xlsx {
namespace {

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

void RelationshipsParser::startElement(std::string_view localName,
                                       const XmlAttributes& attributes) {
  if (localName != "Relationship") return;
  const char* id = attributes.plain("Id");
  const char* type = attributes.plain("Type");
  const char* target = attributes.plain("Target");
  const char* mode = attributes.plain("TargetMode");
  if (!id || !type || !target) return;
  if (mode && std::string_view(mode) == "External") return;

  Relationship r{id, type, target};
  if (!byId_ && !wantedId_.empty() && r.id == wantedId_) byId_ = r;
  if (!byType_ && !wantedTypeSuffix_.empty() && EndsWith(r.type, wantedTypeSuffix_)) {
    byType_ = std::move(r);
  }
}

void WorkbookSheetsParser::startElement(std::string_view localName,
                                        const XmlAttributes& attributes) {
  if (localName == "sheets") {
    inSheets_ = true;
    return;
  }
  if (!inSheets_ || localName != "sheet") return;
  const char* name = attributes.plain("name");
  // r:id lies in the relationships namespace; the transitional and strict URIs both end so.
  const char* id = attributes.namespaced("/relationships", "id");
  if (!name || !id) return;
  if (Utf8ToUtf16(name) == sheetName_) relationshipId_ = id;
}

void WorkbookSheetsParser::endElement(std::string_view localName) {
  if (localName == "sheets") inSheets_ = false;
}

}  // namespace dosu::xlsx
