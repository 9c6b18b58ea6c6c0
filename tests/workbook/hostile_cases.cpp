// Workbooks made to hurt the reader: deep nesting, huge tokens, rows of millions of cells,
// damage that a reader stopping early would never notice, parts that are not what their
// relationship says, names given twice, archives cut short. The tests check the message of
// each; the benchmark measures how long each takes and how much memory.
#include "hostile_cases.h"

#include "workbook/xml_reader.h"
#include "workbook/zip_package.h"

namespace dosu::testing_support {
namespace {

namespace fs = std::filesystem;
using xlsx::kMaxWholePartBytes;

constexpr const char* kSheetPart = "xl/worksheets/sheet2.xml";
constexpr const char* kWorkbookRels = "xl/_rels/workbook.xml.rels";
// Text that compresses as a real sheet does, so that a case meets its own bound rather than the
// inflate ratio's.
const std::string kVaried = VariedRun(std::size_t{64} << 10, '1', "23456789");

}  // namespace

void WriteLargeSheet(const fs::path& p, const std::string& head, std::uint64_t size,
                     const std::string& fill, const std::string& tail) {
  WriteZipWithLargeEntry(p, Without(CraftedParts(OneSheet("")), kSheetPart), kSheetPart, head, size,
                         fill, tail);
}

namespace {

// Writes the entries uncompressed and changes one run of bytes in place, as a flipped bit on a
// disk or a torn copy would: the entry's checksum no longer matches.
void WriteDamaged(const fs::path& p, const std::vector<Entry>& entries, const std::string& from,
                  const std::string& to) {
  WriteZip(p, entries, true);
  std::string bytes = ReadFileBytes(p);
  // Replaces every occurrence, because a ZIP holds an entry's name twice, in its local header and
  // in the central directory. `from` and `to` need the same length, or the offsets in the archive
  // would shift, and `to` must not contain `from`: the search resumes at the replaced bytes and
  // would find them again without end.
  for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at)) {
    bytes.replace(at, from.size(), to);
  }
  WriteFileBytes(p, bytes);
}

// The workbook's relationships with the sheet "データ３" pointing at another target.
std::vector<Entry> SheetPointingAt(std::vector<Entry> entries, const std::string& target) {
  for (auto& [name, content] : entries) {
    if (name != kWorkbookRels) continue;
    const std::string old = "worksheets/sheet2.xml";
    // The relationships must contain this target: otherwise find gives npos and replace throws.
    // The new target is resolved like the old one, against the folder xl/, so "workbook.xml" leads
    // to xl/workbook.xml.
    content.replace(content.find(old), old.size(), target);
  }
  return entries;
}

// Rows 2..600 of column B, with one value in row 550 that is found nowhere else in the file.
std::string LongColumn() {
  std::string rows;
  // Starts at 3 because OneSheet has already put rows 1 and 2 in front of these.
  for (int r = 3; r <= 600; ++r) {
    // Row 550 lies past row 501, the last one whose values are kept. The other values have at most
    // three digits, so a search for the six digits hits this cell alone.
    const std::string value = r == 550 ? "987654" : std::to_string(r);
    rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"B" + std::to_string(r) + "\"><v>" + value +
            "</v></c></row>";
  }
  return rows;
}

// Writes only the first keep(bytes) bytes of a sound archive. A result of npos would keep all of
// it, so a search inside `keep` has to succeed for the file to be cut. The end record of a ZIP
// without a comment is 22 bytes long, which is why dropping 22 bytes removes exactly that record.
void WriteCut(const fs::path& p, std::size_t (*keep)(const std::string& bytes)) {
  const std::string bytes = ZipBytes(CraftedParts(OneSheet(LongColumn())));
  WriteFileBytes(p, bytes.substr(0, keep(bytes)));
}

}  // namespace

const std::vector<ErrorCase>& HostileCases() {
  static const std::vector<ErrorCase> cases = {
      {"NestingTenMillionDeep",
       [](const fs::path& p) {
         WriteLargeSheet(p, "<worksheet><sheetData>", 10'000'000 * 3, "<a>");
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"部品 xl/worksheets/sheet2.xml", u"入れ子が深すぎます",
        u"64 段までです"}},
      {"CommentOf64MiB",
       [](const fs::path& p) {
         WriteLargeSheet(p, "<worksheet><!--", std::uint64_t{64} << 20, kVaried);
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"長すぎます", u"1 MiB までです"}},
      {"AttributeOf64MiB",
       [](const fs::path& p) {
         WriteLargeSheet(p, "<worksheet><sheetData><row r=\"", std::uint64_t{64} << 20, kVaried);
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"長すぎます"}},
      {"NineMillionCellsInOneRow",
       [](const fs::path& p) {
         WriteLargeSheet(p, "<worksheet><sheetData><row r=\"3\">", 9'000'000 * 11, "<c r=\"B3\"/>");
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」はセルが多すぎる", u"3 行目のセルが 16384 個"}},
      {"MoreCellsThanTheKeptRowsHoldInRepeatedRows",
       [](const fs::path& p) {
         // Each cell with a style of its own, so that the part compresses as a real one does.
         std::string full = "<row r=\"2\">";
         for (int c = 0; c < 16384; ++c)
           full += "<c s=\"" + std::to_string(c * 7919 % 997) + "\"/>";
         full += "</row>";
         WriteLargeSheet(p, "<worksheet><sheetData>", full.size() * 600, full);
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」はセルが多すぎる", u"501 行目までのセルが 8208384 個"}},
      {"FlippedBytePastRow501",
       [](const fs::path& p) {
         WriteDamaged(p, CraftedParts(OneSheet(LongColumn())), "987654", "987655");
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"部品 xl/worksheets/sheet2.xml", u"CRC"}},
      {"FlippedBytePastRow501InAPartTooLargeToInflateWhole",
       [](const fs::path& p) {
         CraftedWorkbook workbook =
             OneSheet(LongColumn() + "<row r=\"601\"><c r=\"B601\"><v>" +
                      std::string(kMaxWholePartBytes, '7') + "</v></c></row>");
         WriteDamaged(p, CraftedParts(workbook), "987654", "987655");
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"部品 xl/worksheets/sheet2.xml", u"CRC"}},
      {"FlippedBytePastTheLastSharedStringUsed",
       [](const fs::path& p) {
         WriteDamaged(
             p,
             CraftedParts(OneSheet(R"(<row r="3"><c r="B3" t="s"><v>0</v></c></row>)",
                                   SharedStringsXml("<si><t>a</t></si><si><t>zyxwvu</t></si>"))),
             "zyxwvu", "zyxwvU");
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"部品 xl/sharedStrings.xml", u"CRC"}},
      {"SheetTargetIsTheWorkbookPart",
       [](const fs::path& p) {
         WriteZip(p, SheetPointingAt(CraftedParts(OneSheet("")), "workbook.xml"));
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」は、ワークシートではない部品", u"部品 xl/workbook.xml"}},
      {"SheetTargetIsTheWorkbookRelationships",
       [](const fs::path& p) {
         WriteZip(p, SheetPointingAt(CraftedParts(OneSheet("")), "_rels/workbook.xml.rels"));
       },
       WorkbookErrorKind::DamagedPart,
       {u"ワークシートではない部品", u"部品 xl/_rels/workbook.xml.rels"}},
      {"SheetTargetIsTheSharedStrings",
       [](const fs::path& p) {
         WriteZip(p,
                  SheetPointingAt(CraftedParts(OneSheet("", SharedStringsXml("<si><t>a</t></si>"))),
                                  "sharedStrings.xml"));
       },
       WorkbookErrorKind::DamagedPart,
       {u"ワークシートではない部品", u"部品 xl/sharedStrings.xml"}},
      {"SheetTargetIsTheContentTypes",
       [](const fs::path& p) {
         auto entries = SheetPointingAt(CraftedParts(OneSheet("")), "/[Content_Types].xml");
         entries.emplace_back(
             "[Content_Types].xml",
             R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)");
         WriteZip(p, entries);
       },
       WorkbookErrorKind::DamagedPart,
       {u"ワークシートではない部品", u"部品 [Content_Types].xml"}},
      {"TwoEntriesOfOneName",
       [](const fs::path& p) {
         // libzip writes no two entries of one name; the second name is made equal afterwards.
         auto entries = CraftedParts(OneSheet(""));
         entries.emplace_back("xl/worksheets/sheet2.xmX", SheetXml(""));
         WriteDamaged(p, entries, "sheet2.xmX", "sheet2.xml");
       },
       WorkbookErrorKind::DamagedFile,
       {u"同じ名前の部品 xl/worksheets/sheet2.xml が 2 つ"}},
      {"TwoEntriesDifferingInCaseOnly",
       [](const fs::path& p) {
         auto entries = CraftedParts(OneSheet(""));
         entries.emplace_back("XL/Worksheets/Sheet2.xml", SheetXml(""));
         WriteZip(p, entries);
       },
       WorkbookErrorKind::DamagedFile,
       {u"同じ名前の部品", u"が 2 つ"}},
      {"TwoSheetsOfOneName",
       [](const fs::path& p) {
         CraftedWorkbook workbook = OneSheet("");
         workbook.sheets.push_back({"データ３", "", SheetXml("")});
         WriteZip(p, CraftedParts(workbook));
       },
       WorkbookErrorKind::SheetAmbiguous,
       {u"シート「データ３」が 2 つあり"}},
      {"CutByOneByte",
       [](const fs::path& p) { WriteCut(p, [](const std::string& b) { return b.size() - 1; }); },
       WorkbookErrorKind::DamagedFile,
       {u"途中で切れている"}},
      {"CutBeforeTheEndRecord",
       [](const fs::path& p) { WriteCut(p, [](const std::string& b) { return b.size() - 22; }); },
       WorkbookErrorKind::DamagedFile,
       {u"途中で切れている"}},
      {"CutAtTheCentralDirectory",
       [](const fs::path& p) {
         WriteCut(p, [](const std::string& b) { return b.find("PK\x01\x02"); });
       },
       WorkbookErrorKind::DamagedFile,
       {u"途中で切れている"}},
      {"CutInsideTheFirstEntry",
       [](const fs::path& p) { WriteCut(p, [](const std::string&) { return std::size_t{40}; }); },
       WorkbookErrorKind::DamagedFile,
       {u"途中で切れている"}},
      {"InlineAndSharedTextTogetherPastTheLimit",
       [](const fs::path& p) {
         const std::string three(std::size_t{3} << 20, 'x');
         WriteZip(p,
                  CraftedParts(OneSheet("<row r=\"3\"><c r=\"B3\" t=\"inlineStr\"><is><t>" + three +
                                            "</t></is></c><c r=\"C3\" t=\"s\"><v>0</v></c></row>",
                                        SharedStringsXml("<si><t>" + three + "</t></si>"))));
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」は文字が多すぎる", u"4194304 文字まで"}},
      {"InlineTextPastTheLimit",
       [](const fs::path& p) {
         const std::string two(std::size_t{2} << 20, 'x');
         std::string row = "<row r=\"3\">";
         for (const char* column : {"B", "C", "D"}) {
           row += std::string("<c r=\"") + column + "3\" t=\"inlineStr\"><is><t>" + two +
                  "</t></is></c>";
         }
         WriteZip(p, CraftedParts(OneSheet(row + "</row>")));
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」は文字が多すぎる", u"4194304 文字まで", u"セル C3"}},
      {"MoreEntriesThanAWorkbookHas",
       [](const fs::path& p) {
         auto entries = CraftedParts(OneSheet(""));
         for (std::uint64_t i = 0; i <= xlsx::kMaxZipEntries; ++i) {
           entries.emplace_back("xl/media/n" + std::to_string(i), "");
         }
         WriteZip(p, entries, true);
       },
       WorkbookErrorKind::DamagedFile,
       {u"壊れているため読めません", u"個あります", u"16384 個まで"}},
      {"NamespaceDeclarationsNestedDeep",
       [](const fs::path& p) {
         // Sixty-three levels of 64 declarations each, over a million prefixed elements.
         std::string head = "<worksheet>";
         for (int depth = 0; depth < 63; ++depth) {
           head += "<a";
           for (int i = 0; i < 64; ++i) {
             head += " xmlns:p" + std::to_string(depth * 64 + i) + "=\"urn:n" + std::to_string(i) +
                     "\"";
           }
           head += ">";
         }
         WriteLargeSheet(p, head, std::uint64_t{16} << 20, "<p0:b/>");
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"名前空間の宣言が多すぎます", u"64 個まで"}},
      {"TagsOfNearlyOneMiBEachStreamed",
       [](const fs::path& p) {
         // Each tag is cut into many pieces as the part streams in: waiting for its end must not
         // read it again for every piece.
         const std::string tag =
             "<x a=\"" + VariedRun(xlsx::kMaxXmlTokenBytes - 16, 'y', "abc") + "\"/>";
         WriteLargeSheet(p, "<worksheet>", tag.size() * 240, tag);
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"途中で終わっています"}},
      {"ATailThatInflatesPastTheRatio",
       [](const fs::path& p) {
         // Past the kept rows the part is only scanned, which a run of blanks of several GiB
         // would make take seconds; it is refused a little past the grace.
         WriteLargeSheet(p,
                         "<worksheet><sheetData><row r=\"2\"><c r=\"B2\"><v>7</v></c></row>"
                         "<row r=\"600\"/><row r=\"601\">",
                         std::uint64_t{256} << 20, " ");
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"部品 xl/worksheets/sheet2.xml", u"100 倍を超えます"}},
      {"ARunThatInflatesPastTheRatioFromTheStart",
       [](const fs::path& p) {
         // Larger than a part inflated whole, so it streams; refused long before the kept rows
         // are read.
         WriteLargeSheet(p, "<worksheet><sheetData>", std::uint64_t{64} << 20, "<row/>");
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"100 倍を超えます"}},
      {"ThirtyMiBOfReferencesInAKeptText",
       [](const fs::path& p) {
         // Each reference is resolved as the text is read, in pieces, not into one copy of it.
         std::string text;
         for (int i = 0; i < (30 << 20) / 5; ++i) text += "&amp;";
         WriteZip(p, CraftedParts(OneSheet("<row r=\"3\"><c r=\"B3\" t=\"str\"><v>" + text +
                                           "</v></c></row>")));
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」は文字が多すぎる", u"セル B3"}},
      {"RowsOutOfOrderPastTheKeptRows",
       [](const fs::path& p) {
         // Rows 401 to 501 after row 700 would otherwise be lost without a word.
         std::string rows;
         const auto row = [&rows](int r) {
           rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"B" + std::to_string(r) + "\"><v>" +
                   std::to_string(r) + "</v></c></row>";
         };
         for (int r = 3; r <= 400; ++r) row(r);
         row(700);
         for (int r = 401; r <= 501; ++r) row(r);
         WriteZip(p, CraftedParts(OneSheet(rows)));
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"401 行目が 700 行目の後", u"行の順番"}},
      {"RowsOutOfOrder",
       [](const fs::path& p) {
         WriteZip(p, CraftedParts(OneSheet("<row r=\"600\"><c r=\"B600\"><v>1</v></c></row>"
                                           "<row r=\"4\"><c r=\"B4\"><v>2</v></c></row>")));
       },
       WorkbookErrorKind::DamagedPart,
       {u"シート「データ３」が壊れている", u"4 行目が 600 行目の後", u"行の順番"}},
  };
  return cases;
}

}  // namespace dosu::testing_support
