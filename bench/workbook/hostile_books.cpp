#include "hostile_books.h"

#include "package_builder.h"

namespace dosu::bench {
namespace {

using testing_support::CraftedParts;
using testing_support::CraftedWorkbook;
using testing_support::Entry;

constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";

// A workbook whose only sheet "サンプル" is the generated part.
void WriteGenerated(const std::filesystem::path& path, const std::string& head, std::uint64_t size,
                    const std::string& fill) {
  CraftedWorkbook workbook;
  workbook.sheets = {{"サンプル", "", ""}};
  std::vector<Entry> entries = CraftedParts(workbook);
  std::erase_if(entries, [](const Entry& e) { return e.first == kSheetPart; });
  testing_support::WriteZipWithLargeEntry(path, entries, kSheetPart, head, size, fill);
}

std::string Worksheet(const std::string& rows) {
  return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<sheetData>" +
         rows;
}

}  // namespace

std::vector<HostileBook> WriteHostileBooks(const std::filesystem::path& folder) {
  std::vector<HostileBook> books = {
      {"nesting_10M_deep", folder / "nesting.xlsx", false},
      {"comment_of_64MiB", folder / "comment.xlsx", false},
      {"9M_cells_in_one_row", folder / "cells.xlsx", false},
      {"1M_unrelated_shared_strings", folder / "strings.xlsx", true},
      {"1M_rows_of_30_columns", folder / "rows.xlsx", true},
  };
  WriteGenerated(books[0].path, Worksheet(""), 10'000'000 * 3, "<a>");
  WriteGenerated(books[1].path, Worksheet("<!--"), std::uint64_t{64} << 20, " ");
  WriteGenerated(books[2].path, Worksheet("<row r=\"2\">"), 9'000'000 * 11, "<c r=\"B2\"/>");

  // The series name and its values use the last two of a million shared strings.
  std::string items;
  items.reserve(20'000'000);
  for (int i = 0; i < 1'000'000; ++i) items += "<si><t>" + std::to_string(i) + "</t></si>";
  items += "<si><t>組</t></si><si><t>12kg</t></si>";
  CraftedWorkbook strings;
  strings.sheets = {{"サンプル", "",
                     Worksheet("<row r=\"1\"><c r=\"B1\" t=\"s\"><v>1000000</v></c></row>"
                               "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>1000001</v></c></row>") +
                         "</sheetData></worksheet>"}};
  strings.sharedStrings =
      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + items +
      "</sst>";
  testing_support::WriteZip(books[3].path, CraftedParts(strings));

  std::string row = "<row>";
  for (int c = 0; c < 30; ++c) row += "<c><v>1.5</v></c>";
  row += "</row>";
  std::string names = "<row r=\"1\">";
  for (int c = 0; c < 30; ++c) names += "<c t=\"inlineStr\"><is><t>組</t></is></c>";
  names += "</row>";
  WriteGenerated(books[4].path, Worksheet(names), row.size() * 1'000'000 + names.size(), row);
  return books;
}

}  // namespace dosu::bench
