#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dosu::test {

// A text written into one cell after the series, over whatever they put there (1-based).
struct TestText {
  int row = 1;
  int column = 1;
  std::string text;
};

// One data sheet as a test writes it: A1..A5, then the series from column B on. A NaN among a
// series' values leaves its cell empty.
struct TestSheet {
  std::string name;
  std::string title = "テストの記録";
  std::string horizontalUnit = "cm";
  std::string verticalUnit = "人";
  std::optional<double> presetStart;
  std::optional<double> presetWidth;
  std::vector<std::pair<std::string, std::vector<double>>> series;
  std::vector<TestText> texts;
};

// Writes a workbook with these sheets, the first one active.
void WriteTestWorkbook(const std::filesystem::path& path, const std::vector<TestSheet>& sheets);

}  // namespace dosu::test
