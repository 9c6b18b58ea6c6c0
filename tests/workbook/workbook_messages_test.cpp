// The words a teacher reads when a workbook is refused: each finding of the reader, the zip code
// and the sheet parser, put into words in one place, and the whole message built around it.
#include "workbook/workbook_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "core/utf.h"

namespace dosu {
namespace {

using xlsx::Finding;
using xlsx::ReadError;
using xlsx::ReadProblem;
using xlsx::XmlFailure;
using xlsx::XmlFault;

// Calls FindingText alone, so the expected words name no file, part or sheet. The limits stand in
// them as plain figures, and a limit changed in the reader or the zip code fails here if its
// wording follows. The figures also have to agree with each other: 501 rows of 16384 cells make
// the 8208384 cells told for the kept rows.
TEST(WorkbookMessagesTest, EachFindingIsWordedWithTheValueFound) {
  // The last two rows fix where a value found in the file is cut. Forty sevens are shown whole,
  // while forty sevens and an 8, 41 characters, lose the 8 and get "…" in its place. The first row
  // has a problem and a part but no finding, and must give an empty text.
  const struct {
    const char* name;
    // Each row sets just the fields it needs and leaves the rest at their defaults. Designated
    // initialisers have to follow the order in which ReadError declares its fields, so reordering
    // that struct breaks these tables at compile time. A size is given in bytes: 64 shifted left
    // by 20 is told as 64 MiB.
    ReadError error;
    const char* text;
  } cases[] = {
      {"nothing noted", ReadError{ReadProblem::PartMissing, "xl/a.xml"}, ""},
      {"a checksum", ReadError{.finding = Finding::ChecksumMismatch},
       "検査値（CRC）が中身と合いません"},
      {"a size", ReadError{.finding = Finding::SizeMismatch}, "大きさが記録と合いません"},
      {"bytes cut off", ReadError{.finding = Finding::CutOff}, "途中で切れています"},
      {"bytes not inflatable", ReadError{.finding = Finding::NotInflatable}, "展開できません"},
      {"too many entries", ReadError{.finding = Finding::EntryCount, .number = 20000},
       "部品が 20000 個あります（16384 個まで）"},
      {"a part inflating past its limit",
       ReadError{.finding = Finding::InflatedSize, .number = std::uint64_t{64} << 20},
       "展開すると 64 MiB を超えます"},
      {"a part inflating past the ratio", ReadError{.finding = Finding::InflateRatio},
       "展開すると圧縮された大きさの 100 倍を超えます"},
      {"bad XML",
       ReadError{.finding = Finding::Xml, .xml = XmlFailure{XmlFault::UnmatchedEndTag, 12}},
       "12 行目、開始タグと終了タグが対応していません"},
      {"no relationships", ReadError{.finding = Finding::NotRelationships},
       "関係の一覧ではありません"},
      {"no shared strings", ReadError{.finding = Finding::NotSharedStrings},
       "共有文字列の一覧ではありません"},
      {"no workbook", ReadError{.finding = Finding::NotWorkbookBody}, "ブックの本体ではありません"},
      {"a relationship id twice",
       ReadError{.finding = Finding::RepeatedRelationshipId, .value = "rId3"},
       "関係の番号「rId3」が 2 つあります"},
      {"a sheet's target", ReadError{.finding = Finding::SheetTarget, .value = "../../x.xml"},
       "シートの置き場所「../../x.xml」"},
      {"a row number", ReadError{.finding = Finding::RowNumber, .value = "0"}, "行番号「0」"},
      {"a row past the last", ReadError{.finding = Finding::RowPastLastRow},
       "シートの最後の行より後の行"},
      {"rows out of order",
       ReadError{.finding = Finding::RowOutOfOrder, .number = 3, .previous = 7},
       "3 行目が 7 行目の後にあります（行の順番が正しくありません）"},
      {"cells in a row", ReadError{.finding = Finding::CellsInRow, .number = 5},
       "5 行目のセルが 16384 個を超えています"},
      {"cells in the kept rows", ReadError{.finding = Finding::CellsInKeptRows},
       "501 行目までのセルが 8208384 個を超えています"},
      {"a cell reference", ReadError{.finding = Finding::CellRef, .value = "A0"}, "セル番地「A0」"},
      {"a cell past the last column",
       ReadError{.finding = Finding::CellPastLastColumn, .number = 2},
       "2 行目の最後の列より右のセル"},
      {"a cell type", ReadError{.finding = Finding::CellType, .value = "q"}, "セルの型「q」"},
      {"a number", ReadError{.finding = Finding::Number, .value = "1x"}, "数値「1x」"},
      {"a shared string index", ReadError{.finding = Finding::SharedStringIndex, .value = "-1"},
       "共有文字列の番号「-1」"},
      {"a truth value", ReadError{.finding = Finding::Boolean, .value = "2"}, "真偽値「2」"},
      {"a date", ReadError{.finding = Finding::Date, .value = "2024-13-01"}, "日付「2024-13-01」"},
      {"a long value, cut",
       ReadError{.finding = Finding::Number, .value = std::string(40, '7') + "8"},
       "数値「7777777777777777777777777777777777777777…」"},
      {"a value of just the length shown",
       ReadError{.finding = Finding::Number, .value = std::string(40, '7')},
       "数値「7777777777777777777777777777777777777777」"},
  };
  for (const auto& c : cases) {
    // EXPECT_EQ lets the loop run on after a mismatch, so the name is what tells which row went
    // wrong.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindingText(c.error), c.text);
  }
}

// XmlFailureText puts the line number first and the fault after it. The faults that come from a
// limit quote the figure, such as 64 levels of nesting or 1 MiB for a tag or comment, so these
// rows too follow the reader's limits.
TEST(WorkbookMessagesTest, EachXmlFaultIsToldAfterItsLine) {
  const struct {
    XmlFault fault;
    const char* text;
  } cases[] = {
      {XmlFault::Malformed, "XML として正しくありません"},
      {XmlFault::BadReference, "文字参照が正しくありません"},
      {XmlFault::TextOutsideRoot, "ルート要素の外に文字があります"},
      {XmlFault::BadProcessingInstruction, "処理命令が正しくありません"},
      {XmlFault::DeclarationNotFirst, "XML 宣言が文書の先頭にありません"},
      {XmlFault::NotUtf8, "UTF-8 以外の文字コードの XML には対応していません"},
      {XmlFault::UnmatchedEndTag, "開始タグと終了タグが対応していません"},
      {XmlFault::TooManyAttributes, "属性が多すぎます。1 つのタグに 64 個までです"},
      {XmlFault::TokenTooLong, "タグかコメントが長すぎます。1 MiB までです"},
      {XmlFault::TooDeep, "要素の入れ子が深すぎます。64 段までです"},
      {XmlFault::SecondRoot, "ルート要素が 2 つあります"},
      {XmlFault::NameTooLong, "要素名が長すぎます"},
      {XmlFault::TooManyNamespaces, "名前空間の宣言が多すぎます。同時に 64 個までです"},
      {XmlFault::UndeclaredPrefix, "名前空間の接頭辞が宣言されていません"},
      {XmlFault::Doctype, "文書型宣言（DOCTYPE）は受け付けません"},
      {XmlFault::CutOff, "文書が途中で終わっています"},
      {XmlFault::NoElement, "XML の要素がありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(XmlFailureText(XmlFailure{c.fault, 3}), std::string("3 行目、") + c.text);
  }
}

// The details in brackets depend on what the error carries. With a part and a cell they read part,
// cell, finding; with a part alone, part and finding; with neither, the finding alone. In the
// archive row the 部品 after the bracket is therefore the start of the finding's own words, not the
// label of a part. A missing shared string has no brackets at all: its cell and its number 7 go
// into the sentence itself.
TEST(WorkbookMessagesTest, TheFindingClosesTheMessageAfterThePartAndTheCell) {
  const struct {
    const char* name;
    ReadError error;
    const char16_t* message;
  } cases[] = {
      {"a bad value in a cell of the sheet",
       ReadError{.problem = ReadProblem::BadContent,
                 .part = "xl/worksheets/sheet3.xml",
                 .finding = Finding::Number,
                 .value = "1x",
                 .cell = "B3",
                 .inSheet = true},
       u"データファイル /d/データ.xlsx のシート「データ３」が壊れているため読めません。（部品 "
       u"xl/worksheets/sheet3.xml のセル B3：数値「1x」）"},
      {"an archive of too many entries",
       ReadError{
           .problem = ReadProblem::DamagedZip, .finding = Finding::EntryCount, .number = 20000},
       u"データファイル /d/データ.xlsx "
       u"は途中で切れているか壊れているため読めません。保存し直すか、コピーし直してください。（部品"
       u"が 20000 個あります（16384 個まで））"},
      {"bad XML in a part of the package",
       ReadError{.problem = ReadProblem::BadXml,
                 .part = "xl/workbook.xml",
                 .finding = Finding::Xml,
                 .xml = XmlFailure{XmlFault::CutOff, 1}},
       u"データファイル /d/データ.xlsx が壊れているため読めません。（部品 "
       u"xl/workbook.xml：1 行目、文書が途中で終わっています）"},
      {"a cell pointing past the shared strings",
       ReadError{.problem = ReadProblem::BadSharedString,
                 .finding = Finding::MissingString,
                 .number = 7,
                 .cell = "C2",
                 .inSheet = true},
       u"データファイル /d/データ.xlsx のシート「データ３」のセル C2 "
       u"が、ない文字列（共有文字列 7 番）を指しています。ファイルが壊れています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The sheet's name is passed for every row, but only the rows with inSheet set may show it.
    // The archive and xl/workbook.xml rows would fail if the name slipped into their messages.
    const WorkbookError error = DescribeReadError(c.error, u"/d/データ.xlsx", u"データ３");
    // Both sides are turned into UTF-8 so that a mismatch is printed as readable text rather than
    // as UTF-16 code units.
    EXPECT_EQ(Utf16ToUtf8(error.message), Utf16ToUtf8(c.message));
  }
}

}  // namespace
}  // namespace dosu
