#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/series_store.h"
#include "package_builder.h"
#include "workbook/load_sheet.h"

namespace dosu::testing_support {

// A store with something in every part, to see that a failed load leaves all of it.
SeriesStore FilledStore();
void ExpectSameStore(const SeriesStore& a, const SeriesStore& b);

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

// Makes the case's file in a new folder, loads it and checks the error: its kind, the full path
// and the expected words in the message, and a store left exactly as it was.
void ExpectRefused(const ErrorCase& c);

}  // namespace dosu::testing_support
