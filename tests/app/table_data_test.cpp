/*
 * Feeds tables given as text through SplitSeriesTable and on into a SeriesStore, first directly
 * with FillStoreFromTable and then through Lesson::LoadTable, where the screen, the proposals, the
 * analysis and the data check follow from the same data. A table that is refused must leave the
 * store or the lesson as it was, while one that is read only in part still loads and carries a
 * note. The last test leaves pasted text aside and asks a lesson for the sheet names of a workbook
 * on disk.
 */
#include "app/table_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "app/lesson.h"
#include "core/utf.h"
#include "tests/common/temp_folder.h"
#include "tests/common/test_workbook.h"

namespace dosu {
namespace {

std::u16string Rows(int from, int to) {
  std::u16string text = u"A\n";
  for (int v = from; v <= to; ++v) {
    const std::string digits = std::to_string(v);
    text += std::u16string(digits.begin(), digits.end()) + u"\n";
  }
  return text;
}

// One pasted text and what must be in the store after it is read. The entries of names and values
// share the series number as their index, so an absent series keeps an empty entry in both;
// without it the series after it would be compared with the wrong column.
struct ReadCase {
  const char* name;
  std::u16string text;
  char16_t separator;
  std::vector<std::u16string> names;        // series 0.. as read
  std::vector<std::vector<double>> values;  // each present series' values as read
  std::string note;                         // the unread note, UTF-8
};

TEST(FillStoreFromTable, ReadsPastedTablesByTheRuleOfASheet) {
  const ReadCase cases[] = {
      {"two series of different lengths",
       u"1組\t2組\r\n52\t60\r\n48\t\r\n",
       kTabSeparator,
       {u"1組", u"2組"},
       {{52, 48}, {60}},
       ""},
      {"a blank cell part-way down ends the series",
       u"A\n1\n2\n\n4\n",
       kTabSeparator,
       {u"A"},
       {{1, 2}},
       ""},
      {"texts read by their leading number, or 0",
       u"A\n12kg\n欠席\n７２\n 5\n",
       kTabSeparator,
       {u"A"},
       {{12, 0, 0, 5}},
       ""},
      {"an unnamed column between two named ones is absent",
       u"A\t\tC\n1\t9\t3\n",
       kTabSeparator,
       {u"A", u"", u"C"},
       {{1}, {}, {3}},
       ""},
      {"a name that is a number names a present series",
       u"2024\n7\n",
       kTabSeparator,
       {u"2024"},
       {{7}},
       ""},
      {"CSV with a byte-order mark and quoted names",
       u"\uFEFF\"A, 1\",B\n1.5,2\n",
       kCommaSeparator,
       {u"A, 1", u"B"},
       {{1.5}, {2}},
       ""},
      {"thirteen series: the thirteenth is not read",
       u"a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\n",
       kTabSeparator,
       {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k", u"l"},
       {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}},
       "「貼り付けたデータ」には13列あります。読み込んだのは左から12列（12系列）までです。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A store of its own for each case, so a series left from the case before cannot pass for one
    // that was read.
    SeriesStore store;
    const TextTable table = SplitSeriesTable(c.text, c.separator);
    auto read = FillStoreFromTable(table, {}, kPastedDataName, store);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(Utf16ToUtf8(read.value().unreadNote), c.note);
    for (std::size_t s = 0; s < c.names.size(); ++s) {
      SCOPED_TRACE("series " + std::to_string(s));
      EXPECT_EQ(Utf16ToUtf8(store.names[s].text()), Utf16ToUtf8(c.names[s]));
      // An absent series has no values to compare; its name has already been checked above.
      if (!store.isPresent(static_cast<int>(s))) continue;
      ASSERT_EQ(store.counts[s], static_cast<int>(c.values[s].size()));
      for (std::size_t i = 0; i < c.values[s].size(); ++i) {
        // The store counts values from 1, so the expected value i is at i + 1. For the series 52,
        // 48 the value 52 is at index 1 and 48 at index 2.
        EXPECT_EQ(store.values[s][i + 1], c.values[s][i]) << "value " << i + 1;
      }
    }
    // Series beyond the expected names must be absent, which catches a column read one place too
    // far.
    for (std::size_t s = c.names.size(); s < kSeriesCount; ++s) {
      EXPECT_FALSE(store.isPresent(static_cast<int>(s))) << "series " << s;
    }
  }
}

TEST(FillStoreFromTable, Reads500ValuesAndSaysWhatLayBelow) {
  for (const int last : {499, 500, 501, 620}) {
    SCOPED_TRACE("values 1.." + std::to_string(last));
    SeriesStore store;
    auto read =
        FillStoreFromTable(SplitSeriesTable(Rows(1, last), kTabSeparator), {}, u"点数.csv", store);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(store.counts[0], std::min(last, 500));
    // The values count up from 1, so the value at an index equals the index. With 620 lines the
    // last one kept is 500 at index 500, which shows that the first 500 were read and not some
    // others.
    EXPECT_EQ(store.values[0][std::min(last, 500)], std::min(last, 500));
    EXPECT_EQ(Utf16ToUtf8(read.value().unreadNote),
              last > 500
                  ? "「点数.csv」の502行目から下は読み込んでいません（1つの系列は500個の値まで）。"
                  : "");
  }
}

TEST(FillStoreFromTable, PutsTheExtrasWhereASheetHasThem) {
  SeriesStore store;
  // The order is title, horizontal unit, vertical unit, preset start, preset width, as the checks
  // below show. The two presets are given as texts.
  const TableExtras extras{u"数学の小テスト", u"点", u"人", u"0", u"10"};
  ASSERT_TRUE(
      FillStoreFromTable(SplitSeriesTable(u"A\n5\n", kTabSeparator), extras, kPastedDataName, store)
          .ok());
  EXPECT_EQ(store.title, Value(std::u16string(u"数学の小テスト")));
  EXPECT_EQ(store.horizontalUnit, Value(std::u16string(u"点")));
  EXPECT_EQ(store.verticalUnit, Value(std::u16string(u"人")));
  EXPECT_EQ(store.presetStart, Value(0.0)) << "a preset typed as a number is a number";
  EXPECT_EQ(store.presetWidth, Value(10.0));
}

TEST(FillStoreFromTable, RefusesATableWithoutNamesAndKeepsTheStore) {
  const struct {
    const char* name;
    std::u16string text;
  } cases[] = {
      {"nothing pasted", u""},
      {"an empty first row", u"\n1\n2\n"},
      {"only separators in the first row", u"\t\t\n1\t2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    // The store starts with a name, a count and a value, so a refusal that comes after the store
    // was cleared or partly written would show.
    store.names[0] = Value(std::u16string(u"前の系列"));
    store.counts[0] = 1;
    store.values[0][1] = 42;
    auto read =
        FillStoreFromTable(SplitSeriesTable(c.text, kTabSeparator), {}, kPastedDataName, store);
    ASSERT_FALSE(read.ok());
    // rfind with position 0 can match only at the very start, so this checks how the message
    // begins and leaves the rest of its wording free.
    EXPECT_EQ(
        Utf16ToUtf8(read.error()).rfind("「貼り付けたデータ」には系列の名前がありません。", 0), 0u)
        << Utf16ToUtf8(read.error());
    EXPECT_EQ(store.names[0], Value(std::u16string(u"前の系列")));
    EXPECT_EQ(store.values[0][1], 42);
  }
}

TEST(LessonTable, APastedTableIsLoadedAndDrawnWithTheClassesItProposes) {
  // The table comes from memory, so the lesson loads and draws it although no workbook lies at its
  // path.
  Lesson lesson("/nonexistent/データ.xlsx");
  const TextTable table = SplitSeriesTable(u"1組\t2組\n100\t60\n90\t75\n45\t\n", kTabSeparator);
  const LoadResult loaded =
      lesson.LoadTable(table, {u"小テスト", u"点", u"人", u"", u""}, kPastedDataName);
  ASSERT_TRUE(loaded.ok());
  EXPECT_FALSE(loaded.value().notice) << "nothing left unread";
  EXPECT_EQ(lesson.tableSource(), kPastedDataName);
  EXPECT_TRUE(lesson.screen().isTitleWhite);
  EXPECT_EQ(lesson.screen().title, u"小テスト");
  EXPECT_TRUE(lesson.screen().isDrawEnabled);
  EXPECT_EQ(loaded.value().boxTexts.start, lesson.proposals().start);
  EXPECT_EQ(loaded.value().boxTexts.width, lesson.proposals().width);
  // The extremes run over both series: 45 is the last value of the first one, and the second one's
  // 60 and 75 lie between.
  EXPECT_EQ(lesson.analysis().minimum, 45);
  EXPECT_EQ(lesson.analysis().maximum, 100);

  EXPECT_TRUE(lesson.DrawProposals(FrequencyMode::Absolute, u"0", u"10").ok());
  EXPECT_TRUE(lesson.chart().canvas.isVisible);
  // With start 0 and width 10, class k holds the values from 10k up to but not including 10k + 10.
  // So 100 falls outside class 9 and into class 10, and closedClass is -1 because no class takes
  // in its upper boundary.
  EXPECT_EQ(lesson.drawnTable().counted.table[0][10], 1) << "100 starts a class of its own";
  EXPECT_EQ(lesson.drawnTable().counted.closedClass, -1);

  // The second draw uses the same start and width, so the change in the counts comes from the
  // boundary rule alone. Class 9 now takes in its upper boundary and holds 90 and 100, and class
  // 10 is left empty.
  lesson.SetTopBoundary(TopBoundary::ClosesClassBelow);
  EXPECT_TRUE(lesson.DrawProposals(FrequencyMode::Absolute, u"0", u"10").ok());
  EXPECT_EQ(lesson.drawnTable().counted.table[0][9], 2) << "90 and 100";
  EXPECT_EQ(lesson.drawnTable().counted.table[0][10], 0);
  EXPECT_EQ(lesson.drawnTable().counted.closedClass, 9);
}

// A pasted table meets the same surprises as a sheet: a text read as 0 and values under a gap.
TEST(LessonTable, APastedTableIsCheckedAsASheetIs) {
  Lesson lesson("/nonexistent/データ.xlsx");
  const TextTable table = SplitSeriesTable(u"1組\t2組\n62\t55\n欠席\t\n75\t90\n", kTabSeparator);
  const LoadResult loaded = lesson.LoadTable(table, {}, kPastedDataName);
  ASSERT_TRUE(loaded.ok());
  // The notice of the load and the notice of the data check are two things. This table was read
  // within the limits, so the load has nothing to tell, while the check below still has two cells
  // to note.
  ASSERT_FALSE(loaded.value().notice);
  const DataCheck& check = lesson.dataCheck();
  EXPECT_EQ(check.sheet, kPastedDataName);
  EXPECT_FALSE(check.isSheetEmpty);
  // Cells are named as on a sheet whose first series is in column B and whose names are in row 1,
  // so the third line of the pasted text is row 3.
  EXPECT_EQ(check.notedCells, 2) << "B3 read as 0, C4 below the gap";
  EXPECT_NE(Utf16ToUtf8(check.notice).find("B3"), std::string::npos) << Utf16ToUtf8(check.notice);
}

// Columns past the twelfth are left unread, yet the load goes well: the window shows the data and
// tells the user what was left out.
TEST(LessonTable, WhatATableLeftUnreadIsTheNoticeOfALoadThatWentWell) {
  Lesson lesson("/nonexistent/データ.xlsx");
  const TextTable table = SplitSeriesTable(
      u"a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\n",
      kTabSeparator);
  const LoadResult loaded = lesson.LoadTable(table, {}, kPastedDataName);
  ASSERT_TRUE(loaded.ok());
  // The notice is optional and is dereferenced next, so the test must stop here when there is
  // none.
  ASSERT_TRUE(loaded.value().notice);
  EXPECT_EQ(Utf16ToUtf8(*loaded.value().notice),
            "「貼り付けたデータ」には13列あります。読み込んだのは左から12列（12系列）までです。");
  EXPECT_EQ(loaded.value().boxTexts.start, lesson.proposals().start);
  EXPECT_TRUE(lesson.screen().isDrawEnabled);
  // The thirteenth column holds 13, so a maximum of 12 shows that the unread column did not slip
  // into the analysis.
  EXPECT_EQ(lesson.analysis().maximum, 12);
}

TEST(LessonTable, ATableWithoutSeriesChangesNothing) {
  Lesson lesson("/nonexistent/データ.xlsx");
  const LoadResult loaded =
      lesson.LoadTable(SplitSeriesTable(u"A\n5\n", kTabSeparator), {}, kPastedDataName);
  ASSERT_TRUE(loaded.ok());
  ASSERT_FALSE(loaded.value().notice);
  // A copy and not a reference: a reference would follow the lesson's screen and compare equal to
  // itself after the refused load.
  const LessonScreen before = lesson.screen();
  const LoadResult refused = lesson.LoadTable(SplitSeriesTable(u"", kTabSeparator), {}, u"空.csv");
  ASSERT_FALSE(refused.ok()) << "no texts for the boxes";
  EXPECT_NE(Utf16ToUtf8(refused.error()).find("「空.csv」"), std::string::npos);
  EXPECT_EQ(lesson.screen(), before);
  EXPECT_EQ(lesson.tableSource(), kPastedDataName);
  EXPECT_EQ(lesson.store().values[0][1], 5);
}

}  // namespace
}  // namespace dosu

namespace dosu {
namespace {

TEST(LessonSheetNames, ListsEverySheetInTheWorkbooksOrderOrSaysWhyNot) {
  const std::filesystem::path dir = test::MakeFreshFolder("dosu-sheet-names-");
  const std::filesystem::path workbook = dir / std::filesystem::path(u8"データ.xlsx");
  test::TestSheet first, second, third;
  first.name = "記録";
  second.name = "サンプル";
  third.name = "3年1組";
  for (test::TestSheet* sheet : {&first, &second, &third}) sheet->series = {{"A", {1}}};
  test::WriteTestWorkbook(workbook, {first, second, third});

  const Lesson lesson(workbook);
  auto names = lesson.SheetNames();
  ASSERT_TRUE(names.ok());
  // Sorting by character code would give exactly the reverse of this order, so a sorted list
  // cannot pass.
  EXPECT_EQ(names.value(), (std::vector<std::u16string>{u"記録", u"サンプル", u"3年1組"}));

  // The same lesson is asked again with its file gone. It must report the failure and not repeat
  // the names it gave before, so the names have to come from the file at each call.
  std::filesystem::remove(workbook);
  auto missing = lesson.SheetNames();
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(Utf16ToUtf8(missing.error()).find("データ.xlsx"), std::string::npos)
      << Utf16ToUtf8(missing.error());

  {
    // The inner block closes the stream, which writes the text out before SheetNames opens the
    // file.
    std::ofstream text(workbook);
    text << "not a workbook";
  }
  auto notWorkbook = lesson.SheetNames();
  EXPECT_FALSE(notWorkbook.ok());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dosu
