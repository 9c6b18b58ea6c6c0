/*
 * Turns a read failure into a Japanese sentence and a coarser kind that callers can branch on.
 * DescribeReadError chooses the sentence by the problem and, for many problems, ends it with a
 * bracketed note. Note builds that from the part, the cell and FindingText, which words XML faults
 * through XmlFailureText. Findings are worded in UTF-8 and converted to UTF-16 where they join the
 * sentence. Nothing is kept between calls: a result depends only on the arguments and the
 * compiled-in limits.
 */
#include "workbook/workbook_messages.h"

#include "core/utf.h"
#include "workbook/cell_text.h"
#include "workbook/sheet_xml.h"
#include "workbook/zip_package.h"

namespace dosu {
namespace {

using xlsx::Finding;
using xlsx::ReadProblem;
using xlsx::XmlFault;

std::string Count(std::uint64_t n) { return std::to_string(n); }

std::string Quoted(std::string_view text) {
  // Enough of the bad text to recognise it in a message, not the whole of a crafted part.
  constexpr std::size_t kShown = 40;
  // The length is counted in bytes. A text of exactly 40 is shown whole; at 41 the first 40 are
  // followed by an ellipsis inside the closing bracket.
  return "「" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "…」" : "」");
}

// The limits in these sentences come from the constants that XmlReader enforces, so a changed
// limit changes its wording too.
std::string XmlFaultText(XmlFault fault) {
  switch (fault) {
    // None shares the wording of Malformed, so a caller gets a sentence even where no fault was
    // recorded.
    case XmlFault::None:
    case XmlFault::Malformed:
      return "XML として正しくありません";
    case XmlFault::BadReference:
      return "文字参照が正しくありません";
    case XmlFault::TextOutsideRoot:
      return "ルート要素の外に文字があります";
    case XmlFault::BadProcessingInstruction:
      return "処理命令が正しくありません";
    case XmlFault::DeclarationNotFirst:
      return "XML 宣言が文書の先頭にありません";
    case XmlFault::NotUtf8:
      return "UTF-8 以外の文字コードの XML には対応していません";
    case XmlFault::UnmatchedEndTag:
      return "開始タグと終了タグが対応していません";
    case XmlFault::TooManyAttributes:
      return "属性が多すぎます。1 つのタグに " + Count(xlsx::kMaxXmlAttributes) + " 個までです";
    // The shift by 20 turns bytes into whole MiB and drops a remainder, so the limit reads exactly
    // only while it is a multiple of 1 MiB.
    case XmlFault::TokenTooLong:
      return "タグかコメントが長すぎます。" + Count(xlsx::kMaxXmlTokenBytes >> 20) +
             " MiB までです";
    case XmlFault::TooDeep:
      return "要素の入れ子が深すぎます。" + Count(xlsx::kMaxXmlDepth) + " 段までです";
    case XmlFault::SecondRoot:
      return "ルート要素が 2 つあります";
    case XmlFault::NameTooLong:
      return "要素名が長すぎます";
    case XmlFault::TooManyNamespaces:
      return "名前空間の宣言が多すぎます。同時に " + Count(xlsx::kMaxXmlNamespaceBindings) +
             " 個までです";
    case XmlFault::UndeclaredPrefix:
      return "名前空間の接頭辞が宣言されていません";
    case XmlFault::Doctype:
      return "文書型宣言（DOCTYPE）は受け付けません";
    case XmlFault::CutOff:
      return "文書が途中で終わっています";
    case XmlFault::NoElement:
      return "XML の要素がありません";
  }
  // A fault out of the enumeration's range is worded as the plainest one.
  return XmlFaultText(XmlFault::Malformed);
}

// Folds the detailed problems into the kinds of WorkbookErrorKind. The sentence may differ within
// a kind: a loop of links and a file that cannot be read are both FileUnreadable here but are
// worded apart in DescribeReadError.
WorkbookErrorKind KindOf(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::FileMissing:
      return WorkbookErrorKind::FileMissing;
    case ReadProblem::IsFolder:
    case ReadProblem::IsFifo:
    case ReadProblem::IsDevice:
    case ReadProblem::NotARegularFile:
      return WorkbookErrorKind::NotARegularFile;
    case ReadProblem::SymlinkLoop:
    case ReadProblem::FileUnreadable:
      return WorkbookErrorKind::FileUnreadable;
    case ReadProblem::NotAZip:
    case ReadProblem::EncryptedFile:
    case ReadProblem::LegacyBinary:
    case ReadProblem::NoWorkbookPart:
      return WorkbookErrorKind::NotAWorkbook;
    case ReadProblem::DamagedZip:
    case ReadProblem::RepeatedEntry:
      return WorkbookErrorKind::DamagedFile;
    case ReadProblem::SheetMissing:
      return WorkbookErrorKind::SheetMissing;
    case ReadProblem::RepeatedSheetName:
      return WorkbookErrorKind::SheetAmbiguous;
    // Takes the faults inside the archive's parts, such as PartMissing, BadXml, TooManyCells or
    // BadSharedString. A problem added to ReadProblem lands here too unless it gets a case above,
    // and the default keeps the compiler from warning about it.
    default:
      return WorkbookErrorKind::DamagedPart;
  }
}

// The note in brackets at the end, for whoever repairs the file: the part, the cell and what
// was found there.
std::u16string Note(const xlsx::ReadError& error) {
  // With part "a.xml", cell "B3" and a finding, the note reads （部品 a.xml のセル B3：…）. A missing
  // piece takes its joining words with it: a cell alone starts with セル, and a finding alone has no
  // colon.
  std::string note;
  if (!error.part.empty()) note = "部品 " + error.part;
  if (!error.cell.empty()) note += (note.empty() ? "セル " : " のセル ") + error.cell;
  const std::string finding = FindingText(error);
  if (!finding.empty()) note += (note.empty() ? "" : "：") + finding;
  // An empty note gives no brackets, so callers can append the result without checking it.
  return note.empty() ? u"" : u"（" + Utf8ToUtf16(note) + u"）";
}

// A subject followed by its particle: a blank after a path, none after a closing bracket.
std::u16string Subject(const std::u16string& who) {
  return who.ends_with(u"」") ? who : who + u" ";
}

}  // namespace

std::string XmlFailureText(const xlsx::XmlFailure& failure) {
  return Count(failure.line) + " 行目、" + XmlFaultText(failure.fault);
}

// The meaning of number depends on the finding: entries for EntryCount, bytes for InflatedSize, a
// row for RowOutOfOrder. Whoever sets a finding must fill the fields that its case reads here. An
// empty result makes Note leave the finding out.
std::string FindingText(const xlsx::ReadError& error) {
  switch (error.finding) {
    case Finding::None:
    case Finding::MissingString:  // worded in the message itself
      return "";
    case Finding::ChecksumMismatch:
      return "検査値（CRC）が中身と合いません";
    case Finding::SizeMismatch:
      return "大きさが記録と合いません";
    case Finding::CutOff:
      return "途中で切れています";
    case Finding::NotInflatable:
      return "展開できません";
    case Finding::EntryCount:
      return "部品が " + Count(error.number) + " 個あります（" + Count(xlsx::kMaxZipEntries) +
             " 個まで）";
    case Finding::InflatedSize:
      return "展開すると " + Count(error.number >> 20) + " MiB を超えます";
    case Finding::InflateRatio:
      return "展開すると圧縮された大きさの " + Count(xlsx::kMaxInflateRatio) + " 倍を超えます";
    case Finding::Xml:
      return XmlFailureText(error.xml);
    case Finding::NotRelationships:
      return "関係の一覧ではありません";
    case Finding::NotSharedStrings:
      return "共有文字列の一覧ではありません";
    case Finding::NotWorkbookBody:
      return "ブックの本体ではありません";
    case Finding::RepeatedRelationshipId:
      return "関係の番号「" + error.value + "」が 2 つあります";
    case Finding::SheetTarget:
      return "シートの置き場所「" + error.value + "」";
    case Finding::RowNumber:
      return "行番号" + Quoted(error.value);
    case Finding::RowPastLastRow:
      return "シートの最後の行より後の行";
    // number is the row at fault and previous the one it follows in the file: 3 and 5 say that row
    // 3 stands after row 5.
    case Finding::RowOutOfOrder:
      return Count(error.number) + " 行目が " + Count(error.previous) +
             " 行目の後にあります（行の順番が正しくありません）";
    case Finding::CellsInRow:
      return Count(error.number) + " 行目のセルが " + Count(xlsx::kMaxCellsPerRow) +
             " 個を超えています";
    case Finding::CellsInKeptRows:
      return Count(xlsx::kKeptRows) + " 行目までのセルが " + Count(xlsx::kMaxCellsPerPart) +
             " 個を超えています";
    // Quoted brings its own brackets, so the words before it have none; an empty value shows as an
    // empty pair.
    case Finding::CellRef:
      return "セル番地" + Quoted(error.value);
    case Finding::CellPastLastColumn:
      return Count(error.number) + " 行目の最後の列より右のセル";
    case Finding::CellType:
      return "セルの型" + Quoted(error.value);
    case Finding::Number:
      return "数値" + Quoted(error.value);
    case Finding::SharedStringIndex:
      return "共有文字列の番号" + Quoted(error.value);
    case Finding::Boolean:
      return "真偽値" + Quoted(error.value);
    case Finding::Date:
      return "日付" + Quoted(error.value);
  }
  // Reached by a value without a case above. As the switch has no default, a compiler that checks
  // enum switches can point out a finding that was added but not worded.
  return "";
}

// The kind follows from error.problem alone; the path and the sheet name only enter the wording.
// The messages about size, amount and damage name the sheet only if error.inSheet is set, which
// ReadSheetCells does for faults met while reading the cells.
WorkbookError DescribeReadError(const xlsx::ReadError& error, std::u16string_view displayPath,
                                std::u16string_view sheetName) {
  const std::u16string file = u"データファイル " + std::u16string(displayPath);
  const std::u16string sheet = u"シート「" + std::u16string(sheetName) + u"」";
  // Where the fault lies inside the chosen sheet, the pupil is told which sheet it is.
  const std::u16string where = error.inSheet ? file + u" の" + sheet : file;
  const std::u16string fileIs = file + u" は、";
  std::u16string text;
  switch (error.problem) {
    case ReadProblem::FileMissing:
      text = file + u" が見つかりません。";
      break;
    case ReadProblem::IsFolder:
      text = fileIs + u"ファイルではなくフォルダーです。";
      break;
    case ReadProblem::IsFifo:
      text = fileIs + u"ファイルではなく名前付きパイプ（FIFO）です。";
      break;
    case ReadProblem::IsDevice:
      text = fileIs + u"ファイルではなく装置（デバイス）です。";
      break;
    case ReadProblem::NotARegularFile:
      text = fileIs + u"普通のファイルではありません。";
      break;
    case ReadProblem::SymlinkLoop:
      text = fileIs + u"シンボリックリンクが輪になっていて開けません。";
      break;
    case ReadProblem::FileUnreadable:
      text = file +
             u" を開けません。ファイルを読む権限と、そのフォルダーに入る権限があるか確かめてくだ"
             u"さい。";
      break;
    case ReadProblem::NotAZip:
      text = file + u" は Excel のブック（.xlsx 形式）ではないため読めません。";
      break;
    case ReadProblem::DamagedZip:
      text = file +
             u" は途中で切れているか壊れているため読めません。保存し直すか、コピーし直してくだ"
             u"さい。" +
             Note(error);
      break;
    case ReadProblem::RepeatedEntry:
      // The part's name belongs inside this sentence, so Note is not added, as it would repeat it.
      // Without a name the blanks around it go too.
      text = file + u" は壊れているため読めません（同じ名前の部品" +
             (error.part.empty() ? u"" : u" " + Utf8ToUtf16(error.part) + u" ") +
             u"が 2 つあります）。";
      break;
    case ReadProblem::EncryptedFile:
      text =
          file + u" はパスワードで保護されているため読めません。保護を外して保存し直してください。";
      break;
    case ReadProblem::LegacyBinary:
      text = file + u" は古い形式（.xls）のブックです。.xlsx 形式で保存し直してください。";
      break;
    case ReadProblem::NoWorkbookPart:
      text = file + u" の中にブックの本体が見つかりません。" + Note(error);
      break;
    // ReadSheetCells returns this problem and the next before it starts on the cells, where
    // inSheet is set, so both name the sheet directly instead of through where.
    case ReadProblem::SheetMissing:
      text = file + u" に" + sheet + u"がありません。";
      break;
    case ReadProblem::RepeatedSheetName:
      text = file + u" に" + sheet + u"が 2 つあり、どちらを読むか決められません。";
      break;
    case ReadProblem::NotAWorksheet:
      text = file + u" の" + sheet + u"は、ワークシートではない部品を指しているため読めません。" +
             Note(error);
      break;
    case ReadProblem::PartTooLarge:
      text = Subject(where) + u"は大きすぎるため読めません。" + Note(error);
      break;
    case ReadProblem::TooManyCells:
      text = Subject(where) + u"はセルが多すぎるため読めません。" + Note(error);
      break;
    case ReadProblem::TooMuchText:
      text = Subject(where) + u"は文字が多すぎるため読めません（1 枚のシートで " +
             Utf8ToUtf16(std::to_string(xlsx::kMaxKeptTextUnits)) + u" 文字まで）。" + Note(error);
      break;
    case ReadProblem::BadSharedString:
      // The cell and the string's index are part of the sentence, and FindingText gives nothing
      // for MissingString, so no note follows. A cell B7 that refers to string 12 is reported with
      // both.
      text = Subject(where) + u"のセル " + Utf8ToUtf16(error.cell) +
             u" が、ない文字列（共有文字列 " + Utf8ToUtf16(Count(error.number)) +
             u" 番）を指しています。ファイルが壊れています。";
      break;
    // Four problems share one sentence; the part and the finding in the note are what tells them
    // apart.
    case ReadProblem::PartMissing:
    case ReadProblem::PartUnreadable:
    case ReadProblem::BadXml:
    case ReadProblem::BadContent:
      text = Subject(where) + u"が壊れているため読めません。" + Note(error);
      break;
  }
  // The switch above has no default: a problem without a case there would still get a kind from
  // KindOf, but an empty text.
  return WorkbookError{KindOf(error.problem), std::move(text)};
}

}  // namespace dosu
