// dosu-inspect run as a teacher would run it: on the shipped workbook, on a workbook made from a
// small data file, and with the mistakes that must give a clear message.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"
#include "temp_dir.h"

namespace dosu {
namespace {

using test::RunProgram;

struct InspectFailure {
  const char* name;
  std::vector<std::string> args;  // after the program
  int exitCode;
  std::string mustName;  // what the message has to mention
};

TEST(InspectCliTest, ReportsWhatCannotBeRead) {
  const std::string missingFile = "/tmp/dosu-no-such-folder/データ.xlsx";
  const InspectFailure cases[] = {
      {"missing_file", {"--json", missingFile, "サンプル"}, 1, missingFile},
      {"missing_file_plain", {missingFile, "データ１"}, 1, missingFile},
      {"missing_sheet", {"--json", DOSU_DATA_WORKBOOK, "データ９"}, 1, "データ９"},
      {"sheet_name_almost_right", {DOSU_DATA_WORKBOOK, "データ1"}, 1, "データ1"},
      {"no_arguments", {}, 2, "usage: dosu-inspect"},
      {"sheet_missing", {"--json", DOSU_DATA_WORKBOOK}, 2, "usage: dosu-inspect"},
      {"too_many", {DOSU_DATA_WORKBOOK, "サンプル", "extra"}, 2, "usage: dosu-inspect"},
      {"unknown_option", {"--xml", DOSU_DATA_WORKBOOK, "サンプル"}, 2, "usage: dosu-inspect"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> argv = {DOSU_INSPECT};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const auto run = RunProgram(argv);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.mustName), std::string::npos) << run.err;
  }
}

TEST(InspectCliTest, PlainReportNamesEverySeriesAndTheProposal) {
  const auto run = RunProgram({DOSU_INSPECT, DOSU_DATA_WORKBOOK, "サンプル"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* expected : {
           "シート sheet: サンプル\n",
           "題名 title (A1): アヤメの花のがくの長さ\n",
           "横軸の単位 horizontal unit (A2): cm\n",
           "縦軸の単位 vertical unit (A3): 本\n",
           "最初の値の指定 preset class start (A4): 4\n",
           "階級の幅の指定 preset class width (A5): 0.5\n",
           "系列 series 1 (B): セトサ — 50 個 values\n  5.1 4.9 4.7 4.6 5 5.4 4.6 5 4.4 4.9\n",
           "系列 series 3 (D): バージニカ — 50 個 values\n",
           "入力欄 boxes: 最初の値 class start「４」  階級の幅 class width「０．５」\n",
           "グラフ chart: 8 階級 classes\n",
       }) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << "missing: " << expected;
  }
  EXPECT_EQ(run.out.find("series 4 "), std::string::npos) << "an absent series was listed";
}

// Texts that need escaping, values out of order and a number as a title go through the
// generator, the reader and the JSON output unchanged.
TEST(InspectCliTest, JsonKeepsTextsExactAndValuesInSheetOrder) {
  test::TempDir dir;
  const auto file = dir.Write("odd.txt",
                              "sheet: 試し\n"
                              "title: 2024\n"
                              "horizontal_unit: \"引用\" と \\\\ と\\n改行\n"
                              "vertical_unit: 個\n"
                              "preset_width: 2.50\n"
                              "series: a\"b\n"
                              "5 -1.5 3 0.1 1e-7 123456.789\n"
                              "series: 二番目\n"
                              "7\n");
  const auto workbook = dir.path() / "odd.xlsx";
  const auto make = RunProgram({DOSU_MAKE_WORKBOOK, workbook.string(), file.string()});
  ASSERT_EQ(make.exitCode, 0) << make.err;

  const auto run = RunProgram({DOSU_INSPECT, "--json", workbook.string(), "試し"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["title"], "2024");
  EXPECT_EQ(json["horizontal_unit"], "\"引用\" と \\ と\n改行");
  EXPECT_EQ(json["vertical_unit"], "個");
  EXPECT_EQ(json["preset_start"], "");
  EXPECT_EQ(json["preset_width"], "2.5");
  EXPECT_EQ(json["names"][0], "a\"b");
  EXPECT_EQ(json["names"][1], "二番目");
  EXPECT_EQ(json["counts"][0], 6);
  EXPECT_EQ(json["values"][0].get<std::vector<double>>(),
            (std::vector<double>{5, -1.5, 3, 0.1, 1e-7, 123456.789}));
  EXPECT_EQ(json["values"][1].get<std::vector<double>>(), std::vector<double>{7});
  EXPECT_EQ(json["present"][2], false);
}

}  // namespace
}  // namespace dosu
