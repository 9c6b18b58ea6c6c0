#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dosu::bench {

// A workbook made to cost the reader time or memory, and whether the reader should load its
// sheet "サンプル" or refuse it.
struct HostileBook {
  std::string name;
  std::filesystem::path path;
  bool shouldLoad;
};

// Writes them into the folder: nesting 10 M deep, a 64 MiB comment, 9 M cells in one row,
// 1 M shared strings before the ones the sheet uses, a sheet of 1 M rows and 30 columns.
std::vector<HostileBook> WriteHostileBooks(const std::filesystem::path& folder);

}  // namespace dosu::bench
