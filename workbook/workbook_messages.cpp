#include "workbook/workbook_messages.h"

#include "core/utf.h"

namespace dosu {
namespace {

using xlsx::ReadProblem;

WorkbookErrorKind KindOf(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::FileUnreadable:
      return WorkbookErrorKind::FileMissing;
    case ReadProblem::NotAZip:
    case ReadProblem::EncryptedFile:
    case ReadProblem::LegacyBinary:
    case ReadProblem::NoWorkbookPart:
      return WorkbookErrorKind::NotAWorkbook;
    case ReadProblem::SheetMissing:
      return WorkbookErrorKind::SheetMissing;
    default:
      return WorkbookErrorKind::DamagedPart;
  }
}

// The technical note in brackets at the end: the part, the cell and what was found there.
std::u16string Note(const xlsx::ReadError& error) {
  std::string note = error.part;
  if (!error.cell.empty()) note += (note.empty() ? "" : " ") + std::string("セル ") + error.cell;
  if (!error.detail.empty()) note += (note.empty() ? "" : ": ") + error.detail;
  return note.empty() ? u"" : u"（" + Utf8ToUtf16(note) + u"）";
}

}  // namespace

WorkbookError DescribeReadError(const xlsx::ReadError& error, std::u16string_view displayPath,
                                std::u16string_view sheetName) {
  const std::u16string file = u"データファイル " + std::u16string(displayPath);
  const std::u16string sheet = u"シート「" + std::u16string(sheetName) + u"」";
  // Where the fault lies inside the chosen sheet, the pupil is told which sheet it is.
  const std::u16string where = error.inSheet ? file + u" の" + sheet : file;
  std::u16string text;
  switch (error.problem) {
    case ReadProblem::FileUnreadable:
      text = file + u" を開けません。ファイルを読む権限があるか確かめてください。";
      break;
    case ReadProblem::NotAZip:
      text = file + u" は Excel のブック（.xlsx 形式）ではないため読めません。" + Note(error);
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
    case ReadProblem::PartTooLarge:
      text = where + u" は大きすぎるため読めません。" + Note(error);
      break;
    case ReadProblem::BadSharedString:
      text = where + u" のセル " + Utf8ToUtf16(error.cell) + u" が、ない文字列（共有文字列 " +
             Utf8ToUtf16(error.detail) + u" 番）を指しています。ファイルが壊れています。";
      break;
    case ReadProblem::PartMissing:
    case ReadProblem::PartUnreadable:
    case ReadProblem::BadXml:
    case ReadProblem::BadContent:
      text = where + u" が壊れているため読めません。" + Note(error);
      break;
  }
  return WorkbookError{KindOf(error.problem), std::move(text)};
}

}  // namespace dosu
