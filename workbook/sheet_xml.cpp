#include "workbook/sheet_xml.h"

#include "core/utf.h"
#include "workbook/cell_value.h"

namespace dosu::xlsx {
namespace {

std::string Quoted(std::string_view text) {
  // Enough of the bad text to recognise it in a message, not the whole of a crafted part.
  constexpr std::size_t kShown = 40;
  return "「" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "…」" : "」");
}

const std::string& TooMuchText() {
  static const std::string text =
      "セルの文字が多すぎます（1 枚のシートで " + std::to_string(kMaxKeptTextUnits) + " 文字まで）";
  return text;
}

}  // namespace

void SheetXmlParser::fail(ReadProblem problem, std::string detail, std::string cell) {
  if (!problem_) problem_ = ReadError{problem, "", std::move(detail), std::move(cell)};
}

void SheetXmlParser::startElement(std::string_view localName, const XmlAttributes& attributes) {
  if (!sawRoot_) {
    sawRoot_ = true;
    // A relationship may name any part as the sheet; only a worksheet has cells to read.
    if (localName != "worksheet") return fail(ReadProblem::NotAWorksheet, "");
  }
  if (localName == "sheetData") {
    inSheetData_ = true;
  } else if (!inSheetData_) {
    return;
  } else if (localName == "row") {
    startRow(attributes);
  } else if (!inRow_) {
    return;
  } else if (localName == "c") {
    startCell(attributes);
  } else if (!inCell_) {
    return;
  } else if (localName == "v") {
    inValue_ = true;
    sawValue_ = true;
  } else if (localName == "is") {
    inInline_ = true;
    sawInline_ = true;
  } else if (inInline_) {
    inline_.startElement(localName);
  }
}

void SheetXmlParser::endElement(std::string_view localName) {
  if (localName == "sheetData") {
    inSheetData_ = false;
  } else if (localName == "row") {
    inRow_ = false;
  } else if (!inCell_) {
    return;
  } else if (localName == "c") {
    finishCell();
  } else if (localName == "v") {
    inValue_ = false;
  } else if (localName == "is") {
    inInline_ = false;
  } else if (inInline_) {
    inline_.endElement(localName);
  }
}

void SheetXmlParser::characters(std::string_view text) {
  if (!isKept_) return;
  if (inValue_) value_.append(text);
  if (inInline_) inline_.characters(text);
}

void SheetXmlParser::startRow(const XmlAttributes& attributes) {
  long row = row_ + 1;
  if (const auto r = attributes.plain("r")) {
    const auto parsed = ParseRowNumber(*r);
    if (!parsed) return fail(ReadProblem::BadContent, "行番号" + Quoted(*r));
    row = *parsed;
  } else if (row > kMaxSheetRow) {
    return fail(ReadProblem::BadContent, "シートの最後の行より後の行");
  }
  row_ = row;
  lastColumn_ = 0;
  cellsInRow_ = 0;
  inRow_ = true;
  if (row_ > kKeptRows) isPastKeptRows_ = true;
}

void SheetXmlParser::startCell(const XmlAttributes& attributes) {
  if (++cellsInRow_ > kMaxCellsPerRow || ++cellsInPart_ > kMaxCellsPerPart) {
    return fail(ReadProblem::TooManyCells, std::to_string(row_) + " 行目");
  }
  CellRef ref{row_, lastColumn_ + 1};
  if (const auto r = attributes.plain("r")) {
    const auto parsed = ParseCellRef(*r);
    if (!parsed) return fail(ReadProblem::BadContent, "セル番地" + Quoted(*r));
    ref = *parsed;
  } else if (ref.column > kMaxSheetColumn) {
    return fail(ReadProblem::BadContent, std::to_string(row_) + " 行目の最後の列より右のセル");
  }

  CellType type = CellType::Number;
  if (const auto t = attributes.plain("t")) {
    const std::string_view name = *t;
    if (name == "n")
      type = CellType::Number;
    else if (name == "s")
      type = CellType::SharedString;
    else if (name == "inlineStr")
      type = CellType::InlineString;
    else if (name == "str")
      type = CellType::FormulaString;
    else if (name == "b")
      type = CellType::Boolean;
    else if (name == "e")
      type = CellType::Error;
    else if (name == "d")
      type = CellType::Date;
    else
      return fail(ReadProblem::BadContent, "セルの型" + Quoted(name), FormatCellRef(ref));
  }

  lastColumn_ = ref.column;
  ref_ = ref;
  type_ = type;
  inCell_ = true;
  isKept_ = SheetCells::isKept(ref.row, ref.column);
  inValue_ = sawValue_ = inInline_ = sawInline_ = false;
  value_.clear();
  inline_.clear();
}

void SheetXmlParser::keepText(std::u16string text) {
  if (!budget_.take(text.size())) {
    return fail(ReadProblem::TooMuchText, TooMuchText(), FormatCellRef(ref_));
  }
  cells_.at(static_cast<int>(ref_.row), ref_.column) = Value(std::move(text));
}

void SheetXmlParser::finishCell() {
  inCell_ = false;
  if (!isKept_) return;
  isKept_ = false;
  if (value_.isTooLong() || inline_.text().isTooLong()) {
    return fail(ReadProblem::TooMuchText, TooMuchText(), FormatCellRef(ref_));
  }
  Value& cell = cells_.at(static_cast<int>(ref_.row), ref_.column);
  const std::string& v = value_.utf8();

  switch (type_) {
    case CellType::InlineString:
      if (sawInline_)
        keepText(inline_.text().cellText());
      else
        cell = Value();
      return;
    case CellType::FormulaString:
      if (sawValue_)
        keepText(value_.cellText());
      else
        cell = Value();
      return;
    default:
      break;
  }

  // A cell without a value (one that only carries a style) is empty, whatever its type says; so
  // is a formula saved without computing it, which some writers store as an empty <v/>.
  if (!sawValue_ || v.empty()) {
    cell = Value();
    return;
  }
  switch (type_) {
    case CellType::Number: {
      const auto number = ParseCellNumber(v);
      if (!number) return fail(ReadProblem::BadContent, "数値" + Quoted(v), FormatCellRef(ref_));
      cell = Value(*number);
      return;
    }
    case CellType::SharedString: {
      const auto index = ParseSharedIndex(v);
      if (!index) {
        return fail(ReadProblem::BadContent, "共有文字列の番号" + Quoted(v), FormatCellRef(ref_));
      }
      cell = Value();
      int& at = sharedAt_[static_cast<std::size_t>(ref_.row - 1) * kKeptColumns +
                          static_cast<std::size_t>(ref_.column - 1)];
      if (at >= 0) {
        sharedCells_[static_cast<std::size_t>(at)].index = *index;
      } else {
        at = static_cast<int>(sharedCells_.size());
        sharedCells_.push_back(SharedCell{ref_, *index});
      }
      return;
    }
    case CellType::Boolean: {
      auto text = BooleanText(v);
      if (!text) return fail(ReadProblem::BadContent, "真偽値" + Quoted(v), FormatCellRef(ref_));
      cell = Value(std::move(*text));
      return;
    }
    case CellType::Error:
      keepText(Utf8ToUtf16(v));
      return;
    case CellType::Date: {
      const auto serial = IsoDateSerial(v);
      if (!serial) return fail(ReadProblem::BadContent, "日付" + Quoted(v), FormatCellRef(ref_));
      cell = Value(*serial);
      return;
    }
    default:
      return;
  }
}

}  // namespace dosu::xlsx
