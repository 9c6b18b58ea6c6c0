/*
 * Turns pasted or saved table text into rows of cell texts, and a single cell text into an empty,
 * numeric or text value. The splitter makes one pass, gathering characters in a cell that moves
 * into the current row at a separator and into the table at a line break. Cells stay plain text
 * until the value conversion is called on them separately.
 */
#include "core/text_table.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace dosu {
namespace {

constexpr char16_t kByteOrderMark = u'\uFEFF';

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Whether the whole text is one decimal number in the form spreadsheets write.
bool IsPlainNumber(std::u16string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == u'.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  // Refuses a lone sign or point, while .5 and 5. both pass.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
    ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  // Anything left over, even a trailing blank, makes the text no plain number.
  return i == t.size();
}

}  // namespace

TextTable SplitTextTable(std::u16string_view text, char16_t separator, int keptRows,
                         int keptColumns) {
  TextTable table;
  if (!text.empty() && text.front() == kByteOrderMark) text.remove_prefix(1);
  std::vector<std::u16string> row;
  std::u16string cell;
  int cellsInRow = 0;
  bool isRowStarted = false;
  const auto endCell = [&] {
    // Cells beyond the limits are not stored but still counted below.
    if (table.rowCount < keptRows && cellsInRow < keptColumns) row.push_back(std::move(cell));
    // Also resets the string after the move, which leaves its content unspecified.
    cell.clear();
    ++cellsInRow;
  };
  const auto endRow = [&] {
    endCell();
    table.columnCount = std::max(table.columnCount, cellsInRow);
    if (table.rowCount < keptRows) table.rows.push_back(std::move(row));
    row.clear();
    cellsInRow = 0;
    ++table.rowCount;
    isRowStarted = false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    isRowStarted = true;
    if (c == u'"' && cell.empty()) {
      // A quoted cell runs to the quote that is not doubled; what follows it up to the next
      // separator is kept as written, as spreadsheets do with a stray quote.
      ++i;
      while (i < text.size()) {
        if (text[i] == u'"') {
          if (i + 1 < text.size() && text[i + 1] == u'"') {
            cell.push_back(u'"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell.push_back(text[i++]);
      }
      continue;
    }
    if (c == separator) {
      endCell();
      ++i;
      continue;
    }
    if (c == u'\r' || c == u'\n') {
      endRow();
      // CR LF is one break; taken singly, the LF would add an empty row.
      i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
      continue;
    }
    cell.push_back(c);
    ++i;
  }
  // Closes a last row without a line break. With a comma separator, "a,b" and "a,b" plus LF both
  // give one row of two cells.
  if (isRowStarted) endRow();
  return table;
}

Value TableCellValue(std::u16string_view text) {
  if (text.empty()) return Value();
  if (IsPlainNumber(text)) {
    const double number = NumericParse(text);
    // A number that overflows to infinity stays a text.
    if (std::isfinite(number)) return Value(number);
  }
  return Value(std::u16string(text));
}

}  // namespace dosu
