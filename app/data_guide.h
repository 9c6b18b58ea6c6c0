#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "chart/palette.h"

namespace dosu {

// What a cell of the sample's picture is: it gives the cell its colour and its alignment.
enum class GuideCellRole { Heading, Name, Value, Empty };

struct GuideCell {
  std::u16string text;
  GuideCellRole role = GuideCellRole::Empty;
};

// One line of the layout's rules: where in the sheet, and what belongs there.
struct GuideRule {
  std::u16string place;
  std::u16string text;
};

// 「データの作り方」: how a sheet must be laid out for the program to read it, with the first
// cells of the sample sheet as a picture. Both front ends show exactly these words and cells.
struct DataGuide {
  std::u16string title;
  std::u16string description;                 // for screen readers
  std::u16string caption;                     // above the picture
  std::u16string cellsName;                   // the picture's accessible name
  std::u16string rulesName;                   // the rules' accessible name
  std::vector<std::u16string> columnNames;    // A, B, …
  std::vector<std::vector<GuideCell>> cells;  // row by row, row 1 first
  std::vector<GuideRule> rules;
  std::u16string closing;  // the sheet names and how a saved workbook is opened
};

// The guide with the sample sheet's own cells read from the workbook; when the sheet cannot be
// read, the picture names what each cell holds instead.
DataGuide BuildDataGuide(const std::filesystem::path& workbook);

// Why the guide shows instead of the workbook: no program opens the file named.
std::u16string NoProgramNotice(std::u16string_view workbookText);

// The background of a cell of the picture.
Rgb GuideCellColour(GuideCellRole role);

}  // namespace dosu
