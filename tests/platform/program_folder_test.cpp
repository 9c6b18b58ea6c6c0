#include "platform/program_folder.h"

#include <gtest/gtest.h>

namespace dosu {
namespace {

namespace fs = std::filesystem;

// The test program itself lies in the folder, whatever the current folder is.
TEST(ProgramFolder, HoldsTheRunningTestProgram) {
  const fs::path saved = fs::current_path();
  fs::current_path(fs::temp_directory_path());
  const fs::path folder = ProgramFolder();
  fs::current_path(saved);

  EXPECT_TRUE(folder.is_absolute()) << folder;
  const bool holdsTests = fs::is_regular_file(folder / "platform_tests") ||
                          fs::is_regular_file(folder / "platform_tests.exe");
  EXPECT_TRUE(holdsTests) << folder;
}

}  // namespace
}  // namespace dosu
