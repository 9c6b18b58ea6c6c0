/*
 * Builds the two-sheet workbook that failing cases start from, and edits a package's entry list by
 * name. Without and Replacing take the list by value and return the changed copy, so calls can be
 * nested around CraftedParts; a name that matches no entry leaves the list as it was.
 */
#include "error_case.h"

namespace dosu::testing_support {

namespace {

const std::string kGoodRows =
    R"(<row r="1"><c r="A1" t="inlineStr"><is><t>新しい</t></is></c><c r="B1" t="inlineStr"><is><t>x</t></is></c></row>)"
    R"(<row r="2"><c r="B2"><v>1</v></c></row>)";

}  // namespace

CraftedWorkbook OneSheet(const std::string& rows, const std::string& strings) {
  CraftedWorkbook workbook;
  workbook.sheets = {{"データ１", "", SheetXml(kGoodRows + rows)},
                     {"データ３", "", SheetXml(kGoodRows + rows)}};
  workbook.sharedStrings = strings;
  return workbook;
}

std::vector<Entry> Without(std::vector<Entry> entries, const std::string& name) {
  std::erase_if(entries, [&](const Entry& e) { return e.first == name; });
  return entries;
}

std::vector<Entry> Replacing(std::vector<Entry> entries, const std::string& name,
                             const std::string& content) {
  for (auto& e : entries) {
    if (e.first == name) e.second = content;
  }
  return entries;
}

}  // namespace dosu::testing_support
