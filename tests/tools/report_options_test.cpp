/*
 * Checks ParseReportOptions directly, with no program started and no workbook opened. A list of
 * arguments without the program name goes in, and either filled options or a refusal message comes
 * back. Accepted command lines are compared field by field, and refused ones against the whole
 * Japanese sentence, so a change of wording in the parser has to be made here as well.
 */
#include "tools/report_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dosu {
namespace {

// Taking a vector by value lets each test write its arguments as a braced list. The views point at
// string literals, so their text outlives the call.
Result<ReportOptions, std::string> Parse(std::vector<std::string_view> args) {
  return ParseReportOptions(args);
}

TEST(ParseReportOptions, ReadsEveryOption) {
  // Options stand before the two operands here, and between them in the second command line, so
  // position must not matter: whatever is neither an option nor an option's value is the workbook
  // first, then the sheet.
  const auto table = Parse({"--table", "--relative-decimals", "3", "--start", "１０", "--width",
                            "5", "--json", "book.xlsx", "サンプル"});
  ASSERT_TRUE(table.ok()) << table.error();
  EXPECT_TRUE(table.value().isTable);
  EXPECT_TRUE(table.value().isJson);
  EXPECT_EQ(table.value().relativeDecimals, 3);
  // The class start stays as typed, full-width digits included, while the number of decimals above
  // is already an integer.
  EXPECT_EQ(table.value().start, std::optional<std::string>("１０"));
  EXPECT_EQ(table.value().width, std::optional<std::string>("5"));
  EXPECT_EQ(table.value().workbook, "book.xlsx");
  EXPECT_EQ(table.value().sheet, "サンプル");

  // A second command line is needed because --chart is refused together with --table or --json.
  const auto chart = Parse({"book.xlsx", "--chart", "図.svg", "--relative", "--mono", "s"});
  ASSERT_TRUE(chart.ok()) << chart.error();
  EXPECT_EQ(chart.value().chart, std::optional<std::string>("図.svg"));
  EXPECT_TRUE(chart.value().isRelative);
  EXPECT_TRUE(chart.value().isMonochrome);
  EXPECT_EQ(chart.value().sheet, "s");
}

// A command line that is refused says why, in one sentence naming what is wrong.
TEST(ParseReportOptions, SaysWhyACommandLineIsRefused) {
  // Where a value is out of range, the sentence quotes it: 13 for --series comes back as 「13」. An
  // empty sheet name gets the same sentence as a missing one, and --width at the very end is
  // reported as lacking its value although both operands are there.
  const struct {
    const char* name;
    std::vector<std::string_view> args;
    const char* reason;
  } cases[] = {
      {"nothing", {}, "ブックのファイルとシート名を1つずつ指定してください。"},
      {"no sheet", {"book.xlsx"}, "ブックのファイルとシート名を1つずつ指定してください。"},
      {"an empty sheet name",
       {"book.xlsx", ""},
       "ブックのファイルとシート名を1つずつ指定してください。"},
      {"three operands", {"a", "b", "c"}, "ブックのファイルとシート名を1つずつ指定してください。"},
      {"an unknown option", {"--xml", "a", "b"}, "「--xml」という指定はありません。"},
      {"a width without its value",
       {"--table", "a", "b", "--width"},
       "「--width」のあとに値がありません。"},
      {"four decimals",
       {"--table", "--relative-decimals", "4", "a", "b"},
       "--relative-decimals は 2 か 3 にしてください（「4」）。"},
      {"decimals without a table",
       {"--relative-decimals", "3", "a", "b"},
       "--relative-decimals は --table と使います。"},
      {"classes without a table or chart",
       {"--start", "4", "a", "b"},
       "--start と --width は --table、--chart、--histogram か --cumulative と使います。"},
      {"classes for box plots",
       {"--boxplot", "--width", "5", "a", "b"},
       "--boxplot には --start と --width を使いません。"},
      {"two reports",
       {"--table", "--check", "a", "b"},
       "--table、--histogram、--cumulative、--boxplot と --check "
       "はどれか1つだけ指定してください。"},
      {"a series number past the last",
       {"--histogram", "--series", "13", "a", "b"},
       "--series は 1 から 12 の番号にしてください（「13」）。"},
      {"a series without a histogram",
       {"--cumulative", "--series", "2", "a", "b"},
       "--series は --histogram と使います。"},
      {"a standing box plot without box plots",
       {"--vertical", "a", "b"},
       "--vertical と --mean は --boxplot と使います。"},
      {"a table and a chart",
       {"--table", "--chart", "x.png", "a", "b"},
       "--table と --chart は一緒に使えません。"},
      {"a chart as JSON",
       {"--chart", "x.png", "--json", "a", "b"},
       "--chart と --json は一緒に使えません。"},
      {"a mode without a chart",
       {"--relative", "a", "b"},
       "--relative は多角形の --chart か --histogram と使います。"},
      {"black and white without a chart", {"--mono", "a", "b"}, "--mono は --chart と使います。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = Parse(c.args);
    // An accepted command line has no error to read, so the test stops here, leaving the later
    // cases unrun.
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error(), c.reason);
  }
}

}  // namespace
}  // namespace dosu
