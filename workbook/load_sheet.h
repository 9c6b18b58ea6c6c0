#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/series_store.h"
#include "workbook/sheet_cells.h"

namespace dosu {

enum class WorkbookErrorKind {
  FileMissing,      // no file at the path
  NotARegularFile,  // a folder, a named pipe, a device or the like at the path
  FileUnreadable,   // a file that cannot be opened: no permission, a loop of symbolic links
  NotAWorkbook,     // not a zip package, an encrypted or old binary workbook, no workbook part
  DamagedFile,      // a zip package cut off or inconsistent, or with two entries of one name
  DamagedPart,      // a part that cannot be read or parsed, a bad index, a part too large
  SheetMissing,     // no worksheet of that name
  SheetAmbiguous,   // two sheets of that name
};

// A failure to read the workbook. The message is Japanese, for the user, and names the file
// (full path) or the sheet concerned.
struct WorkbookError {
  WorkbookErrorKind kind;
  std::u16string message;
};

// Reads one sheet of the workbook into the store by the reading rule of a data sheet. On a
// failure the store is left exactly as it was. The workbook is only read, never written.
Result<void, WorkbookError> LoadSheet(const std::filesystem::path& workbook,
                                      std::u16string_view sheetName, SeriesStore& store);

// The same, also handing back the kept cells as read, for a check of what the rule made of them.
Result<void, WorkbookError> LoadSheet(const std::filesystem::path& workbook,
                                      std::u16string_view sheetName, SeriesStore& store,
                                      xlsx::SheetCells& cellsRead);

// The names of every sheet of the workbook, in its order; a workbook that can't be read gives
// the same error as a load.
Result<std::vector<std::u16string>, WorkbookError> ListSheets(
    const std::filesystem::path& workbook);

}  // namespace dosu
