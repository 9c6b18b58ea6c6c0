#include <gtest/gtest.h>

#include <functional>

#include "core/utf.h"
#include "package_builder.h"
#include "workbook/load_sheet.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A compound file header followed by a directory sector that names the given streams, the way
// an encrypted workbook (EncryptionInfo, EncryptedPackage) or an old one (Workbook) starts.
std::string CompoundFile(const std::vector<std::u16string>& streams) {
  std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  bytes.resize(512, '\0');
  bytes[0x1A] = 0x3E;  // minor version
  bytes[0x1C] = 0x03;  // major version 3: 512-byte sectors
  bytes[0x1E] = '\xFE';
  bytes[0x1F] = '\xFF';
  bytes[0x20] = 0x09;
  for (const auto& name : streams) {
    std::string entry(128, '\0');
    for (std::size_t i = 0; i < name.size(); ++i) entry[2 * i] = static_cast<char>(name[i]);
    entry[64] = static_cast<char>(2 * (name.size() + 1));
    entry[66] = 2;  // stream
    bytes += entry;
  }
  bytes.resize(1024 + 4096, '\0');
  return bytes;
}

// A store with something in every part, to see that a failed load leaves all of it.
SeriesStore FilledStore() {
  SeriesStore store;
  store.title = Value(u"前のシート");
  store.horizontalUnit = Value(u"cm");
  store.presetWidth = Value(5.0);
  for (int s = 0; s < kSeriesCount; ++s) {
    if (s < 4) store.names[s] = Value(u"組" + std::u16string(1, char16_t(u'A' + s)));
    store.counts[s] = s + 1;
    for (int c = 1; c <= s + 1; ++c) {
      store.raw[s][c] = Value(double(c * 10 + s));
      store.values[s][c] = c * 10 + s;
    }
  }
  return store;
}

void ExpectSameStore(const SeriesStore& a, const SeriesStore& b) {
  EXPECT_EQ(a.title, b.title);
  EXPECT_EQ(a.horizontalUnit, b.horizontalUnit);
  EXPECT_EQ(a.verticalUnit, b.verticalUnit);
  EXPECT_EQ(a.presetStart, b.presetStart);
  EXPECT_EQ(a.presetWidth, b.presetWidth);
  EXPECT_EQ(a.names, b.names);
  EXPECT_EQ(a.counts, b.counts);
  EXPECT_EQ(a.raw, b.raw);
  EXPECT_EQ(a.values, b.values);
}

// A sheet whose first rows are fine, so that a failure further down would otherwise leave a
// half-loaded store.
const std::string kGoodRows =
    R"(<row r="1"><c r="A1" t="inlineStr"><is><t>新しい</t></is></c><c r="B1" t="inlineStr"><is><t>x</t></is></c></row>)"
    R"(<row r="2"><c r="B2"><v>1</v></c></row>)";

CraftedWorkbook OneSheet(const std::string& rows, const std::string& strings = "") {
  CraftedWorkbook workbook;
  workbook.sheets = {{"データ１", "", SheetXml(kGoodRows + rows)},
                     {"データ３", "", SheetXml(kGoodRows + rows)}};
  workbook.sharedStrings = strings;
  return workbook;
}

std::vector<Entry> Without(std::vector<Entry> entries, const std::string& name) {
  std::erase_if(entries, [&](const Entry& e) { return e.first == name; });
  return entries;
}

std::vector<Entry> Replacing(std::vector<Entry> entries, const std::string& name,
                             const std::string& content) {
  for (auto& e : entries) {
    if (e.first == name) e.second = content;
  }
  return entries;
}

struct ErrorCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // writes the file (or not) at the path
  WorkbookErrorKind kind;
  std::vector<std::u16string> said;  // parts of the message besides the full path
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class LoadErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LoadErrorTest, NamesTheFileAndLeavesTheStoreAsItWas) {
  const ErrorCase& c = GetParam();
  TempFolder folder;
  const fs::path path = folder.file("データ.xlsx");
  c.make(path);

  SeriesStore store = FilledStore();
  const auto error = LoadSheet(path, u"データ３", store);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->kind, c.kind);
  const std::u16string fullPath = Utf8ToUtf16(path.string());
  EXPECT_NE(error->message.find(u"データファイル " + fullPath), std::u16string::npos)
      << Utf16ToUtf8(error->message);
  for (const auto& part : c.said) {
    EXPECT_NE(error->message.find(part), std::u16string::npos)
        << Utf16ToUtf8(part) << " not in " << Utf16ToUtf8(error->message);
  }
  ExpectSameStore(store, FilledStore());
}

const ErrorCase kErrorCases[] = {
    {"MissingFile", [](const fs::path&) {}, WorkbookErrorKind::FileMissing, {u"見つかりません"}},
    {"FolderInsteadOfFile",
     [](const fs::path& p) { fs::create_directory(p); },
     WorkbookErrorKind::FileMissing,
     {u"見つかりません"}},
    {"TextFile",
     [](const fs::path& p) { WriteFileBytes(p, "名前,身長\n"); },
     WorkbookErrorKind::NotAWorkbook,
     {u".xlsx"}},
    {"EmptyFile",
     [](const fs::path& p) { WriteFileBytes(p, ""); },
     WorkbookErrorKind::NotAWorkbook,
     {u".xlsx"}},
    {"TruncatedZip",
     [](const fs::path& p) {
       const std::string bytes = ZipBytes(CraftedParts(OneSheet("")));
       WriteFileBytes(p, bytes.substr(0, bytes.size() / 2));
     },
     WorkbookErrorKind::NotAWorkbook,
     {u".xlsx"}},
    {"EncryptedWorkbook",
     [](const fs::path& p) {
       WriteFileBytes(p, CompoundFile({u"Root Entry", u"EncryptionInfo", u"EncryptedPackage"}));
     },
     WorkbookErrorKind::NotAWorkbook,
     {u"パスワード"}},
    {"OldBinaryWorkbook",
     [](const fs::path& p) {
       WriteFileBytes(p, CompoundFile({u"Root Entry", u"Workbook"}));
     },
     WorkbookErrorKind::NotAWorkbook,
     {u"古い形式", u".xls"}},
    {"ZipWithoutWorkbook",
     [](const fs::path& p) {
       WriteZip(p, {{"readme.txt", "hello"}});
     },
     WorkbookErrorKind::NotAWorkbook,
     {u"ブックの本体", u"_rels/.rels"}},
    {"WorkbookPartMissing",
     [](const fs::path& p) { WriteZip(p, Without(CraftedParts(OneSheet("")), "xl/workbook.xml")); },
     WorkbookErrorKind::NotAWorkbook,
     {u"ブックの本体", u"xl/workbook.xml"}},
    {"SheetMissing",
     [](const fs::path& p) {
       CraftedWorkbook workbook = OneSheet("");
       workbook.sheets.pop_back();
       WriteZip(p, CraftedParts(workbook));
     },
     WorkbookErrorKind::SheetMissing,
     {u"シート「データ３」がありません"}},
    {"SheetPartMissing",
     [](const fs::path& p) {
       WriteZip(p, Without(CraftedParts(OneSheet("")), "xl/worksheets/sheet2.xml"));
     },
     WorkbookErrorKind::DamagedPart,
     {u"シート「データ３」", u"xl/worksheets/sheet2.xml"}},
    {"WorkbookRelationshipsMissing",
     [](const fs::path& p) {
       WriteZip(p, Without(CraftedParts(OneSheet("")), "xl/_rels/workbook.xml.rels"));
     },
     WorkbookErrorKind::DamagedPart,
     {u"壊れている", u"xl/_rels/workbook.xml.rels"}},
    {"BrokenSheetXml",
     [](const fs::path& p) {
       WriteZip(p, CraftedParts(OneSheet("<row r=\"3\"><c r=\"B3\"><v>2</c></row>")));
     },
     WorkbookErrorKind::DamagedPart,
     {u"シート「データ３」", u"壊れている", u"xl/worksheets/sheet2.xml", u"mismatched tag"}},
    {"DoctypeInWorkbookPart",
     [](const fs::path& p) {
       WriteZip(
           p,
           Replacing(
               CraftedParts(OneSheet("")), "xl/workbook.xml",
               R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY e SYSTEM "file:///etc/hostname">]><workbook>&e;</workbook>)"));
     },
     WorkbookErrorKind::DamagedPart,
     {u"xl/workbook.xml", u"document type"}},
    {"BadCellInSheet",
     [](const fs::path& p) {
       WriteZip(p, CraftedParts(OneSheet(R"(<row r="3"><c r="B3"><v>1,5</v></c></row>)")));
     },
     WorkbookErrorKind::DamagedPart,
     {u"シート「データ３」", u"セル B3", u"\"1,5\""}},
    {"SharedStringIndexOutOfRange",
     [](const fs::path& p) {
       WriteZip(p, CraftedParts(OneSheet(R"(<row r="4"><c r="B4" t="s"><v>2</v></c></row>)",
                                         SharedStringsXml("<si><t>a</t></si><si><t>b</t></si>"))));
     },
     WorkbookErrorKind::DamagedPart,
     {u"シート「データ３」", u"セル B4", u"共有文字列 2 番"}},
    {"SharedStringsPartAbsent",
     [](const fs::path& p) {
       WriteZip(p, CraftedParts(OneSheet(R"(<row r="3"><c r="C3" t="s"><v>0</v></c></row>)")));
     },
     WorkbookErrorKind::DamagedPart,
     {u"セル C3", u"共有文字列 0 番"}},
    {"DamagedEntry",
     [](const fs::path& p) {
       // Stored uncompressed, the sheet's text can be changed in place: its checksum then fails.
       WriteZip(p, CraftedParts(OneSheet(R"(<row r="3"><c r="B3"><v>123456</v></c></row>)")), true);
       std::string bytes = ReadFileBytes(p);
       for (std::size_t at = bytes.find("123456"); at != std::string::npos;
            at = bytes.find("123456", at)) {
         bytes.replace(at, 6, "654321");
       }
       WriteFileBytes(p, bytes);
     },
     WorkbookErrorKind::DamagedPart,
     {u"xl/worksheets/sheet2.xml", u"CRC"}},
    {"HugeSheetPart",
     [](const fs::path& p) {
       WriteZipWithLargeEntry(p, Without(CraftedParts(OneSheet("")), "xl/worksheets/sheet2.xml"),
                              "xl/worksheets/sheet2.xml", "<worksheet><sheetData>",
                              (std::uint64_t{256} << 20) + 1);
     },
     WorkbookErrorKind::DamagedPart,
     {u"大きすぎる", u"xl/worksheets/sheet2.xml"}},
};

INSTANTIATE_TEST_SUITE_P(Failures, LoadErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadErrorTest, TheSameWorkbookLoadsOnceTheFaultIsGone) {
  // The fixtures above fail for their fault alone: without it the same parts load.
  TempFolder folder;
  const fs::path path = folder.file("データ.xlsx");
  WriteZip(path, CraftedParts(OneSheet(R"(<row r="4"><c r="B4" t="s"><v>1</v></c></row>)",
                                       SharedStringsXml("<si><t>a</t></si><si><t>b</t></si>"))));
  SeriesStore store = FilledStore();
  ASSERT_FALSE(LoadSheet(path, u"データ３", store).has_value());
  EXPECT_EQ(store.title, Value(u"新しい"));
  EXPECT_EQ(store.counts[0], 1);
  EXPECT_FALSE(store.isPresent(1));
  EXPECT_EQ(store.counts[1], 2);  // absent: kept
}

TEST(LoadErrorTest, ARelativePathIsShownInFull) {
  SeriesStore store;
  const auto error = LoadSheet("no-such-folder/データ.xlsx", u"サンプル", store);
  ASSERT_TRUE(error.has_value());
  const std::u16string full =
      Utf8ToUtf16((fs::current_path() / "no-such-folder" / fs::path(u8"データ.xlsx")).string());
  EXPECT_EQ(error->message, u"データファイル " + full + u" が見つかりません。");
}

}  // namespace
}  // namespace dosu
