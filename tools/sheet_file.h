#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "workbook/cell_ref.h"

namespace dosu {

// A text placed at one cell: a note written into the cell, or a comment attached to it.
struct CellText {
  xlsx::CellRef cell;  // 1-based, as the sheet counts
  std::string text;    // UTF-8, escapes already resolved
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
  std::optional<double> presetStart;
  std::optional<double> presetWidth;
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

using SheetFileResult = Result<SheetData, SheetFileError>;

// Parses the text of a data file; `file` only names it in error messages.
SheetFileResult ParseSheetText(std::string_view text, const std::filesystem::path& file);

// Reads and parses a data file.
SheetFileResult ReadSheetFile(const std::filesystem::path& file);

// Whether the program never reads this cell, so that a note there cannot change a sheet:
// column A from row 7 down, or any column from O on.
bool IsNoteCell(const xlsx::CellRef& cell);

}  // namespace dosu
