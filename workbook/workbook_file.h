#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/read_error.h"
#include "workbook/sheet_cells.h"

namespace dosu::xlsx {

// Reads the kept cells of one worksheet from a workbook file. The file is opened once, read
// only and without waiting (a named pipe put in its place cannot block), checked to be a regular
// file through the same descriptor, and that descriptor is what the zip reader reads; a folder,
// a pipe, a device or a loop of links each gets its own error. Before the zip archive is opened,
// a compound file is told apart: an encrypted workbook or an old binary one gets its own error
// rather than "not a zip archive".
Result<SheetCells> ReadSheetFromFile(const std::filesystem::path& path,
                                     std::u16string_view sheetName);

// The names of every worksheet of a workbook file, in the workbook's order, opened and checked
// as for reading a sheet.
Result<std::vector<std::u16string>> ReadSheetNamesFromFile(const std::filesystem::path& path);

// The same from the bytes of a workbook held in memory.
Result<SheetCells> ReadSheetFromBuffer(std::string_view bytes, std::u16string_view sheetName);

}  // namespace dosu::xlsx
