// dosu-make-workbook as the build runs it.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/path_text.h"
#include "run_program.h"
#include "temp_dir.h"

namespace dosu {
namespace {

using test::ReadBytes;
using test::RunProgram;

std::vector<std::string> SheetFiles() {
  std::vector<std::string> files;
  std::istringstream list(DOSU_SHEET_FILES);
  for (std::string f; std::getline(list, f, '|');) files.push_back(f);
  return files;
}

std::vector<std::string> GeneratorCall(const std::filesystem::path& output,
                                       const std::vector<std::string>& files) {
  std::vector<std::string> argv = {DOSU_MAKE_WORKBOOK, output.string()};
  argv.insert(argv.end(), files.begin(), files.end());
  return argv;
}

// The same data files give the same bytes whatever the clock or the time zone says, so that a
// rebuilt workbook never shows up as changed. The pause puts the runs in different seconds and
// different two-second zip time steps.
TEST(GeneratorTest, SameDataGivesTheSameBytes) {
  test::TempDir dir;
  const auto first = dir.path() / "first.xlsx";
  const auto second = dir.path() / "second.xlsx";
  const auto run1 = RunProgram(GeneratorCall(first, SheetFiles()), {"TZ=UTC"});
  ASSERT_EQ(run1.exitCode, 0) << run1.err;
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const auto run2 = RunProgram(GeneratorCall(second, SheetFiles()), {"TZ=Asia/Tokyo"});
  ASSERT_EQ(run2.exitCode, 0) << run2.err;

  const std::string bytes = ReadBytes(first);
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_TRUE(bytes == ReadBytes(second)) << "two runs gave different workbooks";
  EXPECT_TRUE(bytes == ReadBytes(PathFromUtf8(DOSU_DATA_WORKBOOK)))
      << "differs from the one the build made";
}

struct BadData {
  const char* name;
  const char* text;
  int line;
};

// A refused data file names itself and the line, and the workbook from an earlier build stays
// as it was, with no half-written file beside it.
TEST(GeneratorTest, RefusedFileLeavesTheOldWorkbook) {
  const BadData cases[] = {
      {"value_not_a_number",
       "sheet: s\ntitle: t\nhorizontal_unit: cm\nvertical_unit: 人\nseries: a\n1 2\n3 x4\n", 7},
      {"note_over_a_series",
       "sheet: s\ntitle: t\nhorizontal_unit: cm\nvertical_unit: 人\nnote C3: memo\nseries: a\n1\n",
       5},
      {"no_title", "sheet: s\nhorizontal_unit: cm\nvertical_unit: 人\nseries: a\n1\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const auto good = dir.Write("good.txt",
                                "sheet: g\ntitle: t\nhorizontal_unit: cm\n"
                                "vertical_unit: 人\nseries: a\n1 2 3\n");
    const auto bad = dir.Write("bad.txt", c.text);
    const auto output = dir.path() / "out.xlsx";
    std::filesystem::copy_file(PathFromUtf8(DOSU_DATA_WORKBOOK), output);

    const auto run = RunProgram(GeneratorCall(output, {good.string(), bad.string()}));
    EXPECT_EQ(run.exitCode, 1);
    const std::string place =
        bad.string() + (c.line > 0 ? ":" + std::to_string(c.line) : "") + ": ";
    EXPECT_EQ(run.err.rfind(place, 0), 0u) << run.err;
    EXPECT_TRUE(ReadBytes(output) == ReadBytes(PathFromUtf8(DOSU_DATA_WORKBOOK)));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.xlsx.part"));
  }
}

TEST(GeneratorTest, DuplicateSheetNameIsRefusedByName) {
  test::TempDir dir;
  const auto file = dir.Write("a.txt",
                              "sheet: データ１\ntitle: t\nhorizontal_unit: cm\n"
                              "vertical_unit: 人\nseries: a\n1\n");
  const auto output = dir.path() / "out.xlsx";
  const auto run = RunProgram(GeneratorCall(output, {file.string(), file.string()}));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("データ１"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(output.string()), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.xlsx.part"));
}

}  // namespace
}  // namespace dosu
