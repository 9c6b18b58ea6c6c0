// Workbooks made to hurt the reader: deep nesting, huge tokens, rows of millions of cells,
// damage that a reader stopping early would never notice, parts that are not what their
// relationship says, names given twice, archives cut short. Each is refused with its own
// message; how long each takes and how much memory is measured by the benchmark.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/utf.h"
#include "hostile_cases.h"
#include "load_error_fixture.h"
#include "platform/read_only_file.h"
#include "workbook/load_sheet.h"
#include "workbook/zip_package.h"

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

// Rows of thirteen cells without references, whose numbers differ as a real sheet's do.
std::string VariedRows(int count) {
  std::string rows;
  std::uint32_t state = 7;
  for (int r = 0; r < count; ++r) {
    rows += "<row>";
    for (int c = 0; c < 13; ++c) {
      state = state * 1664525u + 1013904223u;
      rows += "<c><v>" + std::to_string(state >> 12) + "</v></c>";
    }
    rows += "</row>";
  }
  return rows;
}

TEST(HostileWorkbookTest, ASheetPartPastTheParseLimitLoadsWhenItsKeptRowsComeFirst) {
  // The rows below the kept ones are only scanned, for their order and their values: their size
  // does not count against what a parser may be handed, and a part that compresses as a real
  // sheet does passes the inflate ratio however large.
  TempFolder folder;
  const fs::path path = folder.file("データ.xlsx");
  const std::string head =
      R"(<worksheet><sheetData><row r="1"><c r="B1" t="inlineStr"><is><t>組</t></is></c></row>)"
      R"(<row r="2"><c r="B2"><v>7</v></c></row><row r="600"><c r="A600"><v>1</v></c></row>)";
  const std::string fill = VariedRows(400);
  const std::string tail = "</sheetData></worksheet>";
  const std::uint64_t rows = ((std::uint64_t{256} << 20) / fill.size() + 1) * 400;
  WriteLargeSheet(path, head, head.size() + rows / 400 * fill.size() + tail.size(), fill, tail);
  SeriesStore store;
  xlsx::SheetCells cells;
  const auto loaded = LoadSheet(path, u"データ３", store, cells);
  ASSERT_TRUE(loaded.ok()) << Utf16ToUtf8(loaded.error().message);
  EXPECT_EQ(store.names[0], Value(u"組"));
  EXPECT_EQ(store.counts[0], 1);
  EXPECT_EQ(store.values[0][1], 7.0);
  EXPECT_EQ(cells.valuesBelowKeptRows(1), rows + 1);
  EXPECT_EQ(cells.valuesBelowKeptRows(2), rows);
}

TEST(HostileWorkbookTest, AStreamedRunOfOneByteIsRefusedSoonAfterTheGrace) {
  // A run of blanks past the kept rows, larger than a part inflated whole: the ratio refuses it
  // once a little past the grace, not after inflating it all.
  TempFolder folder;
  const fs::path path = folder.file("データ.xlsx");
  WriteLargeSheet(path,
                  R"(<worksheet><sheetData><row r="2"><c r="B2"><v>7</v></c></row><row r="600">)",
                  std::uint64_t{64} << 20, " ");
  auto package = ReadOnlyFile::Open(path);
  ASSERT_TRUE(package.ok());
  auto zip = xlsx::ZipPackage::OpenFile(std::move(package.value()));
  ASSERT_TRUE(zip.ok());
  std::uint64_t handed = 0;
  const auto streamed =
      zip.value()->StreamPart("xl/worksheets/sheet2.xml", [&](std::string_view chunk) {
        handed += chunk.size();
        return xlsx::SinkStep::Scan;
      });
  ASSERT_FALSE(streamed.ok());
  EXPECT_EQ(streamed.error().finding, xlsx::Finding::InflateRatio);
  EXPECT_GT(handed, xlsx::kInflateRatioGraceBytes - (std::uint64_t{64} << 10));
  EXPECT_LE(handed, xlsx::kInflateRatioGraceBytes + (std::uint64_t{64} << 10));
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
