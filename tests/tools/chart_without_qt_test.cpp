// dosu-inspect built without Qt: the reports work, and a chart is refused with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_program.h"
#include "temp_dir.h"

namespace dosu {
namespace {

using test::RunProgram;

TEST(InspectWithoutQt, RefusesAChartWithTheReasonAndWritesNoFile) {
  test::TempDir dir;
  const std::string out = (dir.path() / "chart.png").string();
  const auto run = RunProgram({DOSU_INSPECT, "--chart", out, DOSU_DATA_WORKBOOK, "サンプル"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Qt なしで作られたため"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(InspectWithoutQt, StillGivesTheTable) {
  const auto run = RunProgram({DOSU_INSPECT, "--table", "--json", DOSU_DATA_WORKBOOK, "サンプル"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\"class_start\""), std::string::npos) << run.out;
}

}  // namespace
}  // namespace dosu
