#include "workbook/cell_ref.h"

namespace dosu::xlsx {

std::optional<long> ParseRowNumber(std::string_view text) {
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

std::optional<CellRef> ParseCellRef(std::string_view text) {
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

std::string FormatCellRef(CellRef ref) {
  std::string letters;
  for (int c = ref.column; c > 0; c = (c - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  }
  return letters + std::to_string(ref.row);
}

}  // namespace dosu::xlsx
