/*
 * Lays the reports of one draw out as a grid of text cells and renders that grid as tab-separated,
 * comma-separated or padded plain text. All three forms start from ReportGrid, so their content
 * stays the same and only separators, quoting and padding differ. The number of cells in a row
 * carries meaning: ReportPlainText lines up neighbouring rows of several cells and takes a row
 * with one cell or none as the end of a block.
 */
#include "core/class_table_text.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/utf.h"

namespace dosu {

namespace {

std::u16string Count(int n) { return Utf8ToUtf16(std::to_string(n)); }

// The first report supplies the class texts, the class marks and the number of rows, and the
// others are matched to it by position. Every row gets 2 + 4 × reports cells, so two series make
// 10 columns.
void AddTable(std::span<const SeriesReport> reports, TextGrid& grid) {
  const bool single = reports.size() == 1;
  std::vector<std::u16string> header = {u"階級", u"階級値"};
  for (const SeriesReport& r : reports) {
    for (std::u16string_view column : {u"度数", u"相対度数", u"累積度数", u"累積相対度数"}) {
      header.push_back(single ? std::u16string(column)
                              : std::u16string(column) + u"（" + r.table.seriesName + u"）");
    }
  }
  grid.push_back(header);

  const std::vector<ClassRow>& classes = reports.front().table.rows;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    std::vector<std::u16string> row = {classes[i].classText, classes[i].markText};
    for (const SeriesReport& r : reports) {
      // A report with fewer rows gets four blank cells, which keeps the series after it under
      // their own headers.
      if (i >= r.table.rows.size()) {
        row.insert(row.end(), 4, std::u16string());
        continue;
      }
      const ClassRow& c = r.table.rows[i];
      row.push_back(Count(c.count));
      row.push_back(c.relativeText);
      row.push_back(Count(c.cumulativeCount));
      row.push_back(c.cumulativeRelativeText);
    }
    grid.push_back(row);
  }

  std::vector<std::u16string> total = {u"合計", u""};
  for (const SeriesReport& r : reports) {
    total.push_back(Count(r.table.valueCount));
    total.push_back(r.table.totalRelativeText);
    // The cumulative columns have no total, but the blanks hold their place for the next series.
    total.push_back(u"");
    total.push_back(u"");
  }
  grid.push_back(total);
}

void AddRepresentativeValues(std::span<const SeriesReport> reports, TextGrid& grid) {
  std::vector<std::u16string> header = {u"代表値"};
  for (const SeriesReport& r : reports) header.push_back(r.values.seriesName);
  grid.push_back(header);
  const std::vector<RepresentativeRow>& labels = reports.front().values.rows;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::vector<std::u16string> row = {labels[i].label};
    for (const SeriesReport& r : reports) {
      row.push_back(i < r.values.rows.size() ? r.values.rows[i].text : std::u16string());
    }
    grid.push_back(row);
  }
}

void AddNotes(std::span<const SeriesReport> reports, TextGrid& grid) {
  // BuildClassTable replaces the rounding note of a series without values by a no-data message, so
  // a report with values is preferred; otherwise an empty series in front of filled ones would
  // hide the rounding rule. When all are empty, the first one's message stands.
  const auto withValues = std::find_if(
      reports.begin(), reports.end(), [](const SeriesReport& r) { return r.table.valueCount > 0; });
  grid.push_back(
      {(withValues != reports.end() ? *withValues : reports.front()).table.roundingNote});
  grid.push_back({std::u16string(kQuartileMethodNote)});
  for (const SeriesReport& r : reports) {
    if (r.values.note.empty()) continue;
    grid.push_back(
        {reports.size() == 1 ? r.values.note : r.values.seriesName + u"：" + r.values.note});
  }
}

// A cell that holds one of the special characters goes in quotes, its quotes doubled.
std::u16string Quoted(const std::u16string& cell, std::u16string_view special) {
  if (cell.find_first_of(special) == std::u16string::npos) return cell;
  std::u16string out = u"\"";
  for (char16_t c : cell) {
    // A cell 5" comes out as "5""": the quote inside is written twice between the outer two.
    if (c == u'"') out.push_back(u'"');
    out.push_back(c);
  }
  out.push_back(u'"');
  return out;
}

std::u16string Joined(const TextGrid& grid, char16_t separator, std::u16string_view lineEnd) {
  // The separator is part of the set, so a comma forces quotes in CSV but not in the tab-separated
  // text.
  const std::u16string special = std::u16string(1, separator) + u"\"\r\n";
  std::u16string out;
  for (const auto& row : grid) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out.push_back(separator);
      out += Quoted(row[i], special);
    }
    out += lineEnd;
  }
  return out;
}

}  // namespace

TextGrid ReportGrid(std::span<const SeriesReport> reports) {
  // The helpers called below use reports.front(), so an empty span must not get past this line.
  if (reports.empty()) return {{u"表示できる系列がありません。"}};
  TextGrid grid;
  grid.push_back({reports.size() == 1 ? u"度数分布表（" + reports.front().table.seriesName + u"）"
                                      : std::u16string(u"度数分布表")});
  AddTable(reports, grid);
  grid.emplace_back();
  AddRepresentativeValues(reports, grid);
  grid.emplace_back();
  AddNotes(reports, grid);
  return grid;
}

std::u16string ReportTsv(std::span<const SeriesReport> reports) {
  return Joined(ReportGrid(reports), u'\t', u"\n");
}

std::u16string ReportCsv(std::span<const SeriesReport> reports) {
  return Joined(ReportGrid(reports), u',', u"\r\n");
}

std::string ReportCsvFileBytes(std::span<const SeriesReport> reports) {
  return "\xEF\xBB\xBF" + Utf16ToUtf8(ReportCsv(reports));
}

std::u16string ReportPlainText(std::span<const SeriesReport> reports) {
  const TextGrid grid = ReportGrid(reports);
  std::u16string out;
  // Each block of rows with several cells gets its own column widths; single cells (the title
  // and the notes) run free.
  for (std::size_t first = 0; first < grid.size();) {
    std::size_t last = first;
    while (last < grid.size() && grid[last].size() > 1) ++last;
    std::vector<int> widths;
    for (std::size_t r = first; r < last; ++r) {
      widths.resize(std::max(widths.size(), grid[r].size()), 0);
      for (std::size_t i = 0; i < grid[r].size(); ++i) {
        widths[i] = std::max(widths[i], AnsiByteLength(grid[r][i]));
      }
    }
    for (std::size_t r = first; r < last; ++r) {
      std::u16string line;
      for (std::size_t i = 0; i < grid[r].size(); ++i) {
        // widths[i] is the maximum over this same block, so the difference can't be negative.
        const std::u16string pad(static_cast<std::size_t>(widths[i] - AnsiByteLength(grid[r][i])),
                                 u' ');
        if (i > 0) line += u"  ";
        line += i == 0 ? grid[r][i] + pad : pad + grid[r][i];
      }
      while (!line.empty() && line.back() == u' ') line.pop_back();
      out += line + u"\n";
    }
    // No row of several cells began here, so one title, note or empty row is written; without
    // ++last the outer loop would stay on it forever.
    if (last == first) {
      if (!grid[first].empty()) out += grid[first].front();
      out += u"\n";
      ++last;
    }
    first = last;
  }
  return out;
}

}  // namespace dosu
