/*
 * Covers what is decided about a table file before its text is split: whether its name marks it as
 * a table, which encoding its bytes are in and how many to pass over, which separator to use, and
 * what title and units to propose. Mostly these are plain functions of a path, bytes or text, so
 * the files named here need not exist.
 */
#include "app/table_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/utf.h"

namespace dosu {
namespace {

// The number in TableBytes is the count of leading bytes to pass over: 3 after a byte-order mark,
// otherwise 0. Shift_JIS is the answer for whatever breaks the rules of UTF-8, even a sequence
// that is merely cut off. Among the broken forms, C0 AF spells U+002F in two bytes where one is
// enough, ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be U+110000, one past the
// last code point.
TEST(TableBytesOf, TellsUtf8FromShiftJisAndPassesOverTheByteOrderMark) {
  const struct {
    const char* name;
    std::string bytes;
    TableBytes expected;
  } cases[] = {
      {"no bytes", "", {TableEncoding::Utf8, 0}},
      {"plain ASCII", "A,B\n1,2\n", {TableEncoding::Utf8, 0}},
      {"UTF-8 kanji", Utf16ToUtf8(u"1組,欠席\n"), {TableEncoding::Utf8, 0}},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF" + Utf16ToUtf8(u"1組\n"),
       {TableEncoding::Utf8, 3}},
      {"a byte-order mark alone", "\xEF\xBB\xBF", {TableEncoding::Utf8, 3}},
      {"UTF-8 of four bytes", "\xF0\x9F\x98\x80", {TableEncoding::Utf8, 0}},
      // 「１組,欠席」 as Excel writes it on a Japanese system.
      {"Shift_JIS kanji", "\x82\x50\x91\x67,\x8C\x87\x90\xC8", {TableEncoding::ShiftJis, 0}},
      {"Shift_JIS half-width katakana", "\xB1\xB2", {TableEncoding::ShiftJis, 0}},
      // 「点」 (0x935F): its second byte is ASCII, which no UTF-8 lead byte takes.
      {"Shift_JIS with an ASCII second byte", "\x93\x5F", {TableEncoding::ShiftJis, 0}},
      {"a UTF-8 sequence cut off at the end", "A\xE6\xAC", {TableEncoding::ShiftJis, 0}},
      {"an overlong form", "\xC0\xAF", {TableEncoding::ShiftJis, 0}},
      {"an overlong three-byte form", "\xE0\x80\xAF", {TableEncoding::ShiftJis, 0}},
      {"a surrogate", "\xED\xA0\x80", {TableEncoding::ShiftJis, 0}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {TableEncoding::ShiftJis, 0}},
      {"a lone continuation byte", "\x80", {TableEncoding::ShiftJis, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TableBytesOf(c.bytes), c.expected);
  }
}

TEST(TableFiles, AreKnownByTheirSuffixInAnyCase) {
  EXPECT_TRUE(IsTableFile(std::filesystem::path(u"点数.csv")));
  EXPECT_TRUE(IsTableFile(std::filesystem::path(u"点数.CSV")));
  EXPECT_TRUE(IsTableFile("/tmp/a.tsv"));
  EXPECT_TRUE(IsTableFile("a.Txt"));
  EXPECT_FALSE(IsTableFile(std::filesystem::path(u"データ.xlsx")));
  // Without a dot the whole name is the stem, so there is no suffix to know it by.
  EXPECT_FALSE(IsTableFile("csv"));
  // Only the last suffix counts.
  EXPECT_FALSE(IsTableFile("a.csv.xlsx"));
  EXPECT_TRUE(IsTableFile(std::filesystem::path(u"得点（１学期）.CsV")));
}

TEST(TableFiles, TakeTheSeparatorOfTheirKind) {
  // The suffixes .csv and .tsv settle the separator even when the text holds only the other one.
  // For .txt the first line is looked at, and an empty text gives the comma.
  EXPECT_EQ(TableSeparatorOf("a.csv", u"A\tB\n"), kCommaSeparator);
  EXPECT_EQ(TableSeparatorOf("a.tsv", u"A,B\n"), kTabSeparator);
  EXPECT_EQ(TableSeparatorOf("a.txt", u"A\tB\n1,5\t2\n"), kTabSeparator);
  EXPECT_EQ(TableSeparatorOf("a.txt", u"A,B\n1\t2\n"), kCommaSeparator)
      << "only the first line decides";
  EXPECT_EQ(TableSeparatorOf("a.txt", u""), kCommaSeparator);
}

TEST(TableFiles, ProposeTheirNameAsTitleAndPupilsAsUnit) {
  EXPECT_EQ(ProposedTableTitle(std::filesystem::path(u"/home/先生/1学期 小テスト.csv")),
            u"1学期 小テスト");
  // Only the last suffix is taken off, so a dot inside the name stays in the title.
  EXPECT_EQ(ProposedTableTitle("a.b.csv"), u"a.b");
#ifndef _WIN32
  // A name in another encoding than UTF-8, as an old USB stick may hold, is no reason to fail.
  EXPECT_TRUE(IsTableFile("\xff\xfe.CSV"));
  EXPECT_FALSE(ProposedTableTitle("\x93\xbe\x93\x5f.csv").empty());
#endif
  const TableExtras extras = ProposedTableExtras(u"点数");
  EXPECT_EQ(extras.title, u"点数");
  EXPECT_EQ(extras.verticalUnit, u"人");
  EXPECT_TRUE(extras.horizontalUnit.empty());
  EXPECT_TRUE(extras.presetStart.empty() && extras.presetWidth.empty());
  EXPECT_NE(TableFileTooLargeMessage(u"大.csv").find(u"「大.csv」"), std::u16string::npos);
  EXPECT_NE(TableFileUnreadableMessage(u"/tmp/ない.csv").find(u"「/tmp/ない.csv」"),
            std::u16string::npos);
}

}  // namespace
}  // namespace dosu
