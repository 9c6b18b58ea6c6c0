#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workbook/cell_ref.h"
#include "workbook/cell_text.h"
#include "workbook/plain_cell.h"
#include "workbook/read_error.h"
#include "workbook/sheet_cells.h"
#include "workbook/xml_reader.h"

namespace dosu::xlsx {

// A kept cell that holds a shared string, resolved once the shared strings are read.
struct SharedCell {
  CellRef ref;
  std::uint64_t index = 0;
};

// No row of a sheet holds more cells than it has columns; a part with more cells above the
// first row that is not kept than the kept rows can hold is crafted.
inline constexpr std::size_t kMaxCellsPerRow = kMaxSheetColumn;
inline constexpr std::size_t kMaxCellsPerPart = std::size_t{kKeptRows} * kMaxSheetColumn;

// Reads the <sheetData> of a worksheet into SheetCells. Cells are placed by their r reference,
// or, where a writer leaves it out, after the previous cell of the row (rows likewise after
// the previous row). Rows must come in order, to the end of the sheet: a row that came back
// above the kept rows after them would otherwise be lost. Below the kept rows the cells are only
// scanned, to count the values of each kept column there. The text kept from the cells is
// counted in the sheet's budget, which the shared strings use as well.
// Whether ns is the namespace of a worksheet's elements, transitional or strict; an element
// without any namespace counts as one too, as hand-written sheets often leave it out.
bool IsSheetNamespace(std::string_view ns);

class SheetXmlParser : public XmlHandler {
 public:
  SheetXmlParser(SheetCells& cells, KeptTextBudget& budget)
      : cells_(cells),
        budget_(budget),
        sharedAt_(static_cast<std::size_t>(kKeptRows) * kKeptColumns, -1) {}

  void startElement(std::string_view localName, const XmlAttributes& attributes) override;
  void endElement(std::string_view localName) override;
  void characters(std::string_view text) override;
  bool isDone() const override { return problem_.has_value(); }
  // Elements of other namespaces (a writer's extensions) are passed over with their content.
  bool isSkipping() const override { return isPassingForeign_; }
  // The plain cells of a row, which are nearly all of a sheet, are read here without events.
  std::size_t ReadPlainRun(std::string_view buffer, std::size_t at, std::size_t levelsLeft,
                           std::string_view defaultNs) override;

  // Whether a row below the kept ones has begun: all that follows is only scanned.
  bool isPastKeptRows() const { return row_ > kKeptRows; }
  const std::vector<SharedCell>& sharedCells() const { return sharedCells_; }
  // Content that the reader cannot use (BadContent or PartTooLarge), without the part name.
  const std::optional<ReadError>& problem() const { return problem_; }

 private:
  enum class CellType { Number, SharedString, InlineString, FormulaString, Boolean, Error, Date };

  // r: the row's attribute of that name, if it has one.
  void StartRow(std::optional<std::string_view> r);
  // Whole plain rows from at, each read only once it is known to lie whole in the buffer.
  std::size_t ReadPlainRows(std::string_view buffer, std::size_t at, std::size_t levelsLeft);
  // The plain cells of the open row from at.
  std::size_t ReadPlainCells(std::string_view buffer, std::size_t at);
  // Does with a plain cell what its events would do; false where that found a problem.
  bool TakePlainCell(const PlainCell& cell);
  // r and t: the cell's attributes of those names, views without data where it has none (as in
  // PlainCell).
  void StartCell(std::string_view r, std::string_view t);
  // Counts a kept row's cell and finds where it goes: at r, or after the row's previous cell;
  // nothing where that found a problem.
  std::optional<CellRef> PlaceCell(std::string_view r);
  // v: the text of the cell's <v>, as collected.
  void FinishCell(std::string_view v);
  // A plain cell of a row below the kept ones: only its column and whether it holds a value.
  void ScanCell(std::string_view r, bool hasValue);
  void KeepText(std::u16string text);
  // The number of a cell's <v> text v, with its shown number where the sheet keeps them.
  void KeepNumber(std::string_view v);
  // The index of a shared string cell's <v> text v, resolved once the shared strings are read.
  void KeepSharedIndex(std::string_view v);
  void Fail(ReadError error);

  SheetCells& cells_;
  KeptTextBudget& budget_;
  std::vector<SharedCell> sharedCells_;
  // For each kept cell, its entry in sharedCells_ or -1: a cell repeated in a crafted part keeps
  // one entry, so the list never holds more than the kept cells.
  std::vector<int> sharedAt_;
  bool isPassingForeign_ = false;  // from the start of such an element to its end

  bool sawRoot_ = false;
  bool inSheetData_ = false;
  bool inRow_ = false;
  long row_ = 0;        // the current row, or the last one seen
  int lastColumn_ = 0;  // of the last cell in the current row
  std::size_t cellsInRow_ = 0;
  std::size_t cellsInPart_ = 0;

  bool inCell_ = false;
  bool isKept_ = false;
  CellRef ref_;
  CellType type_ = CellType::Number;
  bool inValue_ = false;
  bool sawValue_ = false;
  bool inInline_ = false;
  bool sawInline_ = false;
  bool sawText_ = false;             // in the <v> or <is> of a cell that is not kept
  std::vector<PlainCell> rowCells_;  // of the plain row being read, reused from row to row
  PlainCell cell_;                   // the plain cell being read in an open row
  TextCollector value_;
  StringItemText inline_;
  // Last, out of the way of the fields that every cell touches.
  std::optional<ReadError> problem_;
};

}  // namespace dosu::xlsx
