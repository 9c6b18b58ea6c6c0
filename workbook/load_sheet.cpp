#include "workbook/load_sheet.h"

#include <system_error>

#include "core/utf.h"
#include "workbook/sheet_layout.h"
#include "workbook/workbook_file.h"
#include "workbook/workbook_messages.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

std::u16string DisplayPath(const fs::path& path) {
  std::error_code ec;
  fs::path full = fs::absolute(path, ec);
  if (ec) full = path;
  const std::u8string text = full.lexically_normal().u8string();
  return Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

}  // namespace

std::optional<WorkbookError> LoadSheet(const fs::path& workbook, std::u16string_view sheetName,
                                       SeriesStore& store) {
  auto cells = xlsx::ReadSheetFromFile(workbook, sheetName);
  if (!cells.ok()) return DescribeReadError(cells.error(), DisplayPath(workbook), sheetName);
  // Every check is behind us: filling the store from the cells read cannot fail, so the store
  // never holds half a sheet.
  FillStore(std::move(cells.value()), store);
  return std::nullopt;
}

std::optional<WorkbookError> LoadSheet(const fs::path& workbook, std::u16string_view sheetName,
                                       SeriesStore& store, xlsx::SheetCells& cellsRead) {
  auto cells = xlsx::ReadSheetFromFile(workbook, sheetName);
  if (!cells.ok()) return DescribeReadError(cells.error(), DisplayPath(workbook), sheetName);
  cellsRead = cells.value();
  FillStore(std::move(cells.value()), store);
  return std::nullopt;
}

}  // namespace dosu
