// The lesson's data from a table instead of a sheet of the workbook.
#include "app/lesson.h"

namespace dosu {

LoadResult Lesson::LoadTable(const TextTable& table, const TableExtras& extras,
                             std::u16string_view source) {
  auto read = FillStoreFromTable(table, extras, source, *store_);
  if (!read.ok()) return read.error();
  tableSource_ = source;
  *check_ = CheckSheetCells(*read.value().cells, source);
  LoadedData loaded = ShowLoadedData();
  if (!read.value().unreadNote.empty()) loaded.notice = std::move(read.value().unreadNote);
  return loaded;
}

Result<std::vector<std::u16string>, std::u16string> Lesson::SheetNames() const {
  auto names = ListSheets(workbook_);
  if (!names.ok()) return LoadMessage(names.error());
  return std::move(names.value());
}

}  // namespace dosu
