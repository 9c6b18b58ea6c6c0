#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/table_data.h"

namespace dosu {

// What every front end needs to open a file of series laid out as a table: which files are
// tables, how their cells are separated, which encoding their bytes are in and what the dialog
// proposes. Each front end decodes the bytes with its own decoder.

// A data table is a few thousand cells; a file far larger is no table of series.
inline constexpr std::size_t kLargestTableFileBytes = 64 * 1024 * 1024;

// Whether a file is opened as a table of series rather than as a workbook: .csv, .tsv, .txt,
// in any case.
bool IsTableFile(const std::filesystem::path& file);

// The separator of a table file: a comma in .csv, a tab in .tsv; in .txt a tab when the first
// line has one, else a comma.
char16_t TableSeparatorOf(const std::filesystem::path& file, std::u16string_view text);

enum class TableEncoding { Utf8, ShiftJis };

// How a table file's bytes are to be decoded: UTF-8 when they are well-formed UTF-8, with or
// without a byte-order mark; otherwise Shift_JIS, as Excel saves CSV on Japanese systems.
// textStart is where the text begins, past a byte-order mark.
struct TableBytes {
  TableEncoding encoding = TableEncoding::Utf8;
  std::size_t textStart = 0;

  friend bool operator==(const TableBytes&, const TableBytes&) = default;
};
TableBytes TableBytesOf(std::string_view bytes);

// What the dialog of a table proposes: the file's name without its suffix as the title (none
// for a pasted table), the units of a class's pupils.
TableExtras ProposedTableExtras(std::u16string_view proposedTitle);
std::u16string ProposedTableTitle(const std::filesystem::path& file);

// The message for a file larger than kLargestTableFileBytes, naming it.
std::u16string TableFileTooLargeMessage(std::u16string_view name);
// The message for a file that could not be opened or read, naming it as given.
std::u16string TableFileUnreadableMessage(std::u16string_view name);

}  // namespace dosu
