/*
 * Drives LoadSheet into refusals and checks that each yields a particular error kind and message
 * and leaves the store unchanged. The table pairs a function that puts a faulty file at a given
 * path with the kind and the words expected back, and the parameterized test hands each row to
 * ExpectRefused. The plain tests at the end cover what a row cannot express: a load that succeeds,
 * a folder whose permissions must change and be restored, and a relative path whose whole message
 * is compared.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/utf.h"
#include "load_error_fixture.h"
#include "platform/path_text.h"
#include "workbook/load_sheet.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A compound file header followed by a directory sector that names the given streams, the way
// an encrypted workbook (EncryptionInfo, EncryptedPackage) or an old one (Workbook) starts.
std::string CompoundFile(const std::vector<std::u16string>& streams) {
  std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  // Pads the header to one 512-byte sector, so the first directory entry starts at offset 512.
  bytes.resize(512, '\0');
  bytes[0x1A] = 0x3E;  // minor version
  bytes[0x1C] = 0x03;  // major version 3: 512-byte sectors
  bytes[0x1E] = '\xFE';
  bytes[0x1F] = '\xFF';
  bytes[0x20] = 0x09;
  for (const auto& name : streams) {
    std::string entry(128, '\0');
    // The name is stored as UTF-16LE with the high bytes left at zero, so this works for ASCII
    // names alone. The field is 64 bytes, terminator included, which limits a name to 31
    // characters.
    for (std::size_t i = 0; i < name.size(); ++i) entry[2 * i] = static_cast<char>(name[i]);
    // Length of the name in bytes with its two-byte terminator: "Workbook" has 8 characters and
    // gives 18.
    entry[64] = static_cast<char>(2 * (name.size() + 1));
    entry[66] = 2;  // stream
    bytes += entry;
  }
  // Four entries of 128 bytes fill the directory sector that ends at 1024. Three names reach 512 +
  // 384 = 896, and zeros make up the rest of the 5120 bytes.
  bytes.resize(1024 + 4096, '\0');
  return bytes;
}

// The instantiation registers this suite as Failures/LoadErrorTest. The plain TESTs below are
// registered as LoadErrorTest, so the two fixture classes do not meet in one suite, which
// GoogleTest would report as a failure.
class LoadErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LoadErrorTest, NamesTheFileAndLeavesTheStoreAsItWas) { ExpectRefused(GetParam()); }

// Each row holds the test's name, the maker of the faulty file, the error kind and the words the
// message must contain. The name becomes part of the GoogleTest name, so it must be unique and
// made of letters, digits and underscores.
const ErrorCase kErrorCases[] = {
    {"MissingFile", [](const fs::path&) {}, WorkbookErrorKind::FileMissing, {u"見つかりません"}},
    {"FolderInsteadOfFile",
     [](const fs::path& p) { fs::create_directory(p); },
     WorkbookErrorKind::NotARegularFile,
     {u"フォルダー"}},
#ifndef _WIN32
    // Pipes, devices and symbolic links made at a path are POSIX matters; the platform tests
    // hold the Windows counterparts.
    {"NamedPipeInsteadOfFile",
     [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
     WorkbookErrorKind::NotARegularFile,
     {u"名前付きパイプ"}},
    {"DeviceInsteadOfFile",
     [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
     WorkbookErrorKind::NotARegularFile,
     {u"装置"}},
    {"LoopOfSymbolicLinks",
     [](const fs::path& p) {
       // Link targets are resolved from the link's own folder, so bare file names are enough: the
       // path leads to ".other" and that leads back. Neither target has to exist when its link is
       // made.
       fs::create_symlink(p.filename().string() + ".other", p);
       fs::create_symlink(p.filename(), p.string() + ".other");
     },
     WorkbookErrorKind::FileUnreadable,
     {u"シンボリックリンクが輪"}},
    {"DanglingSymbolicLink",
     [](const fs::path& p) { fs::create_symlink("gone.xlsx", p); },
     WorkbookErrorKind::FileMissing,
     {u"見つかりません"}},
#endif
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
       // A zip keeps its directory at the end. The first half still begins like a zip but has lost
       // the end record, hence DamagedFile here and NotAWorkbook for the text file.
       const std::string bytes = ZipBytes(CraftedParts(OneSheet("")));
       WriteFileBytes(p, bytes.substr(0, bytes.size() / 2));
     },
     WorkbookErrorKind::DamagedFile,
     {u"途中で切れている"}},
    {"EncryptedWorkbook",
     [](const fs::path& p) {
       WriteFileBytes(p, CompoundFile({u"Root Entry", u"EncryptionInfo", u"EncryptedPackage"}));
     },
     WorkbookErrorKind::NotAWorkbook,
     {u"パスワード"}},
    {"OldBinaryWorkbook",
     [](const fs::path& p) {
       // Header and length equal those of the encrypted case, so the stream names alone must lead
       // to the different message.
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
       // The last sheet is the one the load asks for, as the expected words show. The workbook
       // itself stays well formed, so the kind is SheetMissing and not a damaged part.
       CraftedWorkbook workbook = OneSheet("");
       workbook.sheets.pop_back();
       WriteZip(p, CraftedParts(workbook));
     },
     WorkbookErrorKind::SheetMissing,
     {u"シート「データ３」がありません"}},
    {"SheetPartMissing",
     [](const fs::path& p) {
       // The workbook part still lists the sheet and its relationship still points to the part, so
       // this counts as damage and not as a missing sheet.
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
     {u"シート「データ３」が壊れている", u"部品 xl/worksheets/sheet2.xml", u"対応していません",
      u"1 行目"}},
    {"DoctypeInWorkbookPart",
     [](const fs::path& p) {
       WriteZip(
           p,
           Replacing(
               CraftedParts(OneSheet("")), "xl/workbook.xml",
               R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY e SYSTEM "file:///etc/hostname">]><workbook>&e;</workbook>)"));
     },
     WorkbookErrorKind::DamagedPart,
     {u"xl/workbook.xml", u"DOCTYPE"}},
    {"BadCellInSheet",
     [](const fs::path& p) {
       // A cell without a t attribute is numeric, so the decimal comma must be refused and not
       // read as 1.
       WriteZip(p, CraftedParts(OneSheet(R"(<row r="3"><c r="B3"><v>1,5</v></c></row>)")));
     },
     WorkbookErrorKind::DamagedPart,
     {u"シート「データ３」", u"部品 xl/worksheets/sheet2.xml のセル B3：数値「1,5」"}},
    {"SharedStringIndexOutOfRange",
     [](const fs::path& p) {
       // Two items have the indexes 0 and 1, so 2 is the first one out of range.
       WriteZip(p, CraftedParts(OneSheet(R"(<row r="4"><c r="B4" t="s"><v>2</v></c></row>)",
                                         SharedStringsXml("<si><t>a</t></si><si><t>b</t></si>"))));
     },
     WorkbookErrorKind::DamagedPart,
     {u"シート「データ３」", u"セル B4", u"共有文字列 2 番"}},
    {"SharedStringsPartAbsent",
     [](const fs::path& p) {
       // No shared strings are given, so CraftedParts writes no such part and even index 0 refers
       // to nothing.
       WriteZip(p, CraftedParts(OneSheet(R"(<row r="3"><c r="C3" t="s"><v>0</v></c></row>)")));
     },
     WorkbookErrorKind::DamagedPart,
     {u"セル C3", u"共有文字列 0 番"}},
    {"DamagedEntry",
     [](const fs::path& p) {
       // Stored uncompressed, the sheet's text can be changed in place: its checksum then fails.
       WriteZip(p, CraftedParts(OneSheet(R"(<row r="3"><c r="B3"><v>123456</v></c></row>)")), true);
       std::string bytes = ReadFileBytes(p);
       // The replacement has the same length, so no offset or size in the zip moves. The position
       // just written no longer matches, so the search always advances.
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
       // The part is 256 MiB plus one byte, 268,435,457 in all. The ordinary sheet2.xml is taken
       // out first because libzip refuses a second entry of the same name.
       WriteZipWithLargeEntry(p, Without(CraftedParts(OneSheet("")), "xl/worksheets/sheet2.xml"),
                              "xl/worksheets/sheet2.xml", "<worksheet><sheetData>",
                              (std::uint64_t{256} << 20) + 1,
                              VariedRun(std::size_t{64} << 10, ' ', "abc"));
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
  // Starting from a filled store lets the last check show that a successful load, too, keeps the
  // count of a series the sheet lacks.
  SeriesStore store = FilledStore();
  ASSERT_TRUE(LoadSheet(path, u"データ３", store).ok());
  EXPECT_EQ(store.title, Value(u"新しい"));
  EXPECT_EQ(store.counts[0], 1);
  EXPECT_FALSE(store.isPresent(1));
  EXPECT_EQ(store.counts[1], 2);  // absent: kept
}

#ifndef _WIN32
TEST(LoadErrorTest, AFolderWithoutSearchPermissionIsUnreadableNotMissing) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  TempFolder folder;
  const fs::path locked = folder.path() / "locked";
  fs::create_directory(locked);
  const fs::path path = locked / fs::path(u8"データ.xlsx");
  // The file has to be written before the folder is locked, since creating it needs the search
  // permission as well.
  WriteZip(path, CraftedParts(OneSheet("")));
  // Read without search permission lets the folder be listed but not passed through, so looking up
  // the file is denied although it exists.
  fs::permissions(locked, fs::perms::owner_read);
  SeriesStore store = FilledStore();
  const auto loaded = LoadSheet(path, u"データ３", store);
  // Restored before the first assertion: ASSERT_FALSE may return early, and TempFolder could not
  // delete the contents of a locked folder.
  fs::permissions(locked, fs::perms::owner_all);
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error().kind, WorkbookErrorKind::FileUnreadable);
  EXPECT_NE(loaded.error().message.find(u"権限"), std::u16string::npos)
      << Utf16ToUtf8(loaded.error().message);
  ExpectSameStore(store, FilledStore());
}
#endif

TEST(LoadErrorTest, ARelativePathIsShownInFull) {
  SeriesStore store;
  // Nothing is created here, so the load ends at the missing file and the sheet name plays no
  // part.
  const auto loaded = LoadSheet(PathFromUtf8("no-such-folder/データ.xlsx"), u"サンプル", store);
  ASSERT_FALSE(loaded.ok());
  const std::u16string full =
      DisplayPath(fs::current_path() / "no-such-folder" / fs::path(u8"データ.xlsx"));
  EXPECT_EQ(loaded.error().message, u"データファイル " + full + u" が見つかりません。");
}

}  // namespace
}  // namespace dosu
