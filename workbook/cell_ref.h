#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dosu::xlsx {

// The largest row and column a workbook can hold; anything beyond is a damaged reference.
inline constexpr long kMaxSheetRow = 1048576;
inline constexpr int kMaxSheetColumn = 16384;  // XFD

struct CellRef {
  long row = 0;    // 1-based
  int column = 0;  // 1-based, A = 1
  friend bool operator==(const CellRef&, const CellRef&) = default;
};

// A row number as in <row r="...">: decimal digits only, no leading zero, 1..kMaxSheetRow.
// Inline, as are the references, because they are read for every cell: called, the optional
// they return would go through memory and stall its reader.
inline std::optional<long> ParseRowNumber(std::string_view text) {
  // References are written in one form only: no sign, no leading zero.
  if (text.empty() || text.size() > 7 || text.front() == '0') return std::nullopt;
  long row = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    row = row * 10 + (ch - '0');
  }
  if (row < 1 || row > kMaxSheetRow) return std::nullopt;
  return row;
}

// "B12" -> row 12, column 2. Letters are upper case as writers store them and the row has no
// leading zero; anything else, a missing part or a number out of range gives nothing.
inline std::optional<CellRef> ParseCellRef(std::string_view text) {
  std::size_t letters = 0;
  int column = 0;
  while (letters < text.size() && text[letters] >= 'A' && text[letters] <= 'Z') {
    // Three letters reach XFD; a fourth would overflow the sheet, so stop counting there.
    if (letters == 3) return std::nullopt;
    column = column * 26 + (text[letters] - 'A' + 1);
    ++letters;
  }
  if (letters == 0 || column > kMaxSheetColumn) return std::nullopt;
  const auto row = ParseRowNumber(text.substr(letters));
  if (!row) return std::nullopt;
  return CellRef{*row, column};
}

// "B12" for row 12, column 2; for messages.
std::string FormatCellRef(CellRef ref);

}  // namespace dosu::xlsx
