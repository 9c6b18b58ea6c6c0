/*
 * Checks the frequency table and the summary values as text. Counted series become reports, the
 * reports become one grid, and TSV, CSV and plain text are written from that same grid, so the
 * formats differ only in separators, quoting, padding and line ends. The tests compare whole texts
 * or lines picked by number, so a row added to the grid shifts the expected positions.
 */
#include "core/class_table_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/utf.h"
#include "tests/core/report_fixture.h"

namespace dosu {
namespace {

// The expected texts are UTF-8 literals, and a failed comparison of UTF-8 strings prints readably.
std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

// Here the mark ends a line and doesn't merely separate two: "a\nb\n" gives two lines, and
// anything after the last mark fails the check. With "\r\n" as the mark, a lone line feed inside a
// quoted cell doesn't split its line.
std::vector<std::string> Lines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + end.size()) {
    lines.push_back(text.substr(from, at - from));
  }
  EXPECT_EQ(from, text.size()) << "the last line ends too";
  return lines;
}

ReportGrid Grid(const Counted& c) { return BuildReportGrid(BuildSeriesReports(c.store, c.a)); }

// The table for 1, 1, 2 from 0 by 1. An empty class stands before the start and another after the
// last value. The cumulative share of class 2 is 3 / 3 and not a sum of rounded shares. The mean 4
// / 3 shows as 1.3. Without the middle value the halves are {1} and {2}, hence the quartiles 1 and
// 2.
const char kSmallTsv[] =
    "度数分布表（A組）\n"
    "階級\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
    "-1以上 0未満\t-0.5\t0\t0.00\t0\t0.00\n"
    "0以上 1未満\t0.5\t0\t0.00\t0\t0.00\n"
    "1以上 2未満\t1.5\t2\t0.67\t2\t0.67\n"
    "2以上 3未満\t2.5\t1\t0.33\t3\t1.00\n"
    "3以上 4未満\t3.5\t0\t0.00\t3\t1.00\n"
    "合計\t\t3\t1.00\t\t\n"
    "\n"
    "代表値\tA組\n"
    "データの個数\t3\n"
    "最小値\t1\n"
    "最大値\t2\n"
    "範囲\t1\n"
    "平均値\t1.3\n"
    "中央値\t1\n"
    "最頻値（階級値）\t1.5\n"
    "最頻値（データの値）\t1（2個）\n"
    "第1四分位数\t1\n"
    "第3四分位数\t2\n"
    "四分位範囲\t1\n"
    "\n"
    "相対度数は小数第3位を四捨五入して小数第2位まで表し、累積相対度数は累積度数から求めています。\n"
    "四分位数は、データを小さい順に並べて前半と後半に分け（個数が奇数のときは中央の値を除く）、"
    "それぞれの中央値としています。\n"
    "代表値は小数第2位を四捨五入して小数第1位まで表しています。\n";

TEST(ReportTsv, OneSeriesAsATable) {
  EXPECT_EQ(U8(ReportTsv(Grid(OneSeries({1, 1, 2}, 0, 1)))), kSmallTsv);
}

TEST(ReportTsv, SeriesSideBySide) {
  SeriesStore store;
  PutSeries(store, 0, u"A組", {1, 1, 2});
  PutSeries(store, 3, u"B組", {0.5});
  const Counted counted = CountedDraw(store, 0, 1);
  const auto reports = BuildSeriesReports(counted.store, counted.a);
  ASSERT_EQ(reports.size(), 2u);
  const auto lines = Lines(U8(ReportTsv(BuildReportGrid(reports))), "\n");
  ASSERT_GE(lines.size(), 12u);
  // With two series the title names neither; the names move into the column headings.
  EXPECT_EQ(lines[0], "度数分布表");
  EXPECT_EQ(lines[1],
            "階級\t階級値\t度数（A組）\t相対度数（A組）\t累積度数（A組）\t累積相対度数（A組）"
            "\t度数（B組）\t相対度数（B組）\t累積度数（B組）\t累積相対度数（B組）");
  EXPECT_EQ(lines[3], "0以上 1未満\t0.5\t0\t0.00\t0\t0.00\t1\t1.00\t1\t1.00");
  EXPECT_EQ(lines[7], "合計\t\t3\t1.00\t\t\t1\t1.00\t\t");
  EXPECT_EQ(lines[9], "代表値\tA組\tB組");
  EXPECT_EQ(lines[10], "データの個数\t3\t1");
  // B組's value shows two places, so both round to two.
  EXPECT_EQ(lines[lines.size() - 2], "B組：データが1個のため、四分位数は求められません。");
  EXPECT_EQ(lines.back(), "代表値は小数第3位を四捨五入して小数第2位まで表しています。");
  // The same mean was 1.3 when the first series stood alone. The places are an upper limit, so 0.5
  // gets no zero added.
  EXPECT_EQ(lines[14], "平均値\t1.33\t0.5");
}

// The tab stays as it is inside the quotes, and each quote in the name is doubled.
TEST(ReportTsv, QuotesCellsThatWouldBreakTheTable) {
  const auto lines = Lines(U8(ReportTsv(Grid(OneSeries({1}, 0, 1, u"A\t\"B\"")))), "\n");
  EXPECT_EQ(lines[0], "\"度数分布表（A\t\"\"B\"\"）\"");
  EXPECT_EQ(lines[8], "代表値\t\"A\t\"\"B\"\"\"");
}

// The name holds a comma, quotes and a line feed, each of which calls for quoting, while cells
// without them stay bare.
TEST(ReportCsv, QuotesByRfc4180) {
  const std::u16string name = u"1組, \"男子\"\n身長";
  const auto lines = Lines(U8(ReportCsv(Grid(OneSeries({1, 2}, 0, 1, name)))), "\r\n");
  EXPECT_EQ(lines[0], "\"度数分布表（1組, \"\"男子\"\"\n身長）\"");
  EXPECT_EQ(lines[1], "階級,階級値,度数,相対度数,累積度数,累積相対度数");
  EXPECT_EQ(lines[3], "0以上 1未満,0.5,0,0.00,0,0.00");
  EXPECT_EQ(lines[9], "代表値,\"1組, \"\"男子\"\"\n身長\"");
}

TEST(ReportCsv, FileBytesAreUtf8BehindAByteOrderMark) {
  const ReportGrid grid = Grid(OneSeries({1, 1, 2}, 0, 1));
  const std::string bytes = ReportCsvFileBytes(grid);
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(bytes.substr(3), U8(ReportCsv(grid)));
  EXPECT_EQ(bytes.substr(3, 15), "度数分布表") << "UTF-8, three bytes a character";
}

// Every line of a block has its columns at the same places, a full-width character taking two.
TEST(ReportPlainText, AlignsTheColumns) {
  const std::string text = U8(ReportPlainText(Grid(OneSeries(kHeights, 140, 5))));
  const auto lines = Lines(text, "\n");
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[0], "度数分布表（A組）");
  // The heading sets the width for the nine class rows. The total row isn't compared, because it
  // ends at its last filled cell without padding.
  const int width = AnsiByteLength(Utf8ToUtf16(lines[1]));
  for (int i = 2; i <= 10; ++i) {
    EXPECT_EQ(AnsiByteLength(Utf8ToUtf16(lines[i])), width) << lines[i];
  }
  EXPECT_EQ(lines[2], "135以上 140未満   137.5     0      0.00         0          0.00");
  EXPECT_EQ(lines[11], "合計                       20      1.00");
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], "代表値                              A組");
  EXPECT_EQ(lines[17], "範囲                                 33");
}

// Each format still ends the message with its own line end.
TEST(ReportGrid, NoSeriesSaysSo) {
  const ReportGrid none = BuildReportGrid({});
  EXPECT_FALSE(none.hasTable());
  EXPECT_EQ(U8(ReportTsv(none)), "表示できる系列がありません。\n");
  EXPECT_EQ(U8(ReportCsv(none)), "表示できる系列がありません。\r\n");
  EXPECT_EQ(U8(ReportPlainText(none)), "表示できる系列がありません。\n");
}

}  // namespace
}  // namespace dosu
