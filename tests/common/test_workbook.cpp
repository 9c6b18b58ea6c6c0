/*
 * Builds an .xlsx file with libxlsxwriter from plain test data: fixed cells in column A, one
 * column for each series, then the loose texts. The sheets are added in the order given, and the
 * file is complete only once the workbook has been closed without error.
 */
#include "tests/common/test_workbook.h"

#include <xlsxwriter.h>

#include <cmath>
#include <stdexcept>

namespace dosu::test {

void WriteTestWorkbook(const std::filesystem::path& path, const std::vector<TestSheet>& sheets) {
  lxw_workbook* workbook = workbook_new(path.string().c_str());
  if (workbook == nullptr) throw std::runtime_error("cannot create " + path.string());
  for (const TestSheet& sheet : sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(workbook, sheet.name.c_str());
    worksheet_write_string(ws, 0, 0, sheet.title.c_str(), nullptr);
    worksheet_write_string(ws, 1, 0, sheet.horizontalUnit.c_str(), nullptr);
    worksheet_write_string(ws, 2, 0, sheet.verticalUnit.c_str(), nullptr);
    // A preset that isn't given leaves its cell empty, which differs from a zero.
    if (sheet.presetStart) worksheet_write_number(ws, 3, 0, *sheet.presetStart, nullptr);
    if (sheet.presetWidth) worksheet_write_number(ws, 4, 0, *sheet.presetWidth, nullptr);
    lxw_col_t column = 1;
    for (const auto& [name, values] : sheet.series) {
      worksheet_write_string(ws, 0, column, name.c_str(), nullptr);
      lxw_row_t row = 1;
      for (double v : values) {
        // The row advances past a NaN too: {1, NaN, 3} fills rows 2 and 4.
        if (!std::isnan(v)) worksheet_write_number(ws, row, column, v, nullptr);
        ++row;
      }
      ++column;
    }
    for (const TestText& t : sheet.texts) {
      // The library counts rows and columns from 0, so row 1, column 1 is A1.
      worksheet_write_string(ws, static_cast<lxw_row_t>(t.row - 1),
                             static_cast<lxw_col_t>(t.column - 1), t.text.c_str(), nullptr);
    }
  }
  // Closing writes the file and frees the workbook, so a failure to write shows here.
  if (workbook_close(workbook) != LXW_NO_ERROR) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace dosu::test
