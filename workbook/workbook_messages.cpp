#include "workbook/workbook_messages.h"

#include "core/utf.h"
#include "workbook/cell_text.h"

namespace dosu {
namespace {

using xlsx::ReadProblem;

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
    default:
      return WorkbookErrorKind::DamagedPart;
  }
}

// The note in brackets at the end, for whoever repairs the file: the part, the cell and what
// was found there.
std::u16string Note(const xlsx::ReadError& error) {
  std::string note;
  if (!error.part.empty()) note = "部品 " + error.part;
  if (!error.cell.empty()) note += (note.empty() ? "セル " : " のセル ") + error.cell;
  if (!error.detail.empty()) note += (note.empty() ? "" : "：") + error.detail;
  return note.empty() ? u"" : u"（" + Utf8ToUtf16(note) + u"）";
}

// A subject followed by its particle: a blank after a path, none after a closing bracket.
std::u16string Subject(const std::u16string& who) {
  return who.ends_with(u"」") ? who : who + u" ";
}

}  // namespace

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
      text = Subject(where) + u"のセル " + Utf8ToUtf16(error.cell) +
             u" が、ない文字列（共有文字列 " + Utf8ToUtf16(error.detail) +
             u" 番）を指しています。ファイルが壊れています。";
      break;
    case ReadProblem::PartMissing:
    case ReadProblem::PartUnreadable:
    case ReadProblem::BadXml:
    case ReadProblem::BadContent:
      text = Subject(where) + u"が壊れているため読めません。" + Note(error);
      break;
  }
  return WorkbookError{KindOf(error.problem), std::move(text)};
}

}  // namespace dosu
