// dosu-inspect run as a teacher would run it: on the shipped workbook, on a workbook made from a
// small data file, and with the mistakes that must give a clear message.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/utf.h"
#include "platform/path_text.h"
#include "run_program.h"
#include "temp_dir.h"

namespace dosu {
namespace {

using test::RunProgram;

// One refused call of the program. The message is searched for `mustName` instead of being
// compared whole, so its other wording is free to change.
struct InspectFailure {
  const char* name;
  std::vector<std::string> args;  // after the program
  int exitCode;
  std::string mustName;  // what the message has to mention
};

// Exit code 2 goes with a command line that is refused and answered with the usage text. Exit code
// 1 means that the command line was understood but the file, the sheet or the class settings could
// not be used.
TEST(InspectCliTest, ReportsWhatCannotBeRead) {
  // The Japanese file name also has to survive the way through the arguments and back out in the
  // message.
  const std::string missingFile = "/tmp/dosu-no-such-folder/データ.xlsx";
  // As messages show it: in full, with the system's separators.
  const std::string shownMissingFile =
      Utf16ToUtf8(DisplayPath(std::filesystem::absolute(PathFromUtf8(missingFile))));
  // The sheet name that is almost right has a half-width 1 where the others have a full-width
  // digit, and the two must not be taken for the same. A start of 5 is refused because the sample
  // holds smaller values, such as 4.4.
  const InspectFailure cases[] = {
      {"missing_file", {"--json", missingFile, "サンプル"}, 1, shownMissingFile},
      {"missing_file_plain", {missingFile, "データ１"}, 1, shownMissingFile},
      {"missing_sheet", {"--json", DOSU_DATA_WORKBOOK, "データ９"}, 1, "データ９"},
      {"sheet_name_almost_right", {DOSU_DATA_WORKBOOK, "データ1"}, 1, "データ1"},
      {"no_arguments", {}, 2, "usage: dosu-inspect"},
      {"sheet_missing", {"--json", DOSU_DATA_WORKBOOK}, 2, "usage: dosu-inspect"},
      {"too_many", {DOSU_DATA_WORKBOOK, "サンプル", "extra"}, 2, "usage: dosu-inspect"},
      {"unknown_option", {"--xml", DOSU_DATA_WORKBOOK, "サンプル"}, 2, "usage: dosu-inspect"},
      {"classes_without_table",
       {"--start", "4", DOSU_DATA_WORKBOOK, "サンプル"},
       2,
       "usage: dosu-inspect"},
      {"four_decimals",
       {"--table", "--relative-decimals", "4", DOSU_DATA_WORKBOOK, "サンプル"},
       2,
       "usage: dosu-inspect"},
      {"width_without_value",
       {"--table", DOSU_DATA_WORKBOOK, "サンプル", "--width"},
       2,
       "usage: dosu-inspect"},
      {"table_start_above_values",
       {"--table", "--start", "5", DOSU_DATA_WORKBOOK, "サンプル"},
       1,
       "最初の値の欄に「エラー」"},
      {"table_width_zero",
       {"--table", "--width", "０", DOSU_DATA_WORKBOOK, "サンプル"},
       1,
       "階級の幅の欄に「ERROR」"},
      {"table_missing_sheet", {"--table", DOSU_DATA_WORKBOOK, "データ９"}, 1, "データ９"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> argv = {DOSU_INSPECT};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const auto run = RunProgram(argv);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Nothing may reach standard output on a failure, even with --json, so half a report is never
    // mistaken for a result.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.mustName), std::string::npos) << run.err;
  }
}

TEST(InspectCliTest, PlainReportNamesEverySeriesAndTheProposal) {
  const auto run = RunProgram({DOSU_INSPECT, DOSU_DATA_WORKBOOK, "サンプル"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Each text is looked for on its own, so neither the order of the lines nor what stands between
  // them is fixed. The entry for series 1 spans two lines and so pins the row length: ten values,
  // then a line break. The presets 4 and 0.5 appear as numbers from the cells, and again in
  // full-width digits as the proposed box texts.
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
  // Two layers of escaping meet here. The four backslashes in this literal are two in the data
  // file and one in the cell, and the backslash with n is two characters in the file and a real
  // line break in the cell. No preset_start is given, on purpose.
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
  // Without a workbook the rest would only report follow-on errors, so the generator's own message
  // is shown and the test stops.
  ASSERT_EQ(make.exitCode, 0) << make.err;

  const auto run = RunProgram({DOSU_INSPECT, "--json", workbook.string(), "試し"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  // A title that looks like a number still comes back as a JSON string.
  EXPECT_EQ(json["title"], "2024");
  EXPECT_EQ(json["horizontal_unit"], "\"引用\" と \\ と\n改行");
  EXPECT_EQ(json["vertical_unit"], "個");
  // A preset that was left out is an empty string, not null. The one written as 2.50 comes back as
  // 2.5, without the trailing zero.
  EXPECT_EQ(json["preset_start"], "");
  EXPECT_EQ(json["preset_width"], "2.5");
  EXPECT_EQ(json["names"][0], "a\"b");
  EXPECT_EQ(json["names"][1], "二番目");
  EXPECT_EQ(json["counts"][0], 6);
  // The doubles are compared exactly, with no tolerance, so a digit lost in the data file, the
  // workbook or the JSON would fail here. The order is that of the file, not sorted.
  EXPECT_EQ(json["values"][0].get<std::vector<double>>(),
            (std::vector<double>{5, -1.5, 3, 0.1, 1e-7, 123456.789}));
  EXPECT_EQ(json["values"][1].get<std::vector<double>>(), std::vector<double>{7});
  // The file has two series, so the third place, index 2, has to be marked absent.
  EXPECT_EQ(json["present"][2], false);
}

// The 度数分布表 of a small sheet, checked against a count by hand: start 10, width 10.
TEST(InspectCliTest, TablePrintsTheClassesAndRepresentativeValues) {
  test::TempDir dir;
  const auto file = dir.Write("quiz.txt",
                              "sheet: 小テスト\n"
                              "title: 点数\n"
                              "horizontal_unit: 点\n"
                              "vertical_unit: 人\n"
                              "series: 一組\n"
                              "27 12 33 15 0.3\n");
  const auto workbook = dir.path() / "quiz.xlsx";
  ASSERT_EQ(RunProgram({DOSU_MAKE_WORKBOOK, workbook.string(), file.string()}).exitCode, 0);

  // The start is a full-width zero and the width is half-width; both have to be read as numbers,
  // giving 0 and 10 below.
  const auto run =
      RunProgram({DOSU_INSPECT, "--table", "--start", "０", "--width", "10", "--relative-decimals",
                  "3", "--json", workbook.string(), "小テスト"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["class_start"], 0);
  EXPECT_EQ(json["class_width"], 10);
  ASSERT_EQ(json["series"].size(), 1u);
  const auto& series = json["series"][0];
  EXPECT_EQ(series["name"], "一組");
  // Counted by hand from the five values: 0.3 falls in 0 to 10, 12 and 15 in 10 to 20, 27 in 20 to
  // 30 and 33 in 30 to 40. The running counts are therefore 1, 3, 4 and 5, and the third row's
  // cumulative share is 3 ÷ 5 = 0.600. An empty class stands at either end.
  const struct {
    const char* cls;
    int count, cumulative;
    const char *relative, *cumulativeRelative;
  } rows[] = {
      {"-10以上 0未満", 0, 0, "0.000", "0.000"}, {"0以上 10未満", 1, 1, "0.200", "0.200"},
      {"10以上 20未満", 2, 3, "0.400", "0.600"}, {"20以上 30未満", 1, 4, "0.200", "0.800"},
      {"30以上 40未満", 1, 5, "0.200", "1.000"}, {"40以上 50未満", 0, 5, "0.000", "1.000"},
  };
  // Like the polygon, the table starts with the empty class below the start.
  ASSERT_EQ(series["classes"].size(), std::size(rows)) << run.out;
  // The size check above has to pass first, since this loop indexes the classes by the expected
  // rows.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].cls);
    const auto& row = series["classes"][i];
    EXPECT_EQ(row["class"], rows[i].cls);
    EXPECT_EQ(row["count"], rows[i].count);
    // Relative frequencies are strings, because the three places asked for include trailing zeros
    // that a JSON number would not keep.
    EXPECT_EQ(row["relative"], rows[i].relative);
    EXPECT_EQ(row["cumulative_count"], rows[i].cumulative);
    EXPECT_EQ(row["cumulative_relative"], rows[i].cumulativeRelative);
  }
  EXPECT_EQ(series["total"]["count"], 5);
  EXPECT_EQ(series["total"]["relative"], "1.000");
  EXPECT_EQ(series["representative_values"][0]["label"], "データの個数");
  EXPECT_EQ(series["representative_values"][0]["value"], "5");
  // 87.3 ÷ 5 at the two places proposed for values of one place, and in full.
  EXPECT_EQ(series["value_decimals"], 2);
  // The label is checked along with the value, so a change in the order of the representative
  // values shows up as a wrong label and not just as a wrong number.
  EXPECT_EQ(series["representative_values"][4]["label"], "平均値");
  EXPECT_EQ(series["representative_values"][4]["value"], "17.46");
  EXPECT_EQ(series["representative_values"][4]["full_value"], "17.46");

  // The same table as plain text, this time with a half-width zero and without
  // --relative-decimals, which may be left out.
  const auto plain = RunProgram(
      {DOSU_INSPECT, "--table", "--start", "0", "--width", "10", workbook.string(), "小テスト"});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_NE(plain.out.find("中央値"), std::string::npos) << plain.out;
  EXPECT_NE(plain.out.find("四分位数は"), std::string::npos) << "the window's notes go along";
}

}  // namespace
}  // namespace dosu
