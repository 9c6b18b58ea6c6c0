/*
 * Turns pasted or CSV text into the cells of a data sheet in two passes. Rows first cuts the whole
 * text into fields, since a quoted field may run over several lines. TableCellsOf then refuses a
 * text whose fields are all blank, or puts the title in A1 and passes the fields within the limits
 * through CellOf. Text beyond the limits is dropped with a sentence in the note, and the read
 * still succeeds.
 */
#include "app/table_text.h"

#include <algorithm>
#include <vector>

#include "core/number_text.h"
#include "core/series_store.h"

namespace dosu {

namespace {

constexpr int kFirstSeriesColumn = 2;  // B

using Row = std::vector<std::u16string>;

// Splits the text into rows of fields; a quoted field keeps separators, line breaks and "".
std::vector<Row> Rows(std::u16string_view text, char16_t separator) {
  std::vector<Row> rows;
  Row row;
  std::u16string field;
  bool inQuotes = false;
  // Tells a last line without a line break from the nothing after a final break: "a\nb" gives two
  // rows, "a\n" one.
  bool rowHasContent = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (inQuotes) {
      if (c != u'"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else {
        inQuotes = false;
      }
      continue;
    }
    // A quote opens a quoted field only at its start; in 5"x the field already holds 5, so the
    // quote stays a character.
    if (c == u'"' && field.empty()) {
      inQuotes = true;
      rowHasContent = true;
    } else if (c == separator) {
      row.push_back(std::move(field));
      field.clear();
      rowHasContent = true;
    } else if (c == u'\r' || c == u'\n') {
      // CR LF is one break; taken as two, it would put a blank row below each row.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
      rowHasContent = false;
    } else {
      field += c;
      rowHasContent = true;
    }
  }
  if (rowHasContent || !field.empty()) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

std::u16string_view Trimmed(std::u16string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

Value CellOf(const std::u16string& field) {
  const std::u16string_view t = Trimmed(field);
  if (t.empty()) return Value();
  std::size_t read = 0;
  const double x = NumericParse(t, read);
  // A field read only in part stays a text, with the blanks around it kept.
  if (read == t.size()) return Value(x);
  return Value(field);
}

}  // namespace

Result<TableCells, std::u16string> TableCellsOf(std::u16string_view text, char16_t separator,
                                                std::u16string_view title) {
  // A byte-order mark that a decoder left at the start is no part of the first name.
  if (!text.empty() && text.front() == u'\uFEFF') text.remove_prefix(1);
  const std::vector<Row> rows = Rows(text, separator);
  const bool hasField = std::any_of(rows.begin(), rows.end(), [](const Row& r) {
    return std::any_of(r.begin(), r.end(),
                       [](const std::u16string& f) { return !Trimmed(f).empty(); });
  });
  if (!hasField) {
    return std::u16string(
        u"読み込める表がありません。表計算ソフトで、1行目に系列の名前、その下に値が並んだ範囲を"
        u"コピーしてください。");
  }
  TableCells table;
  table.cells.at(1, 1) = Value(std::u16string(title));
  bool tooWide = false;
  bool tooLong = static_cast<int>(rows.size()) > xlsx::kKeptRows;
  for (std::size_t r = 0; r < rows.size() && static_cast<int>(r) < xlsx::kKeptRows; ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (static_cast<int>(c) >= kSeriesCount) {
        // Blank fields past the twelfth set no flag, so separators trailing at a row's end cause
        // no note.
        tooWide = tooWide || !Trimmed(rows[r][c]).empty();
        continue;
      }
      // Indexes from 0 become cells from 1: the name at r = 0, c = 11 goes to row 1, column 13
      // (M).
      table.cells.at(static_cast<int>(r) + 1, kFirstSeriesColumn + static_cast<int>(c)) =
          CellOf(rows[r][c]);
    }
  }
  if (tooWide) table.note += u"13列目より右は読み込みません（系列は12まで）。";
  if (tooLong) table.note += u"値は各系列500個まで読み込みます。";
  return table;
}

}  // namespace dosu
