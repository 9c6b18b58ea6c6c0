/*
 * Checks the way from the bytes of a zip archive to single cell values, and the streaming of one
 * part out of such an archive. The sheet tests build a set of entries, zip them in memory, read
 * one sheet by its name and compare a few cells, so relationships, workbook part, sheet part and
 * shared strings are gone through together. The streaming tests open a package over a byte buffer
 * and hand StreamPart a sink, whose answer to each chunk decides whether the rest is counted
 * against the limit, only scanned, or not handed over.
 */
#include <gtest/gtest.h>

#include "package_builder.h"
#include "workbook/workbook_file.h"
#include "workbook/workbook_messages.h"
#include "workbook/zip_package.h"

namespace dosu::xlsx {
namespace {

using testing_support::CraftedParts;
using testing_support::CraftedSheet;
using testing_support::CraftedWorkbook;
using testing_support::Entry;
using testing_support::SharedStringsXml;
using testing_support::SheetXml;
using testing_support::ZipBytes;

const std::string kNumberInB2(R"(<row r="2"><c r="B2"><v>1</v></c></row>)");

// A failed read is noted through EXPECT, which does not end the test, so a text that no test
// expects is returned in place of the cell. The result's value is touched only after ok() has been
// asked.
Value B2Of(const std::vector<Entry>& entries, const char16_t* sheet) {
  const std::string bytes = ZipBytes(entries);
  auto cells = ReadSheetFromBuffer(bytes, sheet);
  EXPECT_TRUE(cells.ok()) << (cells.ok() ? ""
                                         : cells.error().part + " " + FindingText(cells.error()));
  return cells.ok() ? cells.value().at(2, 2) : Value(u"<failed>");
}

TEST(PackageTest, FindsTheSheetByNameWhateverTheOrderAndPartNames) {
  CraftedWorkbook workbook;
  // The sheets stand neither in the order of their names nor in that of their parts, and each has
  // its own number in B2, so choosing by position or by a usual part name would give a wrong
  // value.
  workbook.sheets = {
      {"データ２", "xl/worksheets/zz.xml", SheetXml(R"(<row r="2"><c r="B2"><v>2</v></c></row>)")},
      {"サンプル", "xl/sheets/first.xml", SheetXml(R"(<row r="2"><c r="B2"><v>3</v></c></row>)")},
      {"データ１", "xl/worksheets/sheet1.xml", SheetXml(kNumberInB2)},
  };
  EXPECT_EQ(B2Of(CraftedParts(workbook), u"サンプル"), Value(3.0));
  EXPECT_EQ(B2Of(CraftedParts(workbook), u"データ１"), Value(1.0));
  EXPECT_EQ(B2Of(CraftedParts(workbook), u"データ２"), Value(2.0));
}

TEST(PackageTest, FollowsAbsoluteTargets) {
  CraftedWorkbook workbook;
  workbook.absoluteTargets = true;
  workbook.sheets = {
      {"サンプル", "", SheetXml(R"(<row r="2"><c r="B2" t="s"><v>0</v></c></row>)")}};
  // The cell holds only index 0, so the expected text comes out only if the shared strings part is
  // found as well as the sheet.
  workbook.sharedStrings = SharedStringsXml("<si><t>絶対</t></si>");
  EXPECT_EQ(B2Of(CraftedParts(workbook), u"サンプル"), Value(u"絶対"));
}

TEST(PackageTest, ResolvesSharedStringsOfRichTextAndReadings) {
  CraftedWorkbook workbook;
  workbook.sheets = {
      {"サンプル", "",
       SheetXml(R"(<row r="1"><c r="A1" t="s"><v>1</v></c></row>)"
                R"(<row r="2"><c r="B2" t="s"><v>1</v></c><c r="C2" t="s"><v>0</v></c></row>)")}};
  // Item 0 is split over two runs whose texts are joined; item 1 has a reading that must stay out
  // of its text. Two cells share index 1 and come before the one with index 0, so the order of use
  // is not the order of the items.
  workbook.sharedStrings = SharedStringsXml(
      "<si><r><t>身</t></r><r><rPr><b/></rPr><t>長</t></r></si>"
      R"(<si><t>一組</t><rPh sb="0" eb="2"><t>イチクミ</t></rPh><phoneticPr fontId="1"/></si>)");
  const std::string bytes = ZipBytes(CraftedParts(workbook));
  auto cells = ReadSheetFromBuffer(bytes, u"サンプル");
  ASSERT_TRUE(cells.ok());
  EXPECT_EQ(cells.value().at(1, 1), Value(u"一組"));
  EXPECT_EQ(cells.value().at(2, 2), Value(u"一組"));
  EXPECT_EQ(cells.value().at(2, 3), Value(u"身長"));
}

TEST(PackageTest, ReadsTheStrictNamespacesAndPartNamesInAnyCase) {
  // The relationship target differs in case from its entry, an unrelated relationship comes first,
  // the id attribute has a prefix other than the usual r, and the elements of the sheet are all
  // prefixed.
  std::vector<Entry> entries = {
      {"_rels/.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="x" Type="http://example.invalid/other" Target="nothing.xml"/>)"
       R"(<Relationship Id="y" Type="http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument" Target="XL/Book.xml"/>)"
       "</Relationships>"},
      {"xl/book.xml",
       R"(<workbook xmlns="http://purl.oclc.org/ooxml/spreadsheetml/main" xmlns:rel="http://purl.oclc.org/ooxml/officeDocument/relationships">)"
       R"(<sheets><sheet name="サンプル" sheetId="1" rel:id="s1"/></sheets></workbook>)"},
      {"xl/_rels/book.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="s1" Type="http://purl.oclc.org/ooxml/officeDocument/relationships/worksheet" Target="data/one.xml"/>)"
       "</Relationships>"},
      {"xl/data/one.xml",
       R"(<x:worksheet xmlns:x="http://purl.oclc.org/ooxml/spreadsheetml/main"><x:sheetData>)"
       R"(<x:row r="2"><x:c r="B2"><x:v>5</x:v></x:c></x:row></x:sheetData></x:worksheet>)"},
  };
  EXPECT_EQ(B2Of(entries, u"サンプル"), Value(5.0));
}

TEST(PackageTest, PartsAreStreamedUnderALimitWhateverTheirDeclaredSize) {
  const std::string bytes = ZipBytes({{"big.xml", std::string(100000, 'x')}});
  auto package = ZipPackage::OpenBuffer(bytes);
  ASSERT_TRUE(package.ok());
  std::size_t seen = 0;
  const auto count = [&](std::string_view chunk) {
    seen += chunk.size();
    return SinkStep::More;
  };
  EXPECT_TRUE(package.value()->StreamPart("big.xml", count, 100000).ok());
  EXPECT_EQ(seen, 100000u);
  // The call above passes with a limit equal to the size, so the limit is inclusive; one byte less
  // must fail.
  const auto streamed = package.value()->StreamPart("big.xml", count, 99999);
  ASSERT_FALSE(streamed.ok());
  EXPECT_EQ(streamed.error().problem, ReadProblem::PartTooLarge);
  EXPECT_EQ(streamed.error().part, "big.xml");
}

TEST(PackageTest, WhatASinkOnlyScansIsNotCountedAsParsed) {
  // Past the parse limit as a whole, so it streams; the sink scans from its second chunk on.
  const std::string bytes =
      ZipBytes({{"big.xml", testing_support::VariedRun(400000, 'x', "abcdefgh")}});
  auto package = ZipPackage::OpenBuffer(bytes);
  ASSERT_TRUE(package.ok());
  std::size_t seen = 0;
  // Four times the limit passes because of the Scan answers, and the sum in seen shows that the
  // scanned bytes were still handed over in full.
  const auto streamed = package.value()->StreamPart(
      "big.xml",
      [&](std::string_view chunk) {
        seen += chunk.size();
        return SinkStep::Scan;
      },
      100000);
  EXPECT_TRUE(streamed.ok());
  EXPECT_EQ(seen, 400000u);
  const auto parsed = package.value()->StreamPart(
      "big.xml", [&](std::string_view) { return SinkStep::More; }, 100000);
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error().problem, ReadProblem::PartTooLarge);
  // The error carries the limit that was crossed, not the 400000 bytes of the part.
  EXPECT_EQ(parsed.error().number, 100000u);
}

TEST(PackageTest, ASinkThatHasEnoughIsHandedNoMore) {
  // Too large to be inflated whole, the part comes in chunks; stored, so that a run of one byte
  // is as large in the archive as inflated.
  testing_support::TempFolder folder;
  const auto path = folder.file("big.zip");
  testing_support::WriteZip(path, {{"big.xml", std::string(kMaxWholePartBytes + 1, 'x')}}, true);
  const std::string bytes = testing_support::ReadFileBytes(path);
  auto package = ZipPackage::OpenBuffer(bytes);
  ASSERT_TRUE(package.ok());
  int chunks = 0;
  EXPECT_TRUE(package.value()
                  ->StreamPart("big.xml",
                               [&](std::string_view) {
                                 // The first call makes chunks 1 and asks for more, the second
                                 // makes it 2 and says Enough. A third call would leave 3 and fail
                                 // the check below.
                                 return ++chunks < 2 ? SinkStep::More : SinkStep::Enough;
                               })
                  .ok());
  EXPECT_EQ(chunks, 2);
}

}  // namespace
}  // namespace dosu::xlsx
