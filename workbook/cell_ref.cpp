/*
 * Builds reference text from a 1-based column and row.
 */
#include "workbook/cell_ref.h"

namespace dosu::xlsx {

std::string FormatCellRef(CellRef ref) {
  std::string letters;
  // No letter stands for zero, hence c - 1: 28 gives B, then A, so "AB".
  for (int c = ref.column; c > 0; c = (c - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  }
  return letters + std::to_string(ref.row);
}

}  // namespace dosu::xlsx
