#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/sheet_cells.h"

namespace dosu {

// What the reading rule did with a cell that a teacher may not expect.
enum class CellNote {
  ReadByLeadingNumber,  // a text read by the number it begins with: 12kg as 12
  ReadAsZero,           // a text that begins with no number, read as 0: 欠席, ７２
  BelowGap,             // a value below the empty cell that ended its series, not read
  WithoutName,          // a value in a column whose first row is empty, not read
  NameLikeNumber,       // a series name that is a number: perhaps the header row is missing
};

// One cell of a series' column as read from the sheet.
struct CheckedCell {
  std::u16string ref;           // 「B2」
  std::u16string shown;         // the cell as the sheet shows it
  std::optional<double> value;  // the number the series got from it; nothing when not read
  std::optional<CellNote> note;

  friend bool operator==(const CheckedCell&, const CheckedCell&) = default;
};

// One column B..M: its name and its cells, those read first, then those below that were not.
struct CheckedSeries {
  int series = 0;
  CheckedCell name;
  bool isPresent = false;  // has a name, so its values are read
  std::vector<CheckedCell> cells;
  int readCount = 0;
  // The series filled every row the sheet is read to: anything further down is not read.
  bool reachesLimit = false;
  // Values in the column below the rows the sheet is read to, counted but not read.
  std::uint64_t valuesBelowReadRows = 0;

  friend bool operator==(const CheckedSeries&, const CheckedSeries&) = default;
};

struct DataCheck {
  std::u16string sheet;
  // The columns that have a name or any value, below the read rows too; empty columns are left
  // out.
  std::vector<CheckedSeries> series;
  int notedCells = 0;         // cells with a note, names included
  bool isSheetEmpty = false;  // no series at all
  // One line for the window after a load, empty when there is nothing to say.
  std::u16string notice;

  friend bool operator==(const DataCheck&, const DataCheck&) = default;
};

// Goes through the cells of a data sheet as the reader returned them by the same reading rule
// the store is filled by, and notes every cell read in a way a teacher may not expect.
DataCheck CheckSheetCells(const xlsx::SheetCells& cells, std::u16string_view sheet);

// The note's words for the list: 「文字のため0として読みました」.
std::u16string_view CellNoteText(CellNote note);

// The list as text, one cell a line (series, cell, as shown, as read, note), tab-separated so
// that it pastes into a spreadsheet as a table; a heading line first.
std::u16string DataCheckText(const DataCheck& check);

// What a series met at the rows a sheet is read to: values below them left unread (a loss the
// list marks), or all 500 read with nothing below; nothing for a shorter series.
struct SeriesLimitText {
  std::u16string text;
  bool isLoss = false;
};
std::optional<SeriesLimitText> SeriesLimitNote(const CheckedSeries& series);

// The message for a sheet without any series: which sheet, and how a data sheet is laid out.
std::u16string EmptySheetMessage(std::u16string_view sheet);

}  // namespace dosu
