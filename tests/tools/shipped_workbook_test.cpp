// The workbook the build ships beside the program, checked sheet by sheet against the data
// files it was made from, through the real dosu-inspect and through the reader itself.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "app/lesson.h"
#include "core/float_text.h"
#include "core/number_text.h"
#include "core/series_report.h"
#include "core/utf.h"
#include "data_file_reader.h"
#include "platform/path_text.h"
#include "run_program.h"
#include "shipped_sheets.h"
#include "workbook/load_sheet.h"

namespace dosu {
namespace {

using test::kShippedSheets;
using test::ShippedSheet;

std::filesystem::path DataFile(const ShippedSheet& s) {
  return std::filesystem::path(DOSU_DATA_DIR) / s.file;
}

std::string PresetText(const std::string& fileText) {
  if (fileText.empty()) return "";
  double v = 0;
  dosu::FloatFromChars(fileText.data(), fileText.data() + fileText.size(), v);
  return Utf16ToUtf8(ValueText(Value(v)));
}

class ShippedSheetTest : public testing::TestWithParam<ShippedSheet> {};

TEST_P(ShippedSheetTest, InspectPrintsWhatTheDataFileHolds) {
  const ShippedSheet& s = GetParam();
  const test::ExpectedSheet expected = test::ReadExpectedSheet(DataFile(s));
  ASSERT_EQ(expected.sheet, s.sheet) << "the data file names another sheet";

  const auto run = test::RunProgram({DOSU_INSPECT, "--json", DOSU_DATA_WORKBOOK, s.sheet});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto json = nlohmann::json::parse(run.out);

  EXPECT_EQ(json.at("title"), expected.title);
  EXPECT_EQ(json.at("horizontal_unit"), expected.horizontalUnit);
  EXPECT_EQ(json.at("vertical_unit"), expected.verticalUnit);
  EXPECT_EQ(json.at("preset_start"), PresetText(expected.presetStart));
  EXPECT_EQ(json.at("preset_width"), PresetText(expected.presetWidth));

  ASSERT_EQ(json.at("names").size(), 12u);
  ASSERT_EQ(json.at("present").size(), 12u);
  ASSERT_EQ(json.at("counts").size(), 12u);
  ASSERT_EQ(json.at("values").size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE("series " + std::to_string(i));
    const bool inFile = i < expected.names.size();
    EXPECT_EQ(json["names"][i], inFile ? expected.names[i] : "");
    EXPECT_EQ(json["present"][i], inFile);
    const std::vector<double> values = inFile ? expected.values[i] : std::vector<double>{};
    EXPECT_EQ(json["counts"][i], values.size());
    EXPECT_EQ(json["values"][i].get<std::vector<double>>(), values);
  }
}

// Loads the sheet as the program does and runs the load and draw commands on it: with the
// suggested or preset class start and width every value must land in a class the chart can
// draw, in a number of classes that makes a readable polygon.
TEST_P(ShippedSheetTest, DrawsWithTheProposedClasses) {
  const ShippedSheet& s = GetParam();
  Lesson lesson(PathFromUtf8(DOSU_DATA_WORKBOOK));
  lesson.ChooseSheet(Utf8ToUtf16(s.sheet));
  const LoadResult load = lesson.Load();
  ASSERT_TRUE(load.ok()) << Utf16ToUtf8(load.error());
  ASSERT_FALSE(load.value().notice) << Utf16ToUtf8(*load.value().notice);
  const ClassBoxTexts& proposed = load.value().boxTexts;
  for (const FrequencyMode mode : {FrequencyMode::Absolute, FrequencyMode::Relative}) {
    const DrawResult draw = lesson.DrawProposals(mode);
    EXPECT_TRUE(draw.ok()) << Utf16ToUtf8(proposed.start) << " / " << Utf16ToUtf8(proposed.width)
                           << ": " << Utf16ToUtf8(draw.error().boxTexts.start.value_or(u""))
                           << Utf16ToUtf8(draw.error().boxTexts.width.value_or(u""))
                           << Utf16ToUtf8(draw.error().message);
    EXPECT_TRUE(lesson.chart().canvas.isVisible);
    EXPECT_GE(lesson.analysis().classCount, 5);
    EXPECT_LE(lesson.analysis().classCount, 12);
  }
  // The 度数分布表 agrees with the chart's counts class by class and adds up to every value.
  ASSERT_TRUE(lesson.DrawProposals(FrequencyMode::Absolute).ok());
  for (const SeriesReport& report : lesson.TableReports()) {
    SCOPED_TRACE(Utf16ToUtf8(report.table.seriesName));
    int total = 0;
    for (const ClassRow& row : report.table.rows) {
      if (row.classIndex >= 0) {
        EXPECT_EQ(row.count, lesson.analysis().table[report.table.series][row.classIndex]);
      }
      total += row.count;
    }
    EXPECT_EQ(total, lesson.store().counts[report.table.series]);
    EXPECT_EQ(report.table.rows.back().cumulativeCount, total);
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, ShippedSheetTest, testing::ValuesIn(kShippedSheets),
                         [](const testing::TestParamInfo<ShippedSheet>& info) {
                           return std::string(info.param.label);
                         });

// The data a lesson needs to show the program's range: a sheet with all twelve series, a series
// of the largest size, negative and fractional values, and presets in A4 and A5.
TEST(ShippedWorkbookTest, CoversTheLimitsOfTheProgram) {
  bool twelveSeries = false, fullSeries = false, negative = false, fractional = false;
  bool presets = false;
  for (const ShippedSheet& s : kShippedSheets) {
    const test::ExpectedSheet sheet = test::ReadExpectedSheet(DataFile(s));
    twelveSeries = twelveSeries || sheet.names.size() == 12;
    presets = presets || (!sheet.presetStart.empty() && !sheet.presetWidth.empty());
    for (const auto& values : sheet.values) {
      fullSeries = fullSeries || values.size() == 500;
      for (double v : values) {
        negative = negative || v < 0;
        fractional = fractional || v != std::floor(v);
      }
    }
  }
  EXPECT_TRUE(twelveSeries);
  EXPECT_TRUE(fullSeries);
  EXPECT_TRUE(negative);
  EXPECT_TRUE(fractional);
  EXPECT_TRUE(presets);
}

std::string ReadZipEntry(const char* archive, const char* entry) {
  int err = 0;
  zip_t* zip = zip_open(archive, ZIP_RDONLY, &err);
  if (zip == nullptr) return {};
  std::string content;
  zip_stat_t st;
  if (zip_stat(zip, entry, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
    if (zip_file_t* f = zip_fopen(zip, entry, 0)) {
      content.resize(st.size);
      zip_int64_t got = 0;
      for (zip_int64_t n; got < static_cast<zip_int64_t>(st.size) &&
                          (n = zip_fread(f, content.data() + got, st.size - got)) > 0;) {
        got += n;
      }
      content.resize(got);
      zip_fclose(f);
    }
  }
  zip_discard(zip);
  return content;
}

// The hint command shows the workbook at its sample sheet, so "サンプル" comes first and is the
// sheet a spreadsheet program opens at.
TEST(ShippedWorkbookTest, SheetsComeInOrderWithTheSampleActive) {
  const std::string workbookXml = ReadZipEntry(DOSU_DATA_WORKBOOK, "xl/workbook.xml");
  ASSERT_FALSE(workbookXml.empty());
  std::vector<std::string> names;
  const std::regex sheetTag("<sheet name=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(workbookXml.begin(), workbookXml.end(), sheetTag);
       it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  const std::vector<std::string> expected = {"サンプル", "データ１", "データ２",
                                             "データ３", "データ４", "データ５"};
  EXPECT_EQ(names, expected);
  std::smatch activeTab;
  const bool hasActiveTab =
      std::regex_search(workbookXml, activeTab, std::regex("activeTab=\"([0-9]+)\""));
  EXPECT_TRUE(!hasActiveTab || activeTab[1] == "0") << workbookXml;
  const std::string firstSheet = ReadZipEntry(DOSU_DATA_WORKBOOK, "xl/worksheets/sheet1.xml");
  EXPECT_NE(firstSheet.find("tabSelected=\"1\""), std::string::npos);
}

}  // namespace
}  // namespace dosu
