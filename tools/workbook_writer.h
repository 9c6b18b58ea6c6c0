#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "tools/sheet_file.h"

namespace dosu {

// The creation date stamped into every data workbook, so that the same data files always give
// the same bytes: 2024-04-01 00:00:00 UTC.
inline constexpr std::time_t kWorkbookCreated = 1711929600;

// Writes the sheets, in this order and the first one active, into an .xlsx file. The file
// appears only when it is complete: a failure leaves whatever was at `output` before, and its
// error is a Japanese UTF-8 message naming the file or sheet.
Result<void, std::string> WriteDataWorkbook(const std::filesystem::path& output,
                                            const std::vector<SheetData>& sheets);

}  // namespace dosu
