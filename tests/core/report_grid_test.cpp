/*
 * Builds report grids from small in-memory draws and checks the parts a reader sees: the table of
 * representative values, the notes, the headers and the text form. Each test hands its series to
 * GridOf, which runs the same chain every time, from store through class counts and series reports
 * to the grid. The expected Japanese wording is spelled out here, so a change of wording or of
 * note order makes these tests fail. No state is shared between the tests.
 */
#include "core/report_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/class_table_text.h"
#include "core/utf.h"
#include "tests/core/report_fixture.h"

namespace dosu {
namespace {

constexpr char kRounding[] =
    "相対度数は小数第3位を四捨五入して小数第2位まで表し、累積相対度数は累積度数から求めています。";
constexpr char kValueRounding[] = "代表値は小数第2位を四捨五入して小数第1位まで表しています。";
constexpr char kNoData[] = "データがないため、相対度数と累積相対度数は求められません。";
constexpr char kQuartiles[] =
    "四分位数は、データを小さい順に並べて前半と後半に分け（個数が奇数のときは中央の値を除く）、"
    "それぞれの中央値としています。";

std::vector<std::string> Notes(const ReportGrid& grid) {
  std::vector<std::string> notes;
  for (const std::u16string& note : grid.notes) notes.push_back(Utf16ToUtf8(note));
  return notes;
}

struct Series {
  std::u16string name;
  std::initializer_list<double> values;
};

// Series go into slots 0, 1, 2 in the order given, so a test's column order is its argument order.
// The classes start at 0 with width 1 for every grid; the tests check notes, headers and values,
// which is why the same classes serve them all.
ReportGrid GridOf(std::initializer_list<Series> series) {
  SeriesStore store;
  int s = 0;
  for (const Series& one : series) PutSeries(store, s++, one.name, one.values);
  const Counted counted = CountedDraw(std::move(store), 0, 1);
  return BuildReportGrid(BuildSeriesReports(counted.store, counted.a));
}

// The window shows the rounded values and keeps the full ones for its tooltips.
TEST(ReportGrid, HoldsEachRepresentativeValueRoundedAndInFull) {
  const ReportGrid grid = GridOf({{u"A組", {1, 2, 2}}, {u"B組", {5, 6}}});
  ASSERT_EQ(grid.fullValueRows.size(), grid.valueRows.size());
  // The assertion ends the test before rows[4] could be read out of bounds. Cell 0 of a row is its
  // label, then comes one cell per series: the mean of 1, 2, 2 is 5/3, shown as 1.7 and kept to 15
  // digits.
  ASSERT_GE(grid.valueRows.size(), 5u);
  const auto row = [](const std::vector<std::u16string>& cells) {
    std::vector<std::string> out;
    for (const std::u16string& cell : cells) out.push_back(Utf16ToUtf8(cell));
    return out;
  };
  EXPECT_EQ(row(grid.valueRows[4]), (std::vector<std::string>{"平均値", "1.7", "5.5"}));
  EXPECT_EQ(row(grid.fullValueRows[4]),
            (std::vector<std::string>{"平均値", "1.66666666666667", "5.5"}));
  EXPECT_EQ(row(grid.fullValueRows[0]), row(grid.valueRows[0])) << "the count is never rounded";
}

// One rule for the notes, whichever series come first: a note that belongs to one series among
// several says which.
TEST(ReportGrid, NotesFollowOneRule) {
  // The order expected throughout: the rounding of frequencies if some series has values, a
  // no-data note per empty series, the quartile rule, the notes of single series, and last the
  // rounding of values, only where a shown value was really cut. So {1, 2, 2} with mean 1.666…
  // gets that last note and {1, 2} with mean 1.5 does not.
  const struct {
    const char* name;
    std::initializer_list<Series> series;
    std::vector<std::string> notes;
  } cases[] = {
      {"one series with values", {{u"A組", {1, 2, 2}}}, {kRounding, kQuartiles, kValueRounding}},
      {"one series whose values need no rounding", {{u"A組", {1, 2}}}, {kRounding, kQuartiles}},
      {"one series of one value",
       {{u"A組", {1}}},
       {kRounding, kQuartiles, "データが1個のため、四分位数は求められません。"}},
      {"one empty series", {{u"A組", {}}}, {kNoData, kQuartiles, "データがありません。"}},
      {"the first of two empty",
       {{u"A組", {}}, {u"B組", {1, 2}}},
       {kRounding, std::string("A組：") + kNoData, kQuartiles, "A組：データがありません。"}},
      {"the last of two empty",
       {{u"A組", {1, 2}}, {u"B組", {}}},
       {kRounding, std::string("B組：") + kNoData, kQuartiles, "B組：データがありません。"}},
      {"both empty",
       {{u"A組", {}}, {u"B組", {}}},
       {std::string("A組：") + kNoData, std::string("B組：") + kNoData, kQuartiles,
        "A組：データがありません。", "B組：データがありません。"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Notes(GridOf(c.series)), c.notes);
  }
}

// The pasted and saved table carries the notes the grid holds, in the grid's order.
TEST(ReportGrid, TheTextFormsCarryTheGridsNotes) {
  const ReportGrid grid = GridOf({{u"A組", {}}, {u"B組", {1, 2}}});
  const std::string tsv = Utf16ToUtf8(ReportTsv(grid));
  std::string tail;
  for (const std::string& note : Notes(grid)) tail += note + "\n";
  // Without this check a text shorter than the notes would make the unsigned subtraction below
  // wrap round, and substr would throw instead of the test failing plainly.
  ASSERT_GE(tsv.size(), tail.size());
  EXPECT_EQ(tsv.substr(tsv.size() - tail.size()), tail);
}

// Two leading columns are shared and each series adds four, so one series gives 2 + 4 = 6 headers
// and two give 2 + 8 = 10. The second series therefore begins at index 6.
TEST(ReportGrid, HeadersNameTheirSeriesOnlyBesideOthers) {
  const ReportGrid one = GridOf({{u"A組", {1}}});
  ASSERT_EQ(one.classHeaders.size(), 6u);
  EXPECT_EQ(one.classHeaders[2], (ReportHeader{u"度数", u""}));
  const ReportGrid two = GridOf({{u"A組", {1}}, {u"B組", {2}}});
  ASSERT_EQ(two.classHeaders.size(), 10u);
  EXPECT_EQ(two.classHeaders[1], (ReportHeader{u"階級値", u""}));
  EXPECT_EQ(two.classHeaders[6], (ReportHeader{u"度数", u"B組"}));
  EXPECT_EQ(Utf16ToUtf8(HeaderText(two.classHeaders[6])), "度数（B組）");
  EXPECT_EQ(two.valueHeaders,
            (std::vector<ReportHeader>{{u"代表値", u""}, {u"A組", u""}, {u"B組", u""}}));
  EXPECT_EQ(two.totalRow.size(), two.classHeaders.size());
  for (const auto& row : two.classRows) EXPECT_EQ(row.size(), two.classHeaders.size());
}

}  // namespace
}  // namespace dosu
