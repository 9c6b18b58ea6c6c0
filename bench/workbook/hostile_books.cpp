/*
 * Writes workbooks that are costly to read and pairs each with the refusal expected from the
 * loader. The cases shared with the tests come first, each written by its own `make`; two large
 * workbooks that must load follow, with no refusal set. The first of these is built in memory,
 * while the sheet of the second is produced row by row through a callback as the archive is
 * written.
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

// Leaves sheetData and worksheet open, so that rows can be appended; the caller must add both
// closing tags.
std::string Worksheet(const std::string& rows) {
  return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<sheetData>" +
         rows;
}

}  // namespace

std::vector<HostileBook> WriteHostileBooks(const std::filesystem::path& folder) {
  std::vector<HostileBook> books;
  for (const auto& c : testing_support::HostileCases()) {
    // The entry is added first because `make` takes its path from books.back().
    books.push_back({c.name, folder / (std::string(c.name) + ".xlsx"), c.kind});
    c.make(books.back().path);
  }

  // The series name and its values use the last two of a million shared strings.
  std::string items;
  items.reserve(20'000'000);
  for (int i = 0; i < 1'000'000; ++i) items += "<si><t>" + std::to_string(i) + "</t></si>";
  // The loop filled indexes 0 to 999999, so these two texts get 1000000 and 1000001, the numbers
  // that cells B1 and B2 refer to.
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

  // A sheet as a spreadsheet writes it: a million numbered rows of thirteen cells with their
  // references, short decimals that differ from cell to cell; it compresses about 7 : 1.
  books.push_back({"1M_rows_of_13_columns", folder / "rows.xlsx", std::nullopt});
  {
    CraftedWorkbook workbook;
    // The empty sheet only serves to get the surrounding parts from CraftedParts.
    workbook.sheets = {{"データ３", "", ""}};
    std::vector<Entry> entries = CraftedParts(workbook);
    // Removes the placeholder, since the same part name is written piece by piece below and must
    // not occur twice in the archive.
    std::erase_if(entries, [](const Entry& e) { return e.first == kSheetPart; });
    int row = 0;
    std::uint32_t state = 1;
    // Each call puts one piece into `out` and returns true; false ends the part. `row` and `state`
    // live outside the lambda and carry the position from call to call.
    testing_support::WriteZipWithPiecewiseEntry(
        books.back().path, entries, kSheetPart, [&](std::string& out) {
          if (row > 1'000'000) return false;
          ++row;
          const std::string r = std::to_string(row);
          // The names are inline strings, so this sheet needs no shared string table.
          if (row == 1) {
            out = Worksheet("<row r=\"1\">");
            for (char c = 'A'; c <= 'M'; ++c) {
              out += std::string("<c r=\"") + c + "1\" t=\"inlineStr\"><is><t>組</t></is></c>";
            }
            out += "</row>";
            return true;
          }
          // Call 1000001 writes the closing tags instead of a row; the call after it stops at the
          // check on top. The sheet so has 1000000 rows, names included.
          if (row > 1'000'000) {
            out = "</sheetData></worksheet>";
            return true;
          }
          out = "<row r=\"" + r + "\" spans=\"1:13\">";
          for (char c = 'A'; c <= 'M'; ++c) {
            // Unsigned arithmetic wraps by definition, and the fixed start value makes every run
            // write the same numbers.
            state = state * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short periods, so eight are dropped.
            // The result lies in 0..99999; 12345 is written as 123.45.
            const std::uint32_t value = (state >> 8) % 100000;
            out += std::string("<c r=\"") + c + r + "\" s=\"1\"><v>" + std::to_string(value / 100) +
                   "." + std::to_string(value % 100) + "</v></c>";
          }
          out += "</row>";
          return true;
        });
  }
  return books;
}

}  // namespace dosu::bench
