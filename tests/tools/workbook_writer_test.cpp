/*
 * Checks that writing a workbook either yields the complete file or yields an error and no file at
 * all. Both tests also look for a neighbour with ".part" added to the full name, which must be
 * gone whether the write succeeded or failed.
 */
#include "tools/workbook_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/temp_dir.h"

namespace dosu {
namespace {

// Builds a small valid sheet in which only the name varies, so a refused write can be put down to
// that name.
SheetData Sheet(std::string name) {
  SheetData sheet;
  sheet.sheetName = std::move(name);
  sheet.title = "t";
  sheet.horizontalUnit = "cm";
  sheet.verticalUnit = "人";
  sheet.series = {{"a", {1, 2, 3}}};
  return sheet;
}

// A failed write names the file and what went wrong, and leaves nothing behind, neither the
// workbook nor its partial neighbour.
TEST(WriteDataWorkbook, AFailureNamesTheFileAndLeavesNothing) {
  const test::TempDir dir;
  const struct {
    const char* name;
    std::filesystem::path output;
    std::vector<SheetData> sheets;
    // A piece of the expected error; for the absent folder it is just the file name, as the
    // wording of the reason is left open.
    const char* says;
  } cases[] = {
      {"no sheets", dir.path() / "none.xlsx", {}, "シートが1つもありません"},
      {"a sheet name Excel refuses",
       dir.path() / "bad.xlsx",
       {Sheet("a/b")},
       "シート名「a/b」は使えません"},
      {"a folder that is not there", dir.path() / "ない" / "x.xlsx", {Sheet("s")}, "x.xlsx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<void, std::string> written = WriteDataWorkbook(c.output, c.sheets);
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find(c.output.string()), std::string::npos) << written.error();
    EXPECT_NE(written.error().find(c.says), std::string::npos) << written.error();
    EXPECT_FALSE(std::filesystem::exists(c.output));
    std::filesystem::path partial = c.output;
    // Appends to the whole name, so "bad.xlsx" becomes "bad.xlsx.part" and keeps its own
    // extension.
    partial += ".part";
    EXPECT_FALSE(std::filesystem::exists(partial));
  }
}

TEST(WriteDataWorkbook, WritesTheWholeFileOrNone) {
  const test::TempDir dir;
  const auto output = dir.path() / "book.xlsx";
  ASSERT_TRUE(WriteDataWorkbook(output, {Sheet("s"), Sheet("t")}).ok());
  EXPECT_GT(std::filesystem::file_size(output), 0u);
  std::filesystem::path partial = output;
  partial += ".part";
  EXPECT_FALSE(std::filesystem::exists(partial));
}

}  // namespace
}  // namespace dosu
