#include "workbook/load_sheet.h"

#include <memory>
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
  const std::u16string shown = DisplayPath(workbook);
  std::error_code ec;
  if (!fs::is_regular_file(workbook, ec)) {
    return WorkbookError{WorkbookErrorKind::FileMissing,
                         u"データファイル " + shown + u" が見つかりません。"};
  }

  auto cells = xlsx::ReadSheetFromFile(workbook, sheetName);
  if (!cells.ok()) return DescribeReadError(cells.error(), shown, sheetName);

  // The store is filled in a copy and taken over whole, so that it never holds half a sheet.
  auto next = std::make_unique<SeriesStore>(store);
  FillStore(cells.value(), *next);
  store = std::move(*next);
  return std::nullopt;
}

}  // namespace dosu
