#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dosu {

// Where the data workbook was looked for, and where it lies.
struct WorkbookPlace {
  // The workbook found; when none was, the place beside the program, where a user would put it.
  std::filesystem::path path;
  // Every file path looked at, in the order they were tried.
  std::vector<std::filesystem::path> searched;
  bool found = false;
};

// Looks for "データ.xlsx" beside the program first, so that a build tree and an installation
// into one folder keep working, then in ../share/dosu/ relative to the program's folder, where
// an installation into a prefix such as /usr puts it.
WorkbookPlace FindDataWorkbook(const std::filesystem::path& programFolder);

// Japanese message naming every place looked in, for a load when the workbook was found nowhere.
std::u16string MissingWorkbookMessage(const std::vector<std::filesystem::path>& searched);

}  // namespace dosu
