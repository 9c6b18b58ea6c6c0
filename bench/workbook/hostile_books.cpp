/*
 * Fills a folder with workbooks that strain the reader and returns each one's name, path and
 * expected refusal. The shared test cases come first, then two large books that must load, one
 * heavy in shared strings and one in rows. Each entry joins the list before its file is written,
 * and the writer takes the path from that entry.
 */
#include "hostile_books.h"

#include "hostile_cases.h"
#include "package_builder.h"

namespace dosu::bench {
namespace {

using testing_support::CraftedParts;
using testing_support::CraftedWorkbook;
using testing_support::Entry;

constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";

// A workbook whose only sheet "データ３" is the generated part.
void WriteGenerated(const std::filesystem::path& path, const std::string& head, std::uint64_t size,
                    const std::string& fill) {
  CraftedWorkbook workbook;
  workbook.sheets = {{"データ３", "", ""}};
  std::vector<Entry> entries = CraftedParts(workbook);
  // Drops a sheet part made by CraftedParts, so that the name is free for the generated one.
  std::erase_if(entries, [](const Entry& e) { return e.first == kSheetPart; });
  testing_support::WriteZipWithLargeEntry(path, entries, kSheetPart, head, size, fill);
}

// Leaves sheetData and worksheet open so that more rows can follow; the shared-strings book adds
// the closing tags itself.
std::string Worksheet(const std::string& rows) {
  return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<sheetData>" +
         rows;
}

}  // namespace

std::vector<HostileBook> WriteHostileBooks(const std::filesystem::path& folder) {
  std::vector<HostileBook> books;
  for (const auto& c : testing_support::HostileCases()) {
    books.push_back({c.name, folder / (std::string(c.name) + ".xlsx"), c.kind});
    c.make(books.back().path);
  }

  // The series name and its values use the last two of a million shared strings.
  std::string items;
  items.reserve(20'000'000);
  for (int i = 0; i < 1'000'000; ++i) items += "<si><t>" + std::to_string(i) + "</t></si>";
  // Shared strings are numbered from 0, so the loop fills 0 to 999999 and these two become 1000000
  // and 1000001, the indexes in cells B1 and B2 below. Change the loop's count and those must
  // change too.
  items += "<si><t>組</t></si><si><t>12kg</t></si>";
  CraftedWorkbook strings;
  strings.sheets = {{"データ３", "",
                     Worksheet("<row r=\"1\"><c r=\"B1\" t=\"s\"><v>1000000</v></c></row>"
                               "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>1000001</v></c></row>") +
                         "</sheetData></worksheet>"}};
  strings.sharedStrings =
      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + items +
      "</sst>";
  books.push_back({"1M_unrelated_shared_strings", folder / "strings.xlsx", std::nullopt});
  testing_support::WriteZip(books.back().path, CraftedParts(strings));

  // Neither the row nor its cells carry a position, so the same text can be repeated for every
  // row.
  std::string row = "<row>";
  for (int c = 0; c < 30; ++c) row += "<c><v>1.5</v></c>";
  row += "</row>";
  std::string names = "<row r=\"1\">";
  for (int c = 0; c < 30; ++c) names += "<c t=\"inlineStr\"><is><t>組</t></is></c>";
  names += "</row>";
  books.push_back({"1M_rows_of_30_columns", folder / "rows.xlsx", std::nullopt});
  // One row is 5 + 30 × 17 + 6 = 521 bytes, so a million of them make 521,000,000 bytes before the
  // names are added.
  WriteGenerated(books.back().path, Worksheet(names), row.size() * 1'000'000 + names.size(), row);
  return books;
}

}  // namespace dosu::bench
