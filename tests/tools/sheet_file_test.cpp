/*
 * Checks the parser of the sheet data files on texts held in memory: one that uses every item, one
 * at the size limits and a table of broken ones that must be refused with file, line and reason.
 * The path kFile is passed along so that the error can name it. Further tests cover a file that
 * cannot be opened, the cells that notes may use and the way a cell name must be written.
 */
#include "tools/sheet_file.h"

#include <gtest/gtest.h>

#include <string>

namespace dosu {
namespace {

const std::filesystem::path kFile = "data/test.txt";

const char kHeader[] = "sheet: s\ntitle: t\nhorizontal_unit: cm\nvertical_unit: 人\n";

TEST(SheetFileTest, ReadsEveryItem) {
  // The text mixes a byte order mark, a comment line, CRLF and LF endings, padding around the
  // title, a blank line and values parted by spaces, a tab and a line break. None of this may show
  // up in the parsed data. In the title the file holds two backslashes, which become one, and a
  // backslash with n, which becomes a line break.
  const std::string text =
      "\xEF\xBB\xBF# a comment\r\n"
      "sheet: データ１\r\n"
      "title:   気温 \\\\ 湿度\\n（東京）  \n"
      "horizontal_unit: ℃\n"
      "vertical_unit: 日\n"
      "preset_start: -2.5\n"
      "preset_width: 1e1\n"
      "comment A1: 題名\\nです\n"
      "note A7: メモ: コロンも書ける\n"
      "note O1: 出典\n"
      "\n"
      "series: 5月\n"
      "  1 2.5\t-3\n"
      "4e2\n"
      "series: 6月\n"
      "0.1\n";
  const auto result = ParseSheetText(text, kFile);
  ASSERT_TRUE(result.ok()) << result.error().message;
  const SheetData& s = result.value();
  EXPECT_EQ(s.sheetName, "データ１");
  EXPECT_EQ(s.title, "気温 \\ 湿度\n（東京）");
  EXPECT_EQ(s.horizontalUnit, "℃");
  EXPECT_EQ(s.verticalUnit, "日");
  EXPECT_EQ(s.presetStart, -2.5);
  EXPECT_EQ(s.presetWidth, 10);
  ASSERT_EQ(s.series.size(), 2u);
  EXPECT_EQ(s.series[0].name, "5月");
  // The values of a series may run over several lines: "1 2.5 -3" and then "4e2" give one list of
  // four, with 4e2 read as 400.
  EXPECT_EQ(s.series[0].values, (std::vector<double>{1, 2.5, -3, 400}));
  EXPECT_EQ(s.series[1].name, "6月");
  EXPECT_EQ(s.series[1].values, std::vector<double>{0.1});
  ASSERT_EQ(s.comments.size(), 1u);
  EXPECT_EQ(s.comments[0].cell, (xlsx::CellRef{1, 1}));
  EXPECT_EQ(s.comments[0].text, "題名\nです");
  ASSERT_EQ(s.notes.size(), 2u);
  // The row comes before the column, both counted from 1: A7 is {7, 1} and O1 is {1, 15}.
  EXPECT_EQ(s.notes[0].cell, (xlsx::CellRef{7, 1}));
  EXPECT_EQ(s.notes[0].text, "メモ: コロンも書ける");
  EXPECT_EQ(s.notes[1].cell, (xlsx::CellRef{1, 15}));
}

// Both limits are reached at once here and must still be accepted. The cases thirteenth_series and
// value_501 below go one step beyond each of them.
TEST(SheetFileTest, TakesTwelveSeriesOf500Values) {
  std::string text = kHeader;
  for (int s = 0; s < 12; ++s) {
    text += "series: s" + std::to_string(s) + "\n";
    for (int i = 0; i < 500; ++i) text += std::to_string(i) + "\n";
  }
  const auto result = ParseSheetText(text, kFile);
  ASSERT_TRUE(result.ok()) << result.error().message;
  const SheetData& s = result.value();
  ASSERT_EQ(s.series.size(), 12u);
  EXPECT_EQ(s.series[11].values.size(), 500u);
  // The values run from 0 to 499, so a last value of 499 shows that the end of the list was not
  // cut off or shifted.
  EXPECT_EQ(s.series[11].values.back(), 499);
}

struct Refusal {
  const char* name;
  std::string text;
  // 0 when the error is reported for the file as a whole, as for a title that never appears; the
  // message then has no line number after the file name.
  int line;
  const char* reason;  // a part of the message
};

std::string Repeated(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

TEST(SheetFileTest, RefusesWithFileLineAndReason) {
  const std::string h = kHeader;  // lines 1..4
  const Refusal cases[] = {
      {"word_among_values", h + "series: a\n1 2 zz\n", 6, "数値ではありません: zz"},
      {"plus_sign", h + "series: a\n+1\n", 6, "数値ではありません: +1"},
      {"infinity", h + "series: a\n1 inf\n", 6, "数値ではありません: inf"},
      {"decimal_comma", h + "series: a\n1,5\n", 6, "数値ではありません: 1,5"},
      {"values_before_series", h + "1 2\n", 5, "「series:」より前に値があります"},
      {"series_without_values", h + "series: a\nseries: b\n1\n", 5, "系列「a」に値がありません"},
      {"last_series_empty", h + "series: a\n1\nseries: b\n", 7, "系列「b」に値がありません"},
      {"empty_series_name", h + "series:   \n1\n", 5, "系列の名前が空です"},
      {"thirteenth_series", h + Repeated("series: x\n1\n", 12) + "series: y\n1\n", 29,
       "12 個を超えています"},
      {"value_501", h + "series: a\n" + Repeated("1 ", 500) + "\n2\n", 7, "500 個を超えています"},
      {"title_twice", h + "title: again\n", 5, "「title」が2回あります"},
      {"empty_unit", "sheet: s\ntitle: t\nhorizontal_unit:  \n", 3, "「horizontal_unit」が空です"},
      {"no_title", "sheet: s\nhorizontal_unit: cm\nvertical_unit: 人\nseries: a\n1\n", 0,
       "「title」がありません"},
      {"no_series", h, 0, "系列（series:）が1つもありません"},
      {"unknown_key", h + "titel: t\n", 5, "知らない項目です: titel"},
      {"preset_not_a_number", h + "preset_width: 5cm\n", 5, "「preset_width」が数値ではありません"},
      {"preset_twice", h + "preset_start: 1\npreset_start: 2\n", 6,
       "「preset_start」が2回あります"},
      {"note_in_a5", h + "note A5: x\n", 5, "A5"},
      {"note_in_a6", h + "note A6: x\n", 5, "A6"},
      {"note_over_series", h + "note M501: x\n", 5, "M501"},
      {"note_in_column_n", h + "note N3: x\n", 5, "N3"},
      {"note_twice", h + "note O1: x\nnote O1: y\n", 6, "O1 の「note」が2回あります"},
      {"note_without_text", h + "note O1:\n", 5, "「note」の文が空です"},
      {"comment_without_cell", h + "comment: x\n", 5, "「comment」の後にセル番地がありません"},
      {"title_with_cell", "title A1: t\n", 1, "「title」にセル番地は付けられません"},
      {"bad_cell", h + "comment A0: x\n", 5, "セル番地が正しくありません: A0"},
      {"bad_escape", h + "comment A1: C:\\data\n", 5, "\\ の後に使えるのは"},
      {"broken_utf8", h + "series: \xE6\x97\n1\n", 0, "UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ParseSheetText(c.text, kFile);
    // A text that parses has no error to read, so the test must stop here instead of going on to
    // error().
    ASSERT_FALSE(result.ok());
    const SheetFileError& e = result.error();
    EXPECT_EQ(e.file, kFile);
    EXPECT_EQ(e.line, c.line);
    const std::string place =
        c.line > 0 ? "data/test.txt:" + std::to_string(c.line) + ": " : "data/test.txt: ";
    // rfind with position 0 can match only at the very start, so the message has to begin with the
    // place. The reason may stand anywhere in it.
    EXPECT_EQ(e.message.rfind(place, 0), 0u) << e.message;
    EXPECT_NE(e.message.find(c.reason), std::string::npos) << e.message;
  }
}

// The whole message is compared, which also shows that no line number is given when there was no
// text to read.
TEST(SheetFileTest, MissingFileIsNamed) {
  const auto result = ReadSheetFile("/tmp/dosu-no-such-folder/x.txt");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().message, "/tmp/dosu-no-such-folder/x.txt: ファイルを開けません");
}

TEST(NoteCellTest, NotesStayOutOfWhatTheProgramReads) {
  // Column A is open to notes from row 7 on, while rows 1, 5 and 6 are not. M stays closed even at
  // row 900, N is closed too, and from O on the cells are free.
  const struct {
    const char* text;
    bool isNote;
  } cases[] = {
      {"A1", false},   {"A5", false},   {"A6", false}, {"A7", true}, {"A600", true}, {"B1", false},
      {"M501", false}, {"M900", false}, {"N2", false}, {"O1", true}, {"AB3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto cell = xlsx::ParseCellRef(c.text);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(IsNoteCell(*cell), c.isNote);
  }
}

TEST(NoteCellTest, ANoteCellIsWrittenAsTheWorkbookReaderReadsIt) {
  // The data files name cells the way the reader does: anything it refuses is refused here too.
  for (const char* text :
       {"A", "7", "A0", "A01", "a1", "XFE1", "A1048577", "ABCD1", "A1B", "A99999999999"}) {
    SCOPED_TRACE(text);
    // The rest of the text is valid, so only the cell name can cause the refusal. XFE1 is one
    // column past XFD, the last one of the xlsx format, and A1048577 is one row past its last row.
    const auto result =
        ParseSheetText(std::string(kHeader) + "series: x\n1\nnote " + text + ": x\n", kFile);
    ASSERT_FALSE(result.ok());
    // The reason is checked as well, because a refusal for a reserved cell would otherwise let a
    // badly written name pass.
    EXPECT_NE(result.error().message.find("セル番地が正しくありません"), std::string::npos)
        << result.error().message;
  }
}

}  // namespace
}  // namespace dosu
