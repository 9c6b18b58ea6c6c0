#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "workbook/load_sheet.h"

namespace dosu::bench {

// The sheet every hostile workbook is read for.
inline constexpr const char16_t* kHostileSheet = u"データ３";

// A workbook made to cost the reader time or memory, and the refusal the reader must give for
// its sheet "データ３", or none when the sheet must load.
struct HostileBook {
  std::string name;
  std::filesystem::path path;
  std::optional<WorkbookErrorKind> refusal;
};

// Writes them into the folder: every hostile workbook of the tests (nesting 10 M deep, 64 MiB
// tokens, 9 M cells in one row, damage past the kept rows, names given twice, cut archives...),
// then two that must load: 1 M shared strings before the ones the sheet uses, and a sheet of
// 1 M rows and 13 columns as a spreadsheet writes it.
std::vector<HostileBook> WriteHostileBooks(const std::filesystem::path& folder);

}  // namespace dosu::bench
