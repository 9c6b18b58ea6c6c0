// dosu-inspect --chart run as a script would run it: every shipped sheet into each format, the
// options that change the picture, and the mistakes that must be told and leave no file.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "run_program.h"
#include "shipped_sheets.h"
#include "temp_dir.h"
#include "tests/common/image_colours.h"
#include "tests/common/pdf_pages.h"
#include "tests/common/svg_content.h"

namespace dosu {
namespace {

using test::RunProgram;
using test::SeriesQColor;
using test::Shows;

// The number of series slots on a sheet, present or not; the report's list must have this length.
constexpr int kSeries = 12;
// The chart's picture box, 15855 x 9015 twips, at 96 dpi and at the PNG's default scale of 2.
const QSize kChartPixels(1057, 601);

QString QPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Qt's platform code warns on stderr without a runtime folder; a run of the test's own keeps
// stderr for the program's messages.
class ChartCliTest : public testing::Test {
 protected:
  // The program's path goes in front of the arguments, so callers pass only what follows it on a
  // command line.
  test::ProgramResult Inspect(std::vector<std::string> args) const {
    args.insert(args.begin(), DOSU_INSPECT);
    return RunProgram(args, {"XDG_RUNTIME_DIR=" + runtime_.path().string()});
  }
  // The chart of a sheet into a file of the test's folder; the run must succeed.
  std::filesystem::path Render(const std::string& name, std::vector<std::string> options,
                               const std::string& sheet = "サンプル") const {
    const std::filesystem::path out = dir.path() / name;
    std::vector<std::string> args = {"--chart", out.string()};
    args.insert(args.end(), options.begin(), options.end());
    // Options go between the output file and the two positional arguments, the workbook and the
    // sheet.
    args.insert(args.end(), {DOSU_DATA_WORKBOOK, sheet});
    const auto run = Inspect(args);
    // These checks are not fatal, because GoogleTest's fatal ones work only in functions that
    // return void. After a failed run the path still comes back, and the caller's own check of the
    // picture stops the test.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    return out;
  }
  // Every call writes to the same name, so a later case replaces the picture of an earlier one;
  // the content is read into memory before that can happen.
  test::SvgContent RenderSvg(std::vector<std::string> options) const {
    return test::ReadSvg(QByteArray::fromStdString(test::ReadBytes(Render("図.svg", options))));
  }

  // Kept apart from the runtime folder, so that a listing of this one shows just what the test and
  // the program put there.
  test::TempDir dir;

 private:
  test::TempDir runtime_;
};

// Which series of a sheet have data, as the report of the same program says.
std::vector<bool> PresentSeries(const test::ProgramResult& json) {
  return nlohmann::json::parse(json.out)["present"].get<std::vector<bool>>();
}

TEST_F(ChartCliTest, EveryShippedSheetRendersToPngSvgAndPdf) {
  for (const test::ShippedSheet& s : test::kShippedSheets) {
    SCOPED_TRACE(s.label);
    const auto report = Inspect({"--json", DOSU_DATA_WORKBOOK, s.sheet});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const std::vector<bool> present = PresentSeries(report);
    // Must hold before the loop below indexes the list by series number.
    ASSERT_EQ(present.size(), static_cast<std::size_t>(kSeries));
    // With no series present, the checks per series would pass on an empty chart.
    ASSERT_TRUE(std::count(present.begin(), present.end(), true) > 0);
    const std::string stem = s.label;

    const QImage png(QPath(Render(stem + ".png", {}, s.sheet)));
    ASSERT_FALSE(png.isNull());
    // 15855 twips at 15 to the pixel are 1057, and 9015 are 601, so the default picture is 2114 x
    // 1202.
    EXPECT_EQ(png.size(), 2 * kChartPixels) << "twice the screen's size by default";

    const test::SvgContent svg = test::ReadSvg(
        QByteArray::fromStdString(test::ReadBytes(Render(stem + ".svg", {}, s.sheet))));
    ASSERT_TRUE(svg.isWellFormed);

    const std::filesystem::path pdf = Render(stem + ".pdf", {}, s.sheet);
    EXPECT_EQ(test::ReadBytes(pdf).substr(0, 5), "%PDF-");
    const QImage page = test::RasterisedPdfPage(QPath(pdf));
    ASSERT_FALSE(page.isNull());
    // One pixel of tolerance leaves room for rounding between the page size of the PDF and whole
    // pixels.
    EXPECT_NEAR(page.width(), kChartPixels.width(), 1);
    EXPECT_NEAR(page.height(), kChartPixels.height(), 1);

    // The colours are gathered once per picture, since the loop asks for each of the twelve
    // series.
    const std::set<QRgb> pngColours = test::ColoursOf(png);
    const std::set<QRgb> pageColours = test::ColoursOf(page);
    for (int series = 0; series < kSeries; ++series) {
      SCOPED_TRACE("series " + std::to_string(series));
      const bool isPresent = present[static_cast<std::size_t>(series)];
      // Checked in both directions: a present series is drawn as exactly one polygon, and an
      // absent one must leave no trace of its colour in any of the three formats.
      EXPECT_EQ(test::PolygonsIn(svg, SeriesQColor(series)).size(), isPresent ? 1u : 0u);
      EXPECT_EQ(Shows(pngColours, SeriesQColor(series)), isPresent);
      EXPECT_EQ(Shows(pageColours, SeriesQColor(series)), isPresent);
    }
  }
}

TEST_F(ChartCliTest, ClassesGivenOnTheCommandLineMoveTheBoundaryLabels) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    std::vector<QString> labels;  // boundary labels that must be shown
    std::vector<QString> absent;  // and some that must not
  } cases[] = {
      {"proposed", {}, {"4", "4.5", "5", "8.5"}, {"4.2", "4.8"}},
      {"given", {"--start", "4.2", "--width", "0.3"}, {"4.2", "4.5", "4.8", "8.4"}, {"5", "5.5"}},
      {"full_width_digits", {"--start", "４", "--width", "１"}, {"4", "5", "7"}, {"4.5"}},
      // Labels 0.25 apart would overlap: every second boundary is labelled.
      {"only_the_width", {"--width", "0.25"}, {"4", "4.5", "5"}, {"4.2", "4.25", "4.75"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::SvgContent svg = RenderSvg(c.options);
    ASSERT_TRUE(svg.isWellFormed);
    for (const QString& label : c.labels) {
      EXPECT_TRUE(svg.texts.contains(label)) << label.toStdString();
    }
    for (const QString& label : c.absent) {
      EXPECT_FALSE(svg.texts.contains(label)) << label.toStdString();
    }
  }
}

// The two options are independent: --relative changes the vertical scale, --mono the dashes and
// markers. The case with both shows that neither cancels the other.
TEST_F(ChartCliTest, RelativeAndMonochromeChangeThePicture) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    bool isRelative;
    bool isMonochrome;
  } cases[] = {
      {"plain", {}, false, false},
      {"relative", {"--relative"}, true, false},
      {"mono", {"--mono"}, false, true},
      {"both", {"--mono", "--relative"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::SvgContent svg = RenderSvg(c.options);
    ASSERT_TRUE(svg.isWellFormed);
    // The vertical scale: counts up to 24 with the sheet's unit, or shares in steps of .05
    // without one.
    EXPECT_EQ(svg.texts.contains(QStringLiteral("24")), !c.isRelative);
    // Shares have no unit, so the sheet's own unit label must vanish together with the counts.
    EXPECT_EQ(svg.texts.contains(QStringLiteral("(本)")), !c.isRelative);
    EXPECT_EQ(svg.texts.contains(QStringLiteral(".05")), c.isRelative);
    for (int s = 0; s < 3; ++s) {
      SCOPED_TRACE("series " + std::to_string(s));
      // Looking up by series colour works in the --mono cases too, so that option adds dashes and
      // markers but leaves the line colours as they are.
      const std::vector<test::SvgShape> polygons = test::PolygonsIn(svg, SeriesQColor(s));
      ASSERT_EQ(polygons.size(), 1u);
      // The first series keeps a solid line; the others are told apart by their dashes.
      EXPECT_EQ(!polygons[0].dashes.isEmpty(), c.isMonochrome && s > 0);
    }
    // Only the presence of round shapes is checked, not how many, as the number depends on the
    // data.
    const long circles =
        std::count_if(svg.shapes.begin(), svg.shapes.end(), [](const test::SvgShape& shape) {
          // Both elements are accepted, since a round marker may be written as either in SVG.
          return shape.element == u"circle" || shape.element == u"ellipse";
        });
    EXPECT_EQ(circles > 0, c.isMonochrome) << "the first series' round markers";
  }
}

// Exit code 1 stands for a well-formed command that could not be carried out, and 2 for a wrong
// command line, where the message also shows the usage. In each case standard output stays empty
// and the words in mustSay must all appear on standard error.
TEST_F(ChartCliTest, MistakesAreToldInJapaneseAndLeaveNoFile) {
  // The one file that is there from the start, and so the only one the listing at the end of each
  // case may find.
  const std::string junk = dir.Write("壊れた.xlsx", "not a workbook").string();
  const std::string out = (dir.path() / "図.png").string();
  std::string longName;
  for (int i = 0; i < 100; ++i) longName += "長";
  // One hundred characters of three bytes each plus ".png" make 304 bytes, over the 255 that
  // common file systems allow for a name.
  const std::string tooLong = (dir.path() / (longName + ".png")).string();  // 304 bytes
  const struct {
    const char* name;
    std::vector<std::string> args;
    // For mono_without_chart the command names no output at all, so this is just a name that must
    // stay unused.
    std::string output;  // the file that must not appear
    int exitCode;
    std::vector<std::string> mustSay;
  } cases[] = {
      {"missing_workbook",
       {"--chart", out, "/tmp/dosu-no-such-folder/データ.xlsx", "サンプル"},
       out,
       1,
       {"/tmp/dosu-no-such-folder/データ.xlsx", "見つかりません"}},
      {"not_a_workbook",
       {"--chart", out, junk, "サンプル"},
       out,
       1,
       {"壊れた.xlsx", "ブック（.xlsx 形式）ではない"}},
      {"missing_sheet",
       {"--chart", out, DOSU_DATA_WORKBOOK, "データ９"},
       out,
       1,
       {"シート「データ９」がありません"}},
      {"start_above_the_smallest_value",
       {"--chart", out, "--start", "5", DOSU_DATA_WORKBOOK, "サンプル"},
       out,
       1,
       {"最初の値（--start）「5」", "「エラー」", "最初の値を小さくしてください"}},
      {"width_zero",
       {"--chart", out, "--width", "0", DOSU_DATA_WORKBOOK, "サンプル"},
       out,
       1,
       {"階級の幅（--width）「0」", "「ERROR」", "0 より大きい数"}},
      {"folder_missing",
       {"--chart", (dir.path() / "ない" / "図.svg").string(), DOSU_DATA_WORKBOOK, "サンプル"},
       (dir.path() / "ない" / "図.svg").string(),
       1,
       {"「図.svg」を保存できませんでした", "書き込めません"}},
      {"name_too_long",
       {"--chart", tooLong, DOSU_DATA_WORKBOOK, "サンプル"},
       tooLong,
       1,
       {"を保存できませんでした", "名前が長すぎます"}},
      {"unknown_suffix",
       {"--chart", (dir.path() / "図.gif").string(), DOSU_DATA_WORKBOOK, "サンプル"},
       (dir.path() / "図.gif").string(),
       2,
       {".png、.svg、.pdf のどれか", "使い方"}},
      {"mono_without_chart", {"--mono", DOSU_DATA_WORKBOOK, "サンプル"}, out, 2, {"使い方"}},
      {"chart_as_json",
       {"--chart", out, "--json", DOSU_DATA_WORKBOOK, "サンプル"},
       out,
       2,
       {"使い方"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = Inspect(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, "");
    for (const std::string& words : c.mustSay) {
      EXPECT_NE(run.err.find(words), std::string::npos) << words << " in: " << run.err;
    }
    // For the overlong name the system reports an error instead of "not there"; with an error code
    // exists() returns false rather than throwing.
    std::error_code tooLongForTheSystem;
    EXPECT_FALSE(std::filesystem::exists(c.output, tooLongForTheSystem));
    // Nothing else either: no temporary file of a write that never finished.
    std::vector<std::string> left;
    // All cases share this folder, so a file left by one would also fail those after it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"壊れた.xlsx"});
  }
}

}  // namespace
}  // namespace dosu
