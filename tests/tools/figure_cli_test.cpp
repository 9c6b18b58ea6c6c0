// dosu-inspect's histogram, cumulative relative frequency, box plots and data check, run on a
// small sheet whose numbers are worked out by hand below.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"
#include "temp_dir.h"
#include "tests/common/image_colours.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

using test::RunProgram;

// The chart's picture box, 15855 x 9015 twips, at twice a 96-dpi screen's size.
const QSize kChartPixels(2114, 1202);

// 1組: 5 12 14 25 26 27 38 — in classes of 10 from 0 the counts 1, 2, 3, 1; sorted halves
// {5, 12, 14} and {26, 27, 38} around 25. 2組: 31 35, both in class 3.
class FigureCliTest : public ::testing::Test {
 protected:
  // Builds the workbook by running the generator program on a text file, so the tests cover the
  // way from data file to figure. If the ASSERT fails, googletest skips the test body.
  void SetUp() override {
    const auto file = dir_.Write("scores.txt",
                                 "sheet: 得点\n"
                                 "title: 小テスト\n"
                                 "horizontal_unit: 点\n"
                                 "vertical_unit: 人\n"
                                 "series: 1組\n"
                                 "5 12 14 25 26 27 38\n"
                                 "series: 2組\n"
                                 "31 35\n");
    workbook_ = (dir_.path() / "scores.xlsx").string();
    const auto make = RunProgram({DOSU_MAKE_WORKBOOK, workbook_, file.string()});
    ASSERT_EQ(make.exitCode, 0) << make.err;
  }
  // Puts the program first and the workbook and sheet last, so callers pass only options. The
  // runtime folder is set because Qt may otherwise warn on stderr, which Chart requires to be
  // empty.
  test::ProgramResult Inspect(std::vector<std::string> args) const {
    args.insert(args.begin(), DOSU_INSPECT);
    args.insert(args.end(), {workbook_, "得点"});
    return RunProgram(args, {"XDG_RUNTIME_DIR=" + dir_.path().string()});
  }
  // A failed run is recorded without stopping; parse then throws on output that is not JSON, which
  // googletest also reports as a failure.
  nlohmann::json Json(std::vector<std::string> args) const {
    const auto run = Inspect(std::move(args));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
  }
  // The suffix of the name picks the file format. A picture that could not be written or loaded
  // comes back as a null image, so callers check isNull before using pixels.
  QImage Chart(const std::string& name, std::vector<std::string> args) const {
    const std::string out = (dir_.path() / name).string();
    args.insert(args.end(), {"--chart", out});
    const auto run = Inspect(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return QImage(QString::fromStdString(out));
  }

  // Holds the source text, the workbook and the charts, and also serves as the runtime folder of
  // the runs.
  test::TempDir dir_;
  std::string workbook_;
};

std::vector<double> Frequencies(const nlohmann::json& json) {
  std::vector<double> out;
  for (const auto& bar : json["bars"]) out.push_back(bar["frequency"].get<double>());
  return out;
}

TEST_F(FigureCliTest, HistogramGivesEachClassItsFrequencyAsTheChartDrawsIt) {
  // Without --series the first series is taken, as the name checked next shows.
  const auto counts = Json({"--histogram", "--json", "--start", "0", "--width", "10"});
  EXPECT_EQ(counts["series"], "1組");
  EXPECT_EQ(counts["frequency"], "count");
  EXPECT_EQ(Frequencies(counts), (std::vector<double>{1, 2, 3, 1}));
  ASSERT_EQ(counts["bars"].size(), 4u);
  EXPECT_EQ(counts["bars"][3]["lower"], 30);
  EXPECT_EQ(counts["bars"][3]["upper"], 40);
  // Whole percentages as the polygon chart draws them: floor(100 × count ÷ 7).
  const auto relative =
      Json({"--histogram", "--relative", "--json", "--start", "0", "--width", "10"});
  // 100/7, 200/7 and 300/7 are 14.28, 28.57 and 42.86, cut down to 14, 28 and 42. The shares
  // therefore add up to 98, not 100.
  EXPECT_EQ(Frequencies(relative), (std::vector<double>{14, 28, 42, 14}));
  const auto second =
      Json({"--histogram", "--series", "2", "--json", "--start", "0", "--width", "10"});
  EXPECT_EQ(second["series"], "2組");
  // --series counts from 1. The bars cover the same four classes as for the first series, so the
  // empty classes below 30 stay as zeros.
  EXPECT_EQ(Frequencies(second), (std::vector<double>{0, 0, 0, 2}));
}

TEST_F(FigureCliTest, CumulativeRunsFromZeroToOne) {
  const auto json = Json({"--cumulative", "--json", "--start", "0", "--width", "10"});
  ASSERT_EQ(json["series"].size(), 2u);
  const auto& first = json["series"][0]["points"];
  // Four classes have five boundaries, and the curve starts at the lowest one with 0. The counts
  // 1, 2, 3, 1 then add up to 1, 3, 6, 7.
  ASSERT_EQ(first.size(), 5u);
  const std::vector<double> boundaries = {0, 10, 20, 30, 40};
  const std::vector<int> cumulative = {0, 1, 3, 6, 7};
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(first[k]["boundary"].get<double>(), boundaries[k]);
    EXPECT_EQ(first[k]["cumulative_count"].get<int>(), cumulative[k]);
    // Compared within a few units in the last place, as sevenths have no exact double.
    EXPECT_DOUBLE_EQ(first[k]["ratio"].get<double>(), cumulative[k] / 7.0);
  }
  const auto& second = json["series"][1]["points"];
  ASSERT_EQ(second.size(), 5u);
  // Neither value of the second series lies below 30, and both lie below 40, so the ratio jumps
  // from 0 to 2/2 in the last class.
  EXPECT_EQ(second[3]["ratio"].get<double>(), 0);
  EXPECT_EQ(second[4]["ratio"].get<double>(), 1);
}

TEST_F(FigureCliTest, BoxPlotNumbersAreTheMediansOfTheHalves) {
  const auto json = Json({"--boxplot", "--json"});
  ASSERT_EQ(json["series"].size(), 2u);
  const auto& a = json["series"][0];
  EXPECT_EQ(a["name"], "1組");
  EXPECT_EQ(a["count"], 7);
  EXPECT_EQ(a["minimum"], 5);
  // With seven values the median, 25, belongs to neither half, so the quartiles are the middles of
  // the two halves of three. The sum is 147, which makes the mean 21.
  EXPECT_EQ(a["first_quartile"], 12);
  EXPECT_EQ(a["median"], 25);
  EXPECT_EQ(a["third_quartile"], 27);
  EXPECT_EQ(a["maximum"], 38);
  EXPECT_EQ(a["mean"], 21);
  const auto& b = json["series"][1];
  // Two values split into halves of one value each, so the quartiles are the values themselves and
  // the median is their midpoint, 33.
  EXPECT_EQ(b["first_quartile"], 31);
  EXPECT_EQ(b["median"], 33);
  EXPECT_EQ(b["third_quartile"], 35);
  const auto plain = Inspect({"--boxplot"});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  // The plain row runs name, count, minimum, first quartile, median, third quartile, maximum,
  // mean, separated by tabs.
  EXPECT_NE(plain.out.find("1組\t7\t5\t12\t25\t27\t38\t21\n"), std::string::npos) << plain.out;
}

TEST_F(FigureCliTest, EachChartIsDrawnInTheSeriesColours) {
  for (const auto& [name, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"cumulative.png", {"--cumulative"}},
           {"box.png", {"--boxplot"}},
           {"box-standing.png", {"--boxplot", "--vertical", "--mean"}},
           {"box-mono.png", {"--boxplot", "--mono"}},
           {"histogram.png", {"--histogram"}}}) {
    SCOPED_TRACE(name);
    const QImage image = Chart(name, args);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), kChartPixels);
    const auto colours = test::ColoursOf(image);
    // Both series must show in every picture, also in monochrome and in the histogram, whose bars
    // belong to one series. The third colour must be absent, as the sheet has just two series.
    EXPECT_TRUE(test::Shows(colours, test::SeriesQColor(0)));
    EXPECT_TRUE(test::Shows(colours, test::SeriesQColor(1)));
    EXPECT_FALSE(test::Shows(colours, test::SeriesQColor(2)));
  }
}

// The middle of the bar of class 2 (20 to 30, three values): at twice the screen's size a
// pixel is 7.5 twips, and the bar spans 7200 .. 9600 across and 500 .. 7500 down.
TEST_F(FigureCliTest, TheHistogramTintsItsBarsAndThePlainChartDoesNot) {
  // 8400 and 4000 are the midpoints of the bar's spans. With the offset of 15 this gives pixel
  // 1122 across and 535 down.
  const QPoint inBar(qRound((15 + 8400) / 7.5), qRound((15 + 4000) / 7.5));
  const std::vector<std::string> classes = {"--start", "0", "--width", "10"};
  std::vector<std::string> bars = classes;
  bars.push_back("--histogram");
  const QColor tinted = Chart("bars.png", bars).pixelColor(inBar);
  const QColor plain = Chart("plain.png", classes).pixelColor(inBar);
  // The plain chart must be exactly white at this pixel. A line or marker there would spoil the
  // comparison with the tinted bar.
  EXPECT_EQ(plain, QColor(Qt::white));
  const QColor series = test::SeriesQColor(0);
  // 35% of the series colour over 65% white: a channel of 0 becomes 166, and one of 255 stays 255.
  const auto blend = [](int c) { return qRound(0.35 * c + 0.65 * 255); };
  EXPECT_TRUE(test::IsNear(
      tinted, QColor(blend(series.red()), blend(series.green()), blend(series.blue())), 3))
      << tinted.name().toStdString();
}

TEST_F(FigureCliTest, MistakesAreToldWithTheUsage) {
  // Each entry is wrong by its options alone: two figures at once, an option without the figure it
  // belongs to, a series number outside 1 to 12, or class or share options on a figure that does
  // not take them.
  const std::vector<std::vector<std::string>> mistakes = {
      {"--histogram", "--table"},
      {"--boxplot", "--cumulative"},
      {"--vertical"},
      {"--mean", "--histogram"},
      {"--series", "2"},
      {"--histogram", "--series", "13"},
      {"--histogram", "--series", "0"},
      {"--histogram", "--series", "x"},
      {"--boxplot", "--start", "0"},
      {"--boxplot", "--relative"},
      {"--check", "--chart", "x.png"},
      {"--cumulative", "--relative"},
  };
  for (const auto& args : mistakes) {
    const auto run = Inspect(args);
    // Exit code 2 means a wrong command line; the requests below are well formed but ask for data
    // the sheet lacks, and give 1.
    EXPECT_EQ(run.exitCode, 2) << args[0];
    EXPECT_NE(run.err.find("usage: dosu-inspect"), std::string::npos);
  }
  // 5 is a valid series number, but the sheet has two series. The first series stands in column B,
  // so the fifth would be in column F, which the message names.
  const auto absent = Inspect({"--histogram", "--series", "5", "--json"});
  EXPECT_EQ(absent.exitCode, 1);
  EXPECT_NE(absent.err.find("F列"), std::string::npos) << absent.err;
  // The chart file is refused in the same words as the numbers.
  const auto absentChart =
      Inspect({"--histogram", "--series", "5", "--chart", (dir_.path() / "x.png").string()});
  EXPECT_EQ(absentChart.exitCode, 1);
  EXPECT_EQ(absentChart.err, absent.err);
}

TEST(CheckCliTest, ListsTheCellsReadAsZeroAndThoseNotRead) {
  test::TempDir dir;
  const auto workbook = dir.path() / "check.xlsx";
  test::TestSheet sheet;
  sheet.name = "得点";
  // NaN stands for a cell left empty. In the second series 55 is in C2, C3 is empty and 90 is in
  // C4, so reading ends after one value.
  const double blank = std::numeric_limits<double>::quiet_NaN();
  sheet.series = {{"1組", {62, 0, 75}}, {"2組", {55, blank, 90}}};
  // Row 3, column 2 is B3, so this text takes the place of the 0 given for the second value of the
  // first series.
  sheet.texts = {{3, 2, "欠席"}};
  test::WriteTestWorkbook(workbook, {sheet});
  const auto run = RunProgram({DOSU_INSPECT, "--check", "--json", workbook.string(), "得点"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["sheet"], "得点");
  EXPECT_EQ(json["notice"],
            "データの確認：0として読んだ文字1個（B3）、空のセルより下で読まなかった値1個（C4）");
  const auto& first = json["series"][0];
  EXPECT_EQ(first["column"], "B");
  // The text counts among the values read, as a 0, so the count is 3 and not 2.
  EXPECT_EQ(first["read_count"], 3);
  EXPECT_EQ(first["cells"][1]["cell"], "B3");
  EXPECT_EQ(first["cells"][1]["shown"], "欠席");
  EXPECT_EQ(first["cells"][1]["read"], 0);
  EXPECT_FALSE(first["cells"][1]["note"].is_null());
  const auto& second = json["series"][1];
  EXPECT_EQ(second["read_count"], 1);
  // The entry right after C2 is C4: the empty C3 gets none of its own.
  EXPECT_EQ(second["cells"][1]["cell"], "C4");
  // Null marks a value that was not read, as against the 0 that B3 was read as.
  EXPECT_TRUE(second["cells"][1]["read"].is_null());

  const auto plain = RunProgram({DOSU_INSPECT, "--check", workbook.string(), "得点"});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  // rfind with position 0 can match only at the start, so the notice must open the output.
  EXPECT_EQ(plain.out.rfind("データの確認：0として読んだ文字1個（B3）", 0), 0u) << plain.out;
  EXPECT_NE(plain.out.find("1組\tB3\t欠席\t0\t"), std::string::npos);
}

TEST(CheckCliTest, CountsTheValuesBelowTheReadRows) {
  test::TempDir dir;
  const auto workbook = dir.path() / "long.xlsx";
  test::TestSheet sheet;
  sheet.name = "得点";
  std::vector<double> values;
  // Gives 0 to 96 over and over. The zeros among them are real numbers, and the notice must not
  // report them as text read as zero.
  for (int i = 1; i <= 600; ++i) values.push_back(i % 97);
  sheet.series = {{"全員", values}};
  test::WriteTestWorkbook(workbook, {sheet});
  const auto run = RunProgram({DOSU_INSPECT, "--check", "--json", workbook.string(), "得点"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["notice"], "データの確認：502行目から下で読まなかった値100個（B列）");
  // The values fill rows 2 to 601. Reading covers 500 rows, up to row 501, which leaves the 100
  // values from row 502 down.
  EXPECT_EQ(json["series"][0]["read_count"], 500);
  EXPECT_EQ(json["series"][0]["values_below_read_rows"], 100);

  const auto plain = RunProgram({DOSU_INSPECT, "--check", workbook.string(), "得点"});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(plain.out.rfind("データの確認：502行目から下で読まなかった値100個（B列）", 0), 0u)
      << plain.out;
  // This line concerns no single cell, so the three columns between the series name and the note
  // stay empty.
  EXPECT_NE(plain.out.find("全員\t\t\t\t502行目から下の値100個は読んでいません"),
            std::string::npos);
}

}  // namespace
}  // namespace dosu

namespace dosu {
namespace {

// Gives an empty string when the file cannot be opened, so a search in it fails and the test shows
// the missing file.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A vector file says which chart it holds, as the window's saves do.
TEST_F(FigureCliTest, AnSvgOfEachChartNamesWhatItHolds) {
  // The first case names no figure, which gives the frequency polygons. The case name also becomes
  // the file name, and the suffix .svg selects the vector format.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string description;
  } cases[] = {
      {"polygons", {"--start", "0", "--width", "10"}, "度数分布多角形"},
      {"cumulative", {"--cumulative", "--start", "0", "--width", "10"}, "累積相対度数"},
      {"box plots", {"--boxplot"}, "箱ひげ図"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path out = dir_.path() / (std::string(c.name) + ".svg");
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--chart", out.string()});
    const auto run = Inspect(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The description is searched for together with its enclosing element, so the same words used
    // as a label in the drawing do not count.
    EXPECT_NE(FileText(out).find("<desc>" + c.description + "</desc>"), std::string::npos);
  }
}

}  // namespace
}  // namespace dosu
