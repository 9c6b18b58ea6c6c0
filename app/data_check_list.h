#pragma once

#include <string>
#include <vector>

#include "app/data_check.h"

namespace dosu {

class Lesson;

// One line of the list データの確認 shows: the series, the cell, what the sheet shows, what was
// read and the note; marked where the note says the rule did what a teacher may not expect.
struct DataCheckRow {
  std::u16string series;
  std::u16string cell;
  std::u16string shown;
  std::u16string read;
  std::u16string note;
  bool isMarked = false;

  friend bool operator==(const DataCheckRow&, const DataCheckRow&) = default;
};

// The list of the last sheet or table loaded, with the line above it; no rows before a load.
struct DataCheckList {
  std::u16string heading;
  std::vector<DataCheckRow> rows;
};

// The columns' headings, as the copied list has them too.
inline constexpr std::u16string_view kDataCheckColumns[] = {u"系列", u"セル", u"シートの値",
                                                            u"読んだ値", u"注意"};

// The lesson's last load: a sheet is named as a sheet, a pasted table or a file by its source.
DataCheckList BuildDataCheckList(const Lesson& lesson);

// What the window's caption adds after a load that met anything worth a look, with the key
// that opens the list; empty otherwise, and once a sheet choice has taken the data away.
std::u16string DataCheckCaptionNote(const Lesson& lesson);

}  // namespace dosu
