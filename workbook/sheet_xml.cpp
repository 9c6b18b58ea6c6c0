#include "workbook/sheet_xml.h"

#include "core/utf.h"
#include "workbook/cell_value.h"
#include "workbook/plain_cell.h"
#include "workbook/xml_chars.h"

namespace dosu::xlsx {
namespace {

// A value the sheet cannot use, with the cell where there is one.
ReadError BadValue(Finding finding, std::string_view value, std::string cell = {}) {
  return ReadError{.problem = ReadProblem::BadContent,
                   .finding = finding,
                   .value = std::string(value),
                   .cell = std::move(cell)};
}

}  // namespace

void SheetXmlParser::Fail(ReadError error) {
  if (!problem_) problem_ = std::move(error);
}

bool IsSheetNamespace(std::string_view ns) {
  return ns.empty() || ns == "http://schemas.openxmlformats.org/spreadsheetml/2006/main" ||
         ns == "http://purl.oclc.org/ooxml/spreadsheetml/main";
}

void SheetXmlParser::startElement(std::string_view localName, const XmlAttributes& attributes) {
  const bool isForeign = !IsSheetNamespace(attributes.elementNamespace());
  if (!sawRoot_) {
    sawRoot_ = true;
    // A relationship may name any part as the sheet; only a worksheet has cells to read.
    if (localName != "worksheet" || isForeign) return Fail(ReadError{ReadProblem::NotAWorksheet});
  }
  if (isForeign) {
    isPassingForeign_ = true;
    return;
  }
  if (localName == "sheetData") {
    inSheetData_ = true;
  } else if (!inSheetData_) {
    return;
  } else if (localName == "row") {
    StartRow(attributes.plain("r"));
  } else if (!inRow_) {
    return;
  } else if (localName == "c") {
    const auto r = attributes.plain("r");
    const auto t = attributes.plain("t");
    StartCell(r ? *r : std::string_view(), t ? *t : std::string_view());
  } else if (!inCell_) {
    return;
  } else if (localName == "v") {
    inValue_ = true;
    sawValue_ = true;
  } else if (localName == "is") {
    inInline_ = true;
    sawInline_ = true;
  } else if (inInline_) {
    inline_.EnterElement(localName);
  }
}

void SheetXmlParser::endElement(std::string_view localName) {
  if (isPassingForeign_) {
    isPassingForeign_ = false;
  } else if (localName == "sheetData") {
    inSheetData_ = false;
  } else if (localName == "row") {
    inRow_ = false;
  } else if (!inCell_) {
    return;
  } else if (localName == "c") {
    FinishCell(value_.utf8());
  } else if (localName == "v") {
    inValue_ = false;
  } else if (localName == "is") {
    inInline_ = false;
  } else if (inInline_) {
    inline_.LeaveElement(localName);
  }
}

void SheetXmlParser::characters(std::string_view text) {
  if (!isKept_) {
    sawText_ = sawText_ || ((inValue_ || inInline_) && !text.empty());
    return;
  }
  if (inValue_) value_.Append(text);
  if (inInline_) inline_.AddCharacters(text);
}

void SheetXmlParser::StartRow(std::optional<std::string_view> r) {
  long row = row_ + 1;
  if (r) {
    const auto parsed = ParseRowNumber(*r);
    if (!parsed) return Fail(BadValue(Finding::RowNumber, *r));
    row = *parsed;
  } else if (row > kMaxSheetRow) {
    return Fail(ReadError{ReadProblem::BadContent, "", Finding::RowPastLastRow});
  }
  // Writers store rows from the top down; a sheet read up to its kept rows would otherwise
  // miss the rows that come later.
  if (row < row_) {
    return Fail(ReadError{.finding = Finding::RowOutOfOrder,
                          .number = static_cast<std::uint64_t>(row),
                          .previous = static_cast<std::uint64_t>(row_)});
  }
  row_ = row;
  lastColumn_ = 0;
  cellsInRow_ = 0;
  inRow_ = true;
}

std::size_t SheetXmlParser::ReadPlainRun(std::string_view buffer, std::size_t at,
                                         std::size_t levelsLeft, std::string_view defaultNs) {
  // An unprefixed row or cell is one of the sheet's only where the sheet's namespace is the
  // default one.
  if (!inSheetData_ || inCell_ || isDone() || !IsSheetNamespace(defaultNs)) return at;
  if (!inRow_) return ReadPlainRows(buffer, at, levelsLeft);
  // A cell and its <v> open two levels below the row.
  return levelsLeft < 2 ? at : ReadPlainCells(buffer, at);
}

std::size_t SheetXmlParser::ReadPlainRows(std::string_view buffer, std::size_t at,
                                          std::size_t levelsLeft) {
  // A row, a cell in it and the cell's <v>.
  if (levelsLeft < 3) return at;
  for (;;) {
    const auto start = ReadPlainRowStart(buffer, at);
    if (!start) return at;
    // The cells are gathered before any is taken: a row that turns out not to be plain, or not
    // to lie whole in the buffer, is left to the reader untouched.
    std::size_t end = start->end;
    rowCells_.clear();
    if (!start->isEmptyElement) {
      for (;;) {
        while (end < buffer.size() && IsXmlBlank(buffer[end])) ++end;
        if (!ReadPlainCell(buffer, end, rowCells_.emplace_back())) {
          rowCells_.pop_back();
          break;
        }
        end = rowCells_.back().end;
        // One cell more than a row holds is refused once taken, whatever follows it.
        if (rowCells_.size() > kMaxCellsPerRow) break;
      }
      if (rowCells_.size() <= kMaxCellsPerRow) {
        end = ReadPlainRowEnd(buffer, end);
        if (end == 0) return at;
      }
    }
    StartRow(start->r);
    if (problem_) return start->end;
    for (const PlainCell& cell : rowCells_) {
      if (!TakePlainCell(cell)) return cell.end;
    }
    inRow_ = false;
    at = end;
    while (at < buffer.size() && IsXmlBlank(buffer[at])) ++at;
    if (at == buffer.size() || buffer[at] != '<') return at;
  }
}

std::size_t SheetXmlParser::ReadPlainCells(std::string_view buffer, std::size_t at) {
  for (;;) {
    if (!ReadPlainCell(buffer, at, cell_)) return at;
    at = cell_.end;
    if (!TakePlainCell(cell_)) return at;
    while (at < buffer.size() && IsXmlBlank(buffer[at])) ++at;
    if (at == buffer.size() || buffer[at] != '<') return at;
  }
}

bool SheetXmlParser::TakePlainCell(const PlainCell& cell) {
  if (isPastKeptRows()) {
    ScanCell(cell.r, cell.hasValue && !cell.value.empty());
    return !problem_;
  }
  // A number or a shared string, nearly every cell of a sheet, is placed and kept without the
  // state that the events of other cells go through.
  const bool isNumber = !cell.t.data();
  if ((isNumber || cell.t == "s") && cell.hasValue && !cell.value.empty()) {
    const auto placed = PlaceCell(cell.r);
    if (!placed) return false;
    lastColumn_ = placed->column;
    ref_ = *placed;
    if (!SheetCells::isKept(placed->row, placed->column)) return true;
    if (isNumber) {
      KeepNumber(cell.value);
    } else {
      KeepSharedIndex(cell.value);
    }
    return !problem_;
  }
  StartCell(cell.r, cell.t);
  if (problem_) return false;
  sawValue_ = cell.hasValue;
  FinishCell(cell.value);
  return !problem_;
}

void SheetXmlParser::ScanCell(std::string_view r, bool hasValue) {
  if (++cellsInRow_ > kMaxCellsPerRow) {
    return Fail(ReadError{.problem = ReadProblem::TooManyCells,
                          .finding = Finding::CellsInRow,
                          .number = static_cast<std::uint64_t>(row_)});
  }
  int column = lastColumn_ + 1;
  if (r.data()) {
    // Only the column matters here; the references of a large sheet's cells are most of its
    // bytes, so the row is checked for being a number, not read.
    const std::string_view text = r;
    std::size_t letters = 0;
    column = 0;
    while (letters < text.size() && letters < 3 && text[letters] >= 'A' && text[letters] <= 'Z') {
      column = column * 26 + (text[letters] - 'A' + 1);
      ++letters;
    }
    const bool isRow = letters < text.size() && text[letters] >= '1' && text[letters] <= '9';
    if (letters == 0 || !isRow || column > kMaxSheetColumn) {
      return Fail(BadValue(Finding::CellRef, text));
    }
  } else if (column > kMaxSheetColumn) {
    return Fail(ReadError{.finding = Finding::CellPastLastColumn,
                          .number = static_cast<std::uint64_t>(row_)});
  }
  lastColumn_ = column;
  if (hasValue && column <= kKeptColumns) cells_.countValueBelowKeptRows(column);
}

std::optional<CellRef> SheetXmlParser::PlaceCell(std::string_view r) {
  if (++cellsInRow_ > kMaxCellsPerRow) {
    Fail(ReadError{.problem = ReadProblem::TooManyCells,
                   .finding = Finding::CellsInRow,
                   .number = static_cast<std::uint64_t>(row_)});
    return std::nullopt;
  }
  if (++cellsInPart_ > kMaxCellsPerPart) {
    Fail(ReadError{ReadProblem::TooManyCells, "", Finding::CellsInKeptRows});
    return std::nullopt;
  }
  CellRef ref{row_, lastColumn_ + 1};
  if (r.data()) {
    const auto parsed = ParseCellRef(r);
    if (!parsed) {
      Fail(BadValue(Finding::CellRef, r));
      return std::nullopt;
    }
    ref = *parsed;
  } else if (ref.column > kMaxSheetColumn) {
    Fail(ReadError{.finding = Finding::CellPastLastColumn,
                   .number = static_cast<std::uint64_t>(row_)});
    return std::nullopt;
  }
  return ref;
}

void SheetXmlParser::StartCell(std::string_view r, std::string_view t) {
  if (isPastKeptRows()) {
    // Scanned as a plain cell is, once its value is known to be there or not.
    ScanCell(r, false);
    ref_ = CellRef{row_, lastColumn_};
    inCell_ = true;
    isKept_ = false;
    inValue_ = sawValue_ = inInline_ = sawInline_ = sawText_ = false;
    return;
  }
  const auto placed = PlaceCell(r);
  if (!placed) return;
  const CellRef ref = *placed;

  CellType type = CellType::Number;
  if (t.data()) {
    const std::string_view name = t;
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
      return Fail(BadValue(Finding::CellType, name, FormatCellRef(ref)));
  }

  lastColumn_ = ref.column;
  ref_ = ref;
  type_ = type;
  inCell_ = true;
  isKept_ = SheetCells::isKept(ref.row, ref.column);
  inValue_ = sawValue_ = inInline_ = sawInline_ = sawText_ = false;
  value_.Clear();
  inline_.Clear();
}

void SheetXmlParser::KeepText(std::u16string text) {
  if (!budget_.Take(text.size())) {
    return Fail(ReadError{.problem = ReadProblem::TooMuchText, .cell = FormatCellRef(ref_)});
  }
  cells_.at(static_cast<int>(ref_.row), ref_.column) = Value(std::move(text));
}

void SheetXmlParser::KeepNumber(std::string_view v) {
  // A text of at most 15 digits is its own shown form, which NumericValue finds at once; the 17
  // digits that writers store for most doubles are rounded here from their text.
  constexpr std::size_t kShortText = 16;
  const bool isLong = v.size() > kShortText;
  const auto number = ReadCellNumber(v, isLong);
  if (!number) return Fail(BadValue(Finding::Number, v, FormatCellRef(ref_)));
  const int row = static_cast<int>(ref_.row);
  cells_.at(row, ref_.column) = Value(number->value);
  if (isLong) {
    cells_.setShownNumber(row, ref_.column, number->shown);
  } else if (number->shown) {
    cells_.addShownNumber(row, ref_.column, *number->shown);
  } else {
    // A cell written twice in a crafted part keeps no shown number of its earlier text.
    cells_.setShownNumber(row, ref_.column, std::nullopt);
  }
}

void SheetXmlParser::KeepSharedIndex(std::string_view v) {
  const auto index = ParseSharedIndex(v);
  if (!index) return Fail(BadValue(Finding::SharedStringIndex, v, FormatCellRef(ref_)));
  const int row = static_cast<int>(ref_.row);
  cells_.at(row, ref_.column) = Value();
  cells_.setShownNumber(row, ref_.column, std::nullopt);
  int& at = sharedAt_[static_cast<std::size_t>(ref_.row - 1) * kKeptColumns +
                      static_cast<std::size_t>(ref_.column - 1)];
  if (at >= 0) {
    sharedCells_[static_cast<std::size_t>(at)].index = *index;
  } else {
    at = static_cast<int>(sharedCells_.size());
    sharedCells_.push_back(SharedCell{ref_, *index});
  }
}

void SheetXmlParser::FinishCell(std::string_view v) {
  inCell_ = false;
  if (!isKept_) {
    if (sawText_ && isPastKeptRows() && ref_.column <= kKeptColumns) {
      cells_.countValueBelowKeptRows(ref_.column);
    }
    return;
  }
  isKept_ = false;
  if (value_.isTooLong() || inline_.text().isTooLong()) {
    return Fail(ReadError{.problem = ReadProblem::TooMuchText, .cell = FormatCellRef(ref_)});
  }
  Value& cell = cells_.at(static_cast<int>(ref_.row), ref_.column);
  // A cell written twice in a crafted part keeps no shown number of its earlier text.
  cells_.setShownNumber(static_cast<int>(ref_.row), ref_.column, std::nullopt);

  switch (type_) {
    case CellType::InlineString:
      if (sawInline_)
        KeepText(inline_.text().cellText());
      else
        cell = Value();
      return;
    case CellType::FormulaString:
      if (sawValue_)
        KeepText(CellText(v));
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
    case CellType::Number:
      return KeepNumber(v);
    case CellType::SharedString:
      return KeepSharedIndex(v);
    case CellType::Boolean: {
      auto text = BooleanText(v);
      if (!text) return Fail(BadValue(Finding::Boolean, v, FormatCellRef(ref_)));
      cell = Value(std::move(*text));
      return;
    }
    case CellType::Error:
      KeepText(Utf8ToUtf16(v));
      return;
    case CellType::Date: {
      const auto serial = IsoDateSerial(v);
      if (!serial) return Fail(BadValue(Finding::Date, v, FormatCellRef(ref_)));
      cell = Value(*serial);
      return;
    }
    default:
      return;
  }
}

}  // namespace dosu::xlsx
