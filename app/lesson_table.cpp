// The lesson's data from a table instead of a sheet of the workbook.
#include "app/lesson.h"

namespace dosu {

LessonOutcome Lesson::LoadTable(const TextTable& table, const TableExtras& extras,
                                std::u16string_view source) {
  LessonOutcome outcome;
  auto read = FillStoreFromTable(table, extras, source, *store_);
  if (!read.ok()) {
    outcome.message = read.error();
    return outcome;
  }
  tableSource_ = source;
  *check_ = CheckSheetCells(*read.value().cells, source);
  ShowLoadedData(outcome);
  outcome.message = std::move(read.value().unreadNote);
  return outcome;
}

Result<std::vector<std::u16string>, std::u16string> Lesson::SheetNames() const {
  auto names = ListSheets(workbook_);
  if (!names.ok()) return LoadMessage(names.error());
  return std::move(names.value());
}

}  // namespace dosu
