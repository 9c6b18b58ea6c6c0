#include "workbook/load_sheet.h"

#include <system_error>

#include "platform/path_text.h"
#include "workbook/sheet_layout.h"
#include "workbook/workbook_file.h"
#include "workbook/workbook_messages.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// Messages name the workbook by its full path, as a relative one says nothing to a user who
// does not know the program's current folder.
std::u16string FullDisplayPath(const fs::path& path) {
  std::error_code ec;
  const fs::path full = fs::absolute(path, ec);
  return DisplayPath(ec ? path : full);
}

}  // namespace

Result<void, WorkbookError> LoadSheet(const fs::path& workbook, std::u16string_view sheetName,
                                      SeriesStore& store) {
  auto cells = xlsx::ReadSheetFromFile(workbook, sheetName);
  if (!cells.ok()) return DescribeReadError(cells.error(), FullDisplayPath(workbook), sheetName);
  // Every check is behind us: filling the store from the cells read cannot fail, so the store
  // never holds half a sheet.
  FillStore(std::move(cells.value()), store);
  return {};
}

Result<void, WorkbookError> LoadSheet(const fs::path& workbook, std::u16string_view sheetName,
                                      SeriesStore& store, xlsx::SheetCells& cellsRead) {
  auto cells = xlsx::ReadSheetFromFile(workbook, sheetName);
  if (!cells.ok()) return DescribeReadError(cells.error(), FullDisplayPath(workbook), sheetName);
  cellsRead = cells.value();
  FillStore(std::move(cells.value()), store);
  return {};
}

Result<std::vector<std::u16string>, WorkbookError> ListSheets(const fs::path& workbook) {
  auto names = xlsx::ReadSheetNamesFromFile(workbook);
  if (!names.ok()) return DescribeReadError(names.error(), FullDisplayPath(workbook), {});
  return std::move(names.value());
}

}  // namespace dosu
