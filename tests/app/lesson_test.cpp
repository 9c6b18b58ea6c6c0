/*
 * Drives a Lesson through loads, choices, draws and steps, and checks what each leaves on the
 * screen, in the chart and in the drawn table. A load fills the store and proposes class texts, a
 * draw turns the texts into counts and a chart, and a sheet or mode choice takes the drawn table
 * away again. The command test runs lists of steps whose differing results are brought into one
 * form, Seen; the other tests call the lesson directly. Most numbers follow from the two sheets
 * the fixture writes.
 */
#include "app/lesson.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "chart/geometry.h"
#include "chart/pools.h"
#include "core/frequency_table.h"
#include "core/utf.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// A workbook of two sheets in a folder of the test's own.
class LessonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeFreshFolder("dosu-lesson-test-");
    test::TestSheet sample;
    sample.name = "サンプル";
    sample.title = "身長の記録";
    // With a start of 140 and a width of 10, 1組 puts one value in each of the classes 0 to 3 (149,
    // 152, 160.5, 171), and 2組 puts 150 and 158 in class 1 and 163 in class 2. The smallest value
    // is 149, so a start of 150 fails.
    sample.series = {{"1組", {152, 160.5, 149, 171}}, {"2組", {158, 163, 150}}};
    test::TestSheet other;
    other.name = "データ１";
    other.title = "体重";
    // This sheet brings its own start and width, which the load proposes in place of computed
    // ones. A start of 30 lies below its smallest value, 31.
    other.presetStart = 30;
    other.presetWidth = 5;
    other.series = {{"A", {31, 42, 38}}};
    test::WriteTestWorkbook(Workbook(), {sample, other});
  }
  void TearDown() override {
    std::error_code ec;
    // Removal reports through the error code and does not throw, so a leftover folder does not
    // fail a test.
    fs::remove_all(dir_, ec);
  }
  fs::path Workbook() const { return dir_ / fs::path(u8"データ.xlsx"); }

  fs::path dir_;
};

// Element 0 of each pool is the design element, visible from the start.
bool AnyVisible(const LinePool& pool) {
  for (int i = 1; i < pool.size(); ++i) {
    if (pool.at(i).isVisible) return true;
  }
  return false;
}

// The four pictures of the window, as the controls show them.
enum class Picture { Start, Loaded, ChartShown, InputError };

// What a step's result asks of the window: whether it went well, the texts for the class boxes
// and the message to show.
struct Seen {
  // The defaults describe a step that went well and asks nothing of the window, as a good draw or
  // a plain choice does.
  bool ok = true;
  ClassBoxWrites boxTexts;
  std::u16string message;
};

Seen SeenOf(const LoadResult& loaded) {
  // A failed load carries only a message and no texts for the boxes.
  if (!loaded.ok()) return {false, {}, loaded.error()};
  const LoadedData& data = loaded.value();
  // A load without a notice gives an empty message, so the caller can compare texts without asking
  // whether there was one.
  return {true, {data.boxTexts.start, data.boxTexts.width}, data.notice.value_or(u"")};
}

Seen SeenOf(const DrawResult& drawn) {
  // A draw stopped at a box reports through the box texts; its message stays apart, so a test can
  // require it to be empty.
  if (!drawn.ok()) return {false, drawn.error().boxTexts, drawn.error().message};
  return {};
}

// The label goes into the trace of a failing check, and the function runs one command on the
// lesson it is given.
struct Step {
  const char* what;
  std::function<Seen(Lesson&)> run;
};

const Step kLoad{"load", [](Lesson& l) { return SeenOf(l.Load()); }};
// Full-width digits on purpose: the draw must read them as 140 and 10, as the ASCII texts of the
// other steps are read.
const Step kDraw{
    "draw", [](Lesson& l) { return SeenOf(l.Draw(u"１４０", u"１０", FrequencyMode::Absolute)); }};
const Step kDrawRelative{"draw relative", [](Lesson& l) {
                           return SeenOf(l.Draw(u"140", u"10", FrequencyMode::Relative));
                         }};
const Step kDrawWidthZero{"draw width 0", [](Lesson& l) {
                            return SeenOf(l.Draw(u"140", u"0", FrequencyMode::Absolute));
                          }};
// 150 lies above the value 149 of 1組, which would then fall below the first class.
const Step kDrawStartAbove{"draw start above", [](Lesson& l) {
                             return SeenOf(l.Draw(u"150", u"10", FrequencyMode::Absolute));
                           }};
// 1E+400 is beyond the range of a double, whose largest value is about 1.8E+308. It must end like
// a start above the values, with the error word in the start box.
const Step kDrawStartInfinite{"draw start 1E+400", [](Lesson& l) {
                                return SeenOf(l.Draw(u"1E+400", u"10", FrequencyMode::Absolute));
                              }};
// A choice returns no result, so the step reports a default Seen.
const Step kSheet1{"choose データ１", [](Lesson& l) {
                     l.ChooseSheet(1);
                     return Seen{};
                   }};
const Step kModeRelative{"choose 相対度数", [](Lesson& l) {
                           l.ChooseMode(FrequencyMode::Relative);
                           return Seen{};
                         }};

// A list of commands and the state expected after the last one. The canvas and the polygon
// segments have separate flags because they change separately: a sheet choice hides the canvas but
// leaves the segments visible, and a start above a value does the opposite.
struct Transition {
  const char* name;
  std::vector<Step> steps;
  Picture picture;
  bool isChartShown;
  bool arePolygonsShown;
  std::u16string startText, widthText;  // what the last step writes into the boxes ("" for nothing)
};

TEST_F(LessonTest, EveryCommandLeavesItsPicture) {
  // A width of 0 and a start of 150 both end in an input error, yet only the start hides the
  // polygons. Loading again writes the proposals into the boxes but keeps the earlier chart, while
  // a mode choice hides the canvas.
  const Transition cases[] = {
      {"start-up", {}, Picture::Start, false, false, u"", u""},
      {"load proposes the classes",
       {kLoad},
       Picture::Loaded,
       false,
       false,
       u"\u3000１４０",
       u"\u3000３"},
      {"draw shows the chart", {kLoad, kDraw}, Picture::ChartShown, true, true, u"", u""},
      {"draw in relative mode", {kLoad, kDrawRelative}, Picture::ChartShown, true, true, u"", u""},
      {"load again keeps the earlier chart",
       {kLoad, kDraw, kLoad},
       Picture::Loaded,
       true,
       true,
       u"\u3000１４０",
       u"\u3000３"},
      {"width 0 leaves the chart untouched",
       {kLoad, kDraw, kDrawWidthZero},
       Picture::InputError,
       true,
       true,
       u"",
       u"ERROR"},
      {"a start above a value hides the polygons",
       {kLoad, kDraw, kDrawStartAbove},
       Picture::InputError,
       true,
       false,
       u"エラー",
       u""},
      {"a start of 1E+400 hides the polygons too",
       {kLoad, kDraw, kDrawStartInfinite},
       Picture::InputError,
       true,
       false,
       u"エラー",
       u""},
      {"a sheet choice returns to the start",
       {kLoad, kDraw, kSheet1},
       Picture::Start,
       false,
       true,
       u"",
       u""},
      {"a mode choice hides the chart",
       {kLoad, kDraw, kModeRelative},
       Picture::Loaded,
       false,
       true,
       u"",
       u""},
      {"draw after a mode choice",
       {kLoad, kDraw, kModeRelative, kDrawRelative},
       Picture::ChartShown,
       true,
       true,
       u"",
       u""},
      {"a sheet's presets fill the boxes",
       {kSheet1, kLoad},
       Picture::Loaded,
       false,
       false,
       u"３０",
       u"５"},
      {"draw before any load does nothing", {kDraw}, Picture::Start, false, false, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new lesson, so no state carries over from the case before.
    Lesson lesson(Workbook());
    // The start-up case has no steps, so these defaults are what it is checked against.
    Seen last;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.what);
      // Each step overwrites the result, so the success and box texts checked below are the last
      // step's. The message is checked after every step, since even an input error is told in the
      // boxes alone.
      last = step.run(lesson);
      EXPECT_EQ(Utf16ToUtf8(last.message), "");
    }
    EXPECT_EQ(last.ok, c.picture != Picture::InputError) << "only a draw stopped at a box fails";
    const LessonScreen& screen = lesson.screen();
    // Five of the screen's properties differ only between the start picture and the rest; the
    // chart's visibility comes from the case's own two flags.
    const bool isStart = c.picture == Picture::Start;
    EXPECT_EQ(screen.isTitleWhite, !isStart);
    EXPECT_EQ(screen.isSummaryShown, !isStart);
    EXPECT_EQ(screen.areClassBoxesShown, !isStart);
    EXPECT_EQ(screen.isDrawEnabled, !isStart);
    EXPECT_EQ(screen.title.empty(), isStart);
    EXPECT_EQ(lesson.chart().canvas.isVisible, c.isChartShown);
    EXPECT_EQ(AnyVisible(lesson.chart().polygonSegments), c.arePolygonsShown);
    EXPECT_EQ(Utf16ToUtf8(last.boxTexts.start.value_or(u"")), Utf16ToUtf8(c.startText));
    EXPECT_EQ(Utf16ToUtf8(last.boxTexts.width.value_or(u"")), Utf16ToUtf8(c.widthText));
  }
}

TEST_F(LessonTest, LoadFillsTheScreenFromTheSheet) {
  Lesson lesson(Workbook());
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(Utf16ToUtf8(lesson.screen().title), "身長の記録");
  EXPECT_EQ(Utf16ToUtf8(lesson.screen().summaryLines[2]), "最大の度数\u3000\u3000４");
  // The load already fills the analysis, so these values are there without a draw.
  EXPECT_EQ(lesson.analysis().minimum, 149);
  EXPECT_EQ(lesson.analysis().classWidth, 3) << "the candidates exist before any proposal";
}

TEST_F(LessonTest, DrawCountsAndLaysOutForTheCanvasWidth) {
  Lesson lesson(Workbook());
  ASSERT_TRUE(lesson.Load().ok());
  // The last argument is the canvas width in twips, which the position of the unit label below
  // depends on.
  ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Absolute, 12000).ok());
  EXPECT_EQ(lesson.analysis().table[1][1], 2) << "150 and 158 of 2組";
  // 171 is the largest value: (171 - 140) / 10 is 3.1, so its class index is 3, and counting from
  // 0 gives four classes.
  EXPECT_EQ(lesson.analysis().classCount, 4) << "largest class index 3";
  const auto& texts = lesson.chart().canvas.texts();
  ASSERT_FALSE(texts.empty());
  // The unit label stands at the right edge of the canvas it was laid out for.
  const auto unit = std::find_if(texts.begin(), texts.end(),
                                 [](const PrintedText& t) { return t.text == u"(cm)"; });
  ASSERT_NE(unit, texts.end());
  EXPECT_FLOAT_EQ(unit->xTwips, 12000 - kUnitMarginTwips - 140 * 4);
}

TEST_F(LessonTest, TheDrawnTableBelongsToTheChartOnScreen) {
  Lesson lesson(Workbook());
  EXPECT_EQ(lesson.drawnTable().state, TableState::NotDrawn);
  ASSERT_TRUE(lesson.Load().ok());
  ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Relative).ok());
  ASSERT_EQ(lesson.drawnTable().state, TableState::Drawn);
  // Of the four values of 1組 only 149 is in the first class. The drawn table keeps that count of
  // 1, while the analysis holds 1 of 4 as 25 percent.
  EXPECT_EQ(lesson.drawnTable().counted.table[0][0], 1) << "counts, not percentages";
  EXPECT_EQ(lesson.analysis().table[0][0], 25) << "the chart draws the percentages";
  EXPECT_EQ(lesson.drawnTable().mode, FrequencyMode::Relative);
  EXPECT_EQ(lesson.drawnTable().counted.classCount, 4);

  // The sheet choice has to stay last. The lesson is shared by the cases and keeps its sheet, and
  // on データ１, with values from 31 to 42, the draw from 140 that opens each case would fail.
  const struct {
    const char* name;
    Step step;
    TableState state;
    std::u16string startError, widthError;
  } cases[] = {
      {"a width of 0", kDrawWidthZero, TableState::InputError, u"", u"ERROR"},
      {"a start above a value", kDrawStartAbove, TableState::InputError, u"エラー", u""},
      {"a new load", kLoad, TableState::NotDrawn, u"", u""},
      {"a mode choice", kModeRelative, TableState::NotDrawn, u"", u""},
      {"a sheet choice", kSheet1, TableState::NotDrawn, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading and drawing again brings the lesson back to a drawn table, whatever the case before
    // left behind.
    ASSERT_TRUE(lesson.Load().ok());
    ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Absolute).ok());
    ASSERT_EQ(lesson.drawnTable().state, TableState::Drawn);
    EXPECT_EQ(c.step.run(lesson).ok, c.state != TableState::InputError);
    EXPECT_EQ(lesson.drawnTable().state, c.state);
    EXPECT_EQ(lesson.drawnTable().startError, c.startError);
    EXPECT_EQ(lesson.drawnTable().widthError, c.widthError);
  }
}

TEST_F(LessonTest, ARedrawStartsFromAnEmptyTable) {
  Lesson lesson(Workbook());
  ASSERT_TRUE(lesson.Load().ok());
  ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Absolute).ok());
  // A copy, not a reference, as the next draw changes the lesson's own analysis.
  const Analysis first = lesson.analysis();
  ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Absolute).ok());
  // If a draw added to the earlier counts, the 2 for 150 and 158 would become 4 here.
  EXPECT_EQ(lesson.analysis().table, first.table);
}

TEST_F(LessonTest, TheChartIsMadeOnceAndWatched) {
  Lesson lesson(Workbook());
  EXPECT_EQ(lesson.chart().polygonSegments.size(), kSegmentPoolSize)
      << "the pools exist from the start";
  int changes = 0;
  // Set before the load, so the count also shows that loading does not touch the chart.
  lesson.chartForView().SetChangeListener([&changes] { ++changes; });
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(changes, 0) << "a load leaves the chart alone";
  ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Absolute).ok());
  // How many times a draw notifies is left open; only that it does so matters.
  EXPECT_GT(changes, 0);
  const int afterDraw = changes;
  // The mode choice hides the canvas, and the listener has to hear of that as well as of draws.
  lesson.ChooseMode(FrequencyMode::Relative);
  EXPECT_GT(changes, afterDraw);
}

TEST_F(LessonTest, FailuresLeaveEverythingAsItWas) {
  Lesson lesson(Workbook());
  ASSERT_TRUE(lesson.Load().ok());
  ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Absolute).ok());
  lesson.ChooseSheet(u"データ９");
  // Taken after the sheet choice, because the choice itself returns the screen to the start
  // picture. An unknown name is accepted there and fails only in Load().
  const LessonScreen before = lesson.screen();
  const LoadResult missing = lesson.Load();
  ASSERT_FALSE(missing.ok()) << "a failed load has no texts for the boxes";
  EXPECT_NE(Utf16ToUtf8(missing.error()).find("データ９"), std::string::npos);
  EXPECT_EQ(lesson.screen(), before);
  EXPECT_EQ(lesson.store().counts[0], 4) << "the store keeps the last sheet read";
}

TEST_F(LessonTest, AWorkbookFoundNowhereNamesEveryPlaceLookedIn) {
  // Two lessons share this absent path. Without a second argument the message names the path; with
  // one, that text is the whole message, for the load and for the hint alike.
  const fs::path absent = dir_ / "nowhere" / fs::path(u8"データ.xlsx");
  Lesson plain(absent);
  const LoadResult plainLoad = plain.Load();
  ASSERT_FALSE(plainLoad.ok());
  EXPECT_NE(Utf16ToUtf8(plainLoad.error()).find("nowhere"), std::string::npos);
  Lesson searched(absent, u"beside and in share");
  const LoadResult searchedLoad = searched.Load();
  ASSERT_FALSE(searchedLoad.ok());
  EXPECT_EQ(Utf16ToUtf8(searchedLoad.error()), "beside and in share");
  const HintResult hint = searched.CheckHint();
  ASSERT_FALSE(hint.ok()) << "no workbook to show";
  EXPECT_EQ(Utf16ToUtf8(hint.error()), "beside and in share");
}

TEST_F(LessonTest, TheHintShowsTheWorkbookOnlyWhenItHoldsTheSampleSheet) {
  // CheckHint() needs no load before it, as it looks into the workbook itself.
  const HintResult hint = Lesson(Workbook()).CheckHint();
  ASSERT_TRUE(hint.ok()) << Utf16ToUtf8(hint.error());
  EXPECT_EQ(hint.value(), Workbook());

  // A readable workbook is still refused when サンプル is not among its sheets, and the message names
  // that sheet.
  test::TestSheet only;
  only.name = "データ１";
  only.series = {{"A", {1}}};
  const fs::path noSample = dir_ / "no-sample.xlsx";
  test::WriteTestWorkbook(noSample, {only});
  const HintResult refused = Lesson(noSample).CheckHint();
  ASSERT_FALSE(refused.ok()) << "no workbook to show";
  EXPECT_NE(Utf16ToUtf8(refused.error()).find("サンプル"), std::string::npos);
}

// A front end without boxes draws with what the load proposed, or with the text given in place
// of a proposal, and sees the error words a draw with those texts writes.
TEST_F(LessonTest, DrawsWithTheProposalsOrTheTextsGivenInTheirPlace) {
  Lesson lesson(Workbook());
  // Drawing before a load reports success and draws nothing, so the result alone doesn't show that
  // a chart exists; the table state does.
  EXPECT_TRUE(lesson.DrawProposals(FrequencyMode::Absolute).ok());
  EXPECT_EQ(lesson.drawnTable().state, TableState::NotDrawn) << "no draw before a load";
  lesson.ChooseSheet(1);
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_EQ(Utf16ToUtf8(lesson.proposals().start), "３０") << "the sheet's preset";
  EXPECT_EQ(Utf16ToUtf8(lesson.proposals().width), "５");

  EXPECT_TRUE(lesson.DrawProposals(FrequencyMode::Relative).ok()) << "no error words";
  EXPECT_EQ(lesson.drawnTable().state, TableState::Drawn);
  EXPECT_EQ(lesson.drawnTable().counted.classStart, 30);
  EXPECT_EQ(lesson.drawnTable().counted.classWidth, 5);
  EXPECT_EQ(lesson.mode(), FrequencyMode::Relative);

  // std::nullopt keeps the proposed start of 30, and the text 10 replaces the proposed width of 5
  // for this draw.
  ASSERT_TRUE(lesson.DrawProposals(FrequencyMode::Absolute, std::nullopt, u"10").ok());
  EXPECT_EQ(lesson.drawnTable().counted.classStart, 30) << "the proposed start";
  EXPECT_EQ(lesson.drawnTable().counted.classWidth, 10) << "the width given";

  // 35 is above 31, the smallest value of データ１. Only the start is at fault, so the width gets no
  // text.
  const DrawResult above = lesson.DrawProposals(FrequencyMode::Absolute, u"35");
  ASSERT_FALSE(above.ok());
  EXPECT_EQ(above.error().boxTexts.start, std::u16string(u"エラー"));
  EXPECT_FALSE(above.error().boxTexts.width);
  EXPECT_EQ(lesson.drawnTable().state, TableState::InputError);
}

// The lesson decides how a class box steps and whether the chart follows: no draw while no chart
// is on screen, a redraw at once while one is, and a box that shows a draw's error word steps
// from the number that draw read.
TEST_F(LessonTest, StepsAClassBoxAndRedrawsAChartOnScreen) {
  Lesson lesson(Workbook());
  ASSERT_TRUE(lesson.Load().ok());
  // The lesson holds no box texts, so the caller passes both along with the mode. The result has a
  // new text only for the box that was stepped.
  const StepResult beforeDraw = lesson.StepClassBox(ClassBox::Width, StepDirection::Up, u"140",
                                                    u"10", FrequencyMode::Absolute);
  ASSERT_TRUE(beforeDraw.ok());
  ASSERT_TRUE(beforeDraw.value().width);
  EXPECT_EQ(Utf16ToUtf8(*beforeDraw.value().width),
            Utf16ToUtf8(*StepClassWidth(u"10", StepDirection::Up)));
  EXPECT_FALSE(beforeDraw.value().start);
  EXPECT_EQ(lesson.drawnTable().state, TableState::NotDrawn) << "no chart on screen, no draw";

  ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Absolute).ok());
  // A width of 10 steps up to 20. The mode passed here differs from the last draw's, which shows
  // that the redraw uses the one given.
  const StepResult wider = lesson.StepClassBox(ClassBox::Width, StepDirection::Up, u"140", u"10",
                                               FrequencyMode::Relative);
  ASSERT_TRUE(wider.ok());
  EXPECT_EQ(lesson.drawnTable().state, TableState::Drawn);
  EXPECT_EQ(lesson.drawnTable().counted.classWidth, 20) << "drawn again with the stepped width";
  EXPECT_EQ(lesson.mode(), FrequencyMode::Relative);
  EXPECT_TRUE(wider.value().width);

  // 150 is above 149: the draw writes エラー into the start box and keeps the chart's canvas.
  const DrawResult aboveStart = lesson.Draw(u"150", u"10", FrequencyMode::Absolute);
  ASSERT_FALSE(aboveStart.ok());
  ASSERT_EQ(aboveStart.error().boxTexts.start, std::u16string(kInputErrorWord));
  // The box now holds the error word and no number, so the step starts from the 150 of the failed
  // draw. One width of 10 down gives 140, below 149, and the draw succeeds again.
  const StepResult back = lesson.StepClassBox(ClassBox::Start, StepDirection::Down, kInputErrorWord,
                                              u"10", FrequencyMode::Absolute);
  ASSERT_TRUE(back.ok());
  ASSERT_TRUE(back.value().start);
  EXPECT_EQ(Utf16ToUtf8(*back.value().start),
            Utf16ToUtf8(*StepClassStart(u"150", u"10", StepDirection::Down)));
  EXPECT_EQ(lesson.drawnTable().state, TableState::Drawn) << "stepped back from 150 to 140";
  EXPECT_EQ(lesson.drawnTable().counted.classStart, 140);

  // Stepping up again goes above 149 once more: the draw's error word is the box's new text.
  const StepResult again = lesson.StepClassBox(ClassBox::Start, StepDirection::Up,
                                               *back.value().start, u"10", FrequencyMode::Absolute);
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().boxTexts.start, std::u16string(kInputErrorWord));
  EXPECT_EQ(lesson.drawnTable().state, TableState::InputError);

  // The text is no number, so there is nothing to step. That counts as success with no texts to
  // write, not as an error.
  const StepResult stuck = lesson.StepClassBox(ClassBox::Width, StepDirection::Up, u"140", u"ー",
                                               FrequencyMode::Absolute);
  ASSERT_TRUE(stuck.ok());
  EXPECT_FALSE(stuck.value().any()) << "no number to step from";
}

// The table reports belong to the chart on screen: none before a draw or after a failed one,
// and those of the draw's counts in any mode.
TEST_F(LessonTest, TableReportsAreThoseOfTheChartOnScreen) {
  Lesson lesson(Workbook());
  ASSERT_TRUE(lesson.Load().ok());
  EXPECT_TRUE(lesson.TableReports().empty()) << "not drawn";
  ASSERT_TRUE(lesson.Draw(u"140", u"10", FrequencyMode::Relative).ok());
  // The argument sets the decimals of the relative frequencies in the reports.
  const std::vector<SeriesReport> reports = lesson.TableReports(3);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].table.seriesName, u"1組");
  EXPECT_EQ(reports[0].table.valueCount, 4);
  EXPECT_EQ(reports[0].table.relativeDecimals, 3);
  EXPECT_EQ(reports[1].table.valueCount, 3);
  // The counts of a series add up to its number of values, 4 for 1組; percentages would add up to
  // 100.
  int counted = 0;
  for (const ClassRow& row : reports[0].table.rows) counted += row.count;
  EXPECT_EQ(counted, 4) << "counts, not the percentages of the relative chart";
  // The start of 150 fails on 149 of 1組, and the reports of the earlier good draw must go with it.
  ASSERT_FALSE(lesson.Draw(u"150", u"10", FrequencyMode::Absolute).ok());
  EXPECT_TRUE(lesson.TableReports().empty()) << "a failed draw";
}

}  // namespace
}  // namespace dosu
