// Workbooks made to hurt the reader: deep nesting, huge tokens, rows of millions of cells,
// damage that a reader stopping early would never notice, parts that are not what their
// relationship says, names given twice, archives cut short. Each is refused with its own
// message; how long each takes and how much memory is measured by the benchmark.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/utf.h"
#include "hostile_cases.h"
#include "load_error_fixture.h"
#include "workbook/load_sheet.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

class HostileWorkbookTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(HostileWorkbookTest, IsRefusedWithItsOwnMessage) { ExpectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Hostile, HostileWorkbookTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Whichever text passes the sheet's limit, the message states the limit once, in its own words.
TEST(HostileWorkbookTest, TheLimitOfTextIsStatedOnce) {
  for (const char* name : {"InlineTextPastTheLimit", "InlineAndSharedTextTogetherPastTheLimit"}) {
    SCOPED_TRACE(name);
    const auto c = std::find_if(HostileCases().begin(), HostileCases().end(),
                                [&](const ErrorCase& e) { return std::string(e.name) == name; });
    ASSERT_NE(c, HostileCases().end());
    TempFolder folder;
    const fs::path path = folder.file("データ.xlsx");
    c->make(path);
    SeriesStore store;
    const auto loaded = LoadSheet(path, u"データ３", store);
    ASSERT_FALSE(loaded.ok());
    const std::u16string& message = loaded.error().message;
    const auto first = message.find(u"4194304");
    ASSERT_NE(first, std::u16string::npos) << Utf16ToUtf8(message);
    EXPECT_EQ(message.find(u"4194304", first + 1), std::u16string::npos) << Utf16ToUtf8(message);
  }
}

TEST(HostileWorkbookTest, ASheetPartPastTheParseLimitLoadsWhenItsKeptRowsComeFirst) {
  // The rows after the first one past the kept ones (read to see that the rows come in order)
  // are only inflated, to check the part, never parsed: their size does not count against what
  // a parser may be handed.
  TempFolder folder;
  const fs::path path = folder.file("データ.xlsx");
  WriteLargeSheet(
      path,
      R"(<worksheet><sheetData><row r="1"><c r="B1" t="inlineStr"><is><t>組</t></is></c></row>)"
      R"(<row r="2"><c r="B2"><v>7</v></c></row><row r="600"><c r="A600"><v>1</v></c></row>)"
      R"(<row r="601">)",
      (std::uint64_t{256} << 20) + (std::uint64_t{1} << 20), " ");
  SeriesStore store;
  const auto loaded = LoadSheet(path, u"データ３", store);
  ASSERT_TRUE(loaded.ok()) << Utf16ToUtf8(loaded.error().message);
  EXPECT_EQ(store.names[0], Value(u"組"));
  EXPECT_EQ(store.counts[0], 1);
  EXPECT_EQ(store.values[0][1], 7.0);
}

TEST(HostileWorkbookTest, TheSameSharedTextAloneIsKept) {
  // The refused case above without its inline cell: three mebi-units of text are within the
  // sheet's budget.
  TempFolder folder;
  const fs::path path = folder.file("データ.xlsx");
  const std::string three(std::size_t{3} << 20, 'x');
  WriteZip(path, CraftedParts(OneSheet("<row r=\"3\"><c r=\"C3\" t=\"s\"><v>0</v></c></row>",
                                       SharedStringsXml("<si><t>" + three + "</t></si>"))));
  SeriesStore store;
  ASSERT_TRUE(LoadSheet(path, u"データ３", store).ok());
}

}  // namespace
}  // namespace dosu
