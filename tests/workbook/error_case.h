#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "package_builder.h"
#include "workbook/load_sheet.h"

namespace dosu::testing_support {

// A workbook of two sheets, "データ１" and "データ３", whose first rows are fine (so that a
// failure further down would otherwise leave a half-loaded store), followed by `rows`.
CraftedWorkbook OneSheet(const std::string& rows, const std::string& strings = "");

std::vector<Entry> Without(std::vector<Entry> entries, const std::string& name);
std::vector<Entry> Replacing(std::vector<Entry> entries, const std::string& name,
                             const std::string& content);

// One workbook that LoadSheet must refuse when asked for "データ３".
struct ErrorCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;  // writes the file (or not) there
  WorkbookErrorKind kind;
  std::vector<std::u16string> said;  // parts of the message besides the full path
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

}  // namespace dosu::testing_support
