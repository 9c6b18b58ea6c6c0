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

// "B12" -> row 12, column 2. Letters are upper case as writers store them and the row has no
// leading zero; anything else, a missing part or a number out of range gives nothing.
std::optional<CellRef> ParseCellRef(std::string_view text);

// A row number as in <row r="...">: decimal digits only, no leading zero, 1..kMaxSheetRow.
std::optional<long> ParseRowNumber(std::string_view text);

// "B12" for row 12, column 2; for messages.
std::string FormatCellRef(CellRef ref);

}  // namespace dosu::xlsx
