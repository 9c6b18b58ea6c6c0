/*
 * Writes six sheets through libxlsxwriter, each with a title and two units in column A and twelve
 * named number columns beside it.
 */
#include "bench_workbook.h"

#include <xlsxwriter.h>

#include <stdexcept>
#include <string>

namespace dosu::bench {

void WriteFullWorkbook(const std::filesystem::path& path) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (!workbook) throw std::runtime_error("cannot write " + path.string());
  for (const char* name :
       {"サンプル", "データ１", "データ２", "データ３", "データ４", "データ５"}) {
    const bool isFull = std::string(name) == "サンプル";
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, name);
    worksheet_write_string(sheet, 0, 0, "身長の分布", nullptr);
    worksheet_write_string(sheet, 1, 0, "cm", nullptr);
    worksheet_write_string(sheet, 2, 0, "人", nullptr);
    const int rows = isFull ? 500 : 40;
    for (lxw_col_t s = 0; s < 12; ++s) {
      worksheet_write_string(sheet, 0, s + 1, ("組" + std::to_string(s + 1)).c_str(), nullptr);
      // Row 0 holds the names, so values start at row 1. They stay within 140.01 and 179.91: row 1
      // of the first series gets 140 + 3.7 + 0.01 = 143.71.
      for (lxw_row_t r = 1; r <= static_cast<lxw_row_t>(rows); ++r) {
        // Values with a decimal part, as measured data has, written with 17 digits.
        worksheet_write_number(sheet, r, s + 1, 140.0 + (r * 37 + s * 11) % 400 / 10.0 + 0.01,
                               nullptr);
      }
    }
  }
  // Closing is what assembles the file, so a failed write shows up here.
  if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("cannot close workbook");
}

}  // namespace dosu::bench
