#pragma once

#include <filesystem>
#include <string_view>

#include "workbook/read_error.h"
#include "workbook/sheet_cells.h"

namespace dosu::xlsx {

// Reads the kept cells of one worksheet from a workbook file, opened read-only. Before the zip
// archive is opened, a compound file is told apart: an encrypted workbook or an old binary one
// gets its own error rather than "not a zip archive".
Result<SheetCells> ReadSheetFromFile(const std::filesystem::path& path,
                                     std::u16string_view sheetName);

// The same from the bytes of a workbook held in memory.
Result<SheetCells> ReadSheetFromBuffer(std::string_view bytes, std::u16string_view sheetName);

}  // namespace dosu::xlsx
