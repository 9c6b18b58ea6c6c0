/*
 * Checks the texts that report on a loaded sheet: the JSON form, the plain form and the summary of
 * a trial draw. The first two tests fill a SeriesStore by hand and so need no workbook, while the
 * draw tests write a real one into a temporary folder, load it through a Lesson and draw the
 * proposed classes. DrawSheet fills a DrawnLesson in that order, and Report may only be asked for
 * once it has finished. Expected lines are searched for within the whole report, so text around
 * them can change without failing a test.
 */
#include "tools/sheet_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/utf.h"
#include "platform/path_text.h"
#include "tests/tools/temp_dir.h"
#include "tools/workbook_writer.h"

namespace dosu {
namespace {

// A store as a load leaves it: series 0 and 2 read from the sheet (raw cells and their
// numbers), series 1 absent but still holding what an earlier sheet put there.
std::unique_ptr<SeriesStore> LoadedStore() {
  auto store = std::make_unique<SeriesStore>();
  store->title = Value(2024.0);
  store->horizontalUnit = Value(std::u16string(u"℃"));
  store->verticalUnit = Value(std::u16string(u"日\t\"x\""));
  store->presetWidth = Value(0.5);
  store->names[0] = Value(std::u16string(u"5月"));
  store->names[2] = Value(7.0);
  const std::vector<Value> raw0 = {Value(3.5), Value(std::u16string(u"12kg")), Value(-1.0)};
  const std::vector<double> numbers0 = {3.5, 12, -1};
  // Columns count from 1 in the store but the two vectors count from 0, so the text "12kg" lands
  // in column 2 beside its number 12.
  for (int c = 1; c <= 3; ++c) {
    store->raw[0][c] = raw0[c - 1];
    store->values[0][c] = numbers0[c - 1];
  }
  store->counts[0] = 3;
  store->raw[2][1] = Value(0.1);
  store->values[2][1] = 0.1;
  store->counts[2] = 1;
  store->counts[1] = 4;  // left by an earlier sheet
  store->values[1][1] = 99;
  return store;
}

TEST(InspectReportTest, JsonHoldsEveryFieldInItsTextForm) {
  const auto store = LoadedStore();
  const auto json = nlohmann::json::parse(JsonReport(*store));
  // Five single cells plus the names, present, counts and values arrays make nine keys, so a key
  // added or dropped fails here.
  EXPECT_EQ(json.size(), 9u);
  EXPECT_EQ(json["title"], "2024");
  EXPECT_EQ(json["horizontal_unit"], "℃");
  EXPECT_EQ(json["vertical_unit"], "日\t\"x\"");
  // LoadedStore leaves presetStart unset, and an empty cell must come out as an empty text, not as
  // a null or an absent key.
  EXPECT_EQ(json["preset_start"], "");
  EXPECT_EQ(json["preset_width"], "0.5");
  EXPECT_EQ(json["names"][0], "5月");
  EXPECT_EQ(json["names"][1], "");
  EXPECT_EQ(json["names"][2], "7");
  // Series 1 must read false although its count is still 4, so presence cannot be judged by the
  // counts.
  EXPECT_EQ(json["present"].get<std::vector<bool>>(),
            (std::vector<bool>{true, false, true, false, false, false, false, false, false, false,
                               false, false}));
  EXPECT_EQ(json["counts"].get<std::vector<int>>(),
            (std::vector<int>{3, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(json["values"][0].get<std::vector<double>>(), (std::vector<double>{3.5, 12, -1}));
  EXPECT_TRUE(json["values"][1].empty()) << "an absent series showed stale values";
  EXPECT_EQ(json["values"][2].get<std::vector<double>>(), std::vector<double>{0.1});
  for (int s = 3; s < 12; ++s) EXPECT_TRUE(json["values"][s].empty());
}

TEST(InspectReportTest, PlainReportShowsTextCellsWithTheirNumbers) {
  const auto store = LoadedStore();
  const std::string report = PlainReport(*store, PathFromUtf8("/x/データ.xlsx"), u"データ１");
  for (const char* expected : {
           "ブック workbook: /x/データ.xlsx\n",
           "題名 title (A1): 2024\n",
           "最初の値の指定 preset class start (A4): （なし none: 提案を使う suggested）\n",
           "階級の幅の指定 preset class width (A5): 0.5\n",
           "系列 series 1 (B): 5月 — 3 個 values\n  3.5 \"12kg\"(=12) -1\n",
           "系列 series 3 (D): 7 — 1 個 values\n  0.1\n",
           "系列の数 series present: 2\n",
       }) {
    EXPECT_NE(report.find(expected), std::string::npos) << "missing: " << expected << report;
  }
  // The trailing space matches a heading such as "series 3 (D)", so an absent series must have no
  // heading at all.
  EXPECT_EQ(report.find("series 2 "), std::string::npos);
}

// A lesson on a workbook written for the test, loaded and drawn as dosu-inspect does it.
struct DrawnLesson {
  std::string Report() const {
    // A failed load has no value to report on; returning its error puts the reason into the
    // failure output of the calling test.
    if (!load->ok()) return "not loaded: " + Utf16ToUtf8(load->error());
    return DrawCheckReport(*lesson, load->value(), *draw);
  }

  // Members are destroyed in reverse order, so the folder with the workbook goes last, after the
  // lesson that was loaded from it.
  test::TempDir dir;
  std::unique_ptr<Lesson> lesson;
  std::optional<LoadResult> load;
  std::optional<DrawResult> draw;
};

// Returns a pointer because TempDir can be neither copied nor moved, which makes DrawnLesson
// immovable too.
std::unique_ptr<DrawnLesson> DrawSheet(SheetData sheet) {
  auto drawn = std::make_unique<DrawnLesson>();
  const auto workbook = drawn->dir.path() / "book.xlsx";
  EXPECT_TRUE(WriteDataWorkbook(workbook, {sheet}).ok());
  drawn->lesson = std::make_unique<Lesson>(workbook);
  drawn->lesson->ChooseSheet(Utf8ToUtf16(sheet.sheetName));
  drawn->load = drawn->lesson->Load();
  EXPECT_TRUE(drawn->load->ok());
  // A load that succeeds with a notice also fails the test; the ok() guard keeps value() from
  // being asked of a failed load.
  EXPECT_FALSE(drawn->load->ok() && drawn->load->value().notice);
  drawn->draw = drawn->lesson->DrawProposals(FrequencyMode::Absolute);
  return drawn;
}

SheetData ReportedSheet() {
  SheetData sheet;
  sheet.sheetName = "s";
  sheet.title = "t";
  sheet.presetWidth = 0.5;
  sheet.series = {{"5月", {3.5, 12, -1}}, {"7", {0.1}}};
  return sheet;
}

TEST(InspectReportTest, DrawCheckShowsTheSummaryTheProposalsAndTheClasses) {
  const auto drawn = DrawSheet(ReportedSheet());
  const std::string report = drawn->Report();
  // The preset width 0.5 divides the span from -1 to 12 into 26 widths, and 12 itself opens one
  // more class, which gives 27.
  for (const char* expected : {
           "最小値 minimum: -1  最大値 maximum: 12  最大の個数 largest count: 3\n",
           "入力欄 boxes: 最初の値 class start「－１」  階級の幅 class width「０．５」\n",
           "グラフ chart: 27 階級 classes\n",
       }) {
    EXPECT_NE(report.find(expected), std::string::npos) << "missing: " << expected << report;
  }
}

TEST(InspectReportTest, DrawCheckSaysWhichBoxStopsTheChart) {
  // With a preset start above the smallest value the count stops at the first value.
  SheetData sheet = ReportedSheet();
  sheet.presetStart = 0;
  const std::string report = DrawSheet(sheet)->Report();
  EXPECT_NE(report.find("グラフ chart: 描けません cannot be drawn: 最初の値の欄に「エラー」\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("階級の幅の欄"), std::string::npos);
}

}  // namespace
}  // namespace dosu
