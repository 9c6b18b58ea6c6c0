#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dosu {

// A cell address, 0-based as libxlsxwriter counts rows and columns (A1 is row 0, column 0).
struct CellAddress {
  int row = 0;
  int column = 0;
  friend bool operator==(const CellAddress&, const CellAddress&) = default;
};

// A text placed at one cell: a note written into the cell, or a comment attached to it.
struct CellText {
  CellAddress cell;
  std::string text;  // UTF-8, escapes already resolved
};

struct SeriesData {
  std::string name;  // UTF-8, never empty
  std::vector<double> values;
};

// Everything one data file says about its sheet. Texts are UTF-8.
struct SheetData {
  std::string sheetName;
  std::string title;
  std::string horizontalUnit;
  std::string verticalUnit;
  bool hasPresetStart = false;
  double presetStart = 0;
  bool hasPresetWidth = false;
  double presetWidth = 0;
  std::vector<SeriesData> series;  // columns B, C, ... in file order
  std::vector<CellText> notes;     // cells the program never reads
  std::vector<CellText> comments;
};

// Why a data file was refused, with the place: the file and its 1-based line (0 for the file
// as a whole). The message is Japanese and already names both.
struct SheetFileError {
  std::filesystem::path file;
  int line = 0;
  std::string message;  // UTF-8
};

using SheetFileResult = std::variant<SheetData, SheetFileError>;

// Parses the text of a data file; `file` only names it in error messages.
SheetFileResult ParseSheetText(std::string_view text, const std::filesystem::path& file);

// Reads and parses a data file.
SheetFileResult ReadSheetFile(const std::filesystem::path& file);

// "A1" -> row 0, column 0; false for anything that is not a cell inside a worksheet.
bool ParseCellAddress(std::string_view text, CellAddress& cell);

// Whether the program never reads this cell, so that a note there cannot change a sheet:
// column A from row 7 down, or any column from O on.
bool IsNoteCell(const CellAddress& cell);

}  // namespace dosu
