/*
 * Writes four workbooks with one shared layout, so that differences in load time come from the
 * kind of value in the cells. Three are assembled as raw XML: ExcelSheet turns a value callback
 * into rows, WriteExcelLike collects the texts of all sheets into one shared string table and zips
 * the parts. The short decimals go through libxlsxwriter instead. Both routes must keep the same
 * cell positions: titles in A1 to A3, series names from B1 rightwards, values below them.
 */
#include "bench_workbook.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "package_builder.h"

namespace dosu::bench {
namespace {

using testing_support::CraftedSheet;
using testing_support::CraftedWorkbook;

// サンプル must stay first: the benchmark reads xl/worksheets/sheet1.xml as that sheet's part, and
// sheets are numbered in this order.
constexpr const char* kSheetNames[] = {"サンプル", "データ１", "データ２",
                                       "データ３", "データ４", "データ５"};
// Twelve series fill columns B to M; with the titles in A that makes the 13 columns written in
// each row's spans.
constexpr int kSeries = 12;
// The load benchmarks compare the count of the last series with 500, so this number and theirs
// must change together.
constexpr int kFullRows = 500;
constexpr int kSmallRows = 40;

// A measured value with a decimal part, different in every cell.
double Measured(int row, int series) {
  // The remainder is taken on integers before the division by 10.0. Row 1, series 0 gives 37, then
  // 3.7, hence 143.71; results run from 140.01 to 179.91.
  return 140.0 + (row * 37 + series * 11) % 400 / 10.0 + 0.01;
}

// Both numbers count from 1, and the column becomes a single letter, so it must lie in 1..26: row
// 2, column 13 is M2.
std::string CellName(int row, int column) {
  return std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
}

// A sheet as Excel stores it: rows with their spans, text cells as shared strings (the index of
// each text given by `shared`), values as `value` prints them.
std::string ExcelSheet(int rows, const std::function<int(const std::string&)>& shared,
                       const std::function<std::string(int row, int series)>& value) {
  std::string xml;
  // Calling `shared` also registers a text not seen before, so writing a cell is what fills the
  // string table.
  const auto textCell = [&](int row, int column, const std::string& text) {
    xml += "<c r=\"" + CellName(row, column) + "\" t=\"s\"><v>" + std::to_string(shared(text)) +
           "</v></c>";
  };
  // One row more than there are values, because row 1 holds the series names.
  for (int row = 1; row <= rows + 1; ++row) {
    xml += "<row r=\"" + std::to_string(row) + "\" spans=\"1:13\">";
    // Column A is written before the series cells, which keeps the cells of a row in column order.
    if (row == 1) textCell(1, 1, "身長の分布");
    if (row == 2) textCell(2, 1, "cm");
    if (row == 3) textCell(3, 1, "人");
    for (int s = 1; s <= kSeries; ++s) {
      if (row == 1) {
        textCell(1, s + 1, "組" + std::to_string(s));
        continue;
      }
      // Sheet row 2 is value row 1, so the callback sees rows 1..rows and series 1..12. It must
      // not return an empty string, since front() is read next.
      const std::string v = value(row - 1, s);
      // The leading quote is only a marker: it is cut off here, and no closing quote is expected.
      if (v.front() == '"') {
        textCell(row, s + 1, v.substr(1));
      } else {
        xml += "<c r=\"" + CellName(row, s + 1) + "\"><v>" + v + "</v></c>";
      }
    }
    xml += "</row>";
  }
  return xml;
}

// Writes a workbook of sheets made by ExcelSheet; a value that starts with '"' is a text.
void WriteExcelLike(const std::filesystem::path& path,
                    const std::function<std::string(int row, int series)>& value) {
  std::vector<std::string> strings;
  // Returns the index of the text, adding it only when it is new, so repeated texts share one
  // entry. Indexes are positions in `strings`, whose order must therefore not change once a cell
  // has been written.
  const auto shared = [&](const std::string& text) {
    for (std::size_t i = 0; i < strings.size(); ++i) {
      if (strings[i] == text) return static_cast<int>(i);
    }
    strings.push_back(text);
    return static_cast<int>(strings.size() - 1);
  };
  CraftedWorkbook workbook;
  for (const char* name : kSheetNames) {
    const int rows = std::string(name) == "サンプル" ? kFullRows : kSmallRows;
    workbook.sheets.push_back(
        CraftedSheet{name, "", testing_support::SheetXml(ExcelSheet(rows, shared, value))});
  }
  // Has to come after the loop over the sheets, because the table is complete only when every
  // sheet has been generated.
  std::string items;
  for (const auto& s : strings) items += "<si><t>" + s + "</t></si>";
  workbook.sharedStrings = testing_support::SharedStringsXml(items);
  auto entries = testing_support::CraftedParts(workbook);
  // openpyxl finds the parts by their content types, which LoadSheet does not need.
  std::string types =
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" "
      "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
      "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
      "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
      "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
  // Sheet parts are numbered from 1, one for each name in kSheetNames.
  for (std::size_t i = 1; i <= std::size(kSheetNames); ++i) {
    types += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
             ".xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
  }
  entries.emplace_back("[Content_Types].xml", types + "</Types>");
  testing_support::WriteZip(path, entries);
}

// Uses zero-based rows and columns, unlike ExcelSheet: row 0 is the sheet's row 1 and column 0 is
// A.
void WriteShortDecimals(const std::filesystem::path& path) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (!workbook) throw std::runtime_error("cannot write " + path.string());
  for (const char* name : kSheetNames) {
    const bool isFull = std::string(name) == "サンプル";
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, name);
    worksheet_write_string(sheet, 0, 0, "身長の分布", nullptr);
    worksheet_write_string(sheet, 1, 0, "cm", nullptr);
    worksheet_write_string(sheet, 2, 0, "人", nullptr);
    const int rows = isFull ? kFullRows : kSmallRows;
    for (lxw_col_t s = 0; s < kSeries; ++s) {
      worksheet_write_string(sheet, 0, s + 1, ("組" + std::to_string(s + 1)).c_str(), nullptr);
      // Row 0 holds the names, so r is both the zero-based sheet row and the value row counted
      // from 1. Measured thus gets the same arguments as in the seventeen-digit workbook.
      for (lxw_row_t r = 1; r <= static_cast<lxw_row_t>(rows); ++r) {
        // libxlsxwriter prints a number in its shortest form of up to 16 digits: 143.71.
        worksheet_write_number(sheet, r, s + 1, Measured(static_cast<int>(r), static_cast<int>(s)),
                               nullptr);
      }
    }
  }
  // libxlsxwriter assembles the file on closing, so a path that cannot be written shows up here,
  // not in workbook_new. The call also frees the workbook, which must not be used afterwards.
  if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("cannot close workbook");
}

}  // namespace

std::vector<BenchBook> WriteBenchBooks(const std::filesystem::path& folder) {
  // The writers below pick their paths by index, so this order and theirs belong together.
  std::vector<BenchBook> books = {
      {"seventeen_digit_doubles", folder / "seventeen_digit_doubles.xlsx"},
      {"three_digit_integers", folder / "three_digit_integers.xlsx"},
      {"short_decimals", folder / "short_decimals.xlsx"},
      {"shared_string_names", folder / "shared_string_names.xlsx"}};
  // ExcelSheet counts series from 1 and WriteShortDecimals from 0; subtracting 1 gives both
  // workbooks the same numbers in the same cells.
  WriteExcelLike(books[0].path, [](int row, int series) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", Measured(row, series - 1));
    return std::string(text);
  });
  // Row 1, series 1 gives 37 + 11 = 48, hence 148.
  WriteExcelLike(books[1].path, [](int row, int series) {
    return std::to_string(100 + (row * 37 + series * 11) % 900);
  });
  WriteShortDecimals(books[2].path);
  // The quote makes each value a text. Row 1, series 1 gives 7 + 131 = 138, so 生徒 138. At most 997
  // names exist for the 6000 values of the full sheet, so cells share strings.
  WriteExcelLike(books[3].path, [](int row, int series) {
    return "\"生徒 " + std::to_string((row * 7 + series * 131) % 997);
  });
  return books;
}

}  // namespace dosu::bench
