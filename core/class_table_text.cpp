#include "core/class_table_text.h"

#include <algorithm>
#include <vector>

#include "core/number_text.h"
#include "core/utf.h"

namespace dosu {

namespace {

using TextGrid = std::vector<std::vector<std::u16string>>;

// The rows of cells of the text forms: the title, the table with its header and 合計 row, the
// 代表値 with their header, and the notes, blocks parted by an empty row.
TextGrid Rows(const ReportGrid& report) {
  TextGrid rows = {{report.title}};
  if (!report.hasTable()) return rows;
  const auto headers = [](const std::vector<ReportHeader>& of) {
    std::vector<std::u16string> line;
    for (const ReportHeader& h : of) line.push_back(HeaderText(h));
    return line;
  };
  rows.push_back(headers(report.classHeaders));
  rows.insert(rows.end(), report.classRows.begin(), report.classRows.end());
  rows.push_back(report.totalRow);
  rows.emplace_back();
  rows.push_back(headers(report.valueHeaders));
  rows.insert(rows.end(), report.valueRows.begin(), report.valueRows.end());
  rows.emplace_back();
  for (const std::u16string& note : report.notes) rows.push_back({note});
  return rows;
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

std::u16string ReportTsv(const ReportGrid& report) { return Joined(Rows(report), u'\t', u"\n"); }

std::u16string ReportCsv(const ReportGrid& report) { return Joined(Rows(report), u',', u"\r\n"); }

std::string ReportCsvFileBytes(const ReportGrid& report) {
  return "\xEF\xBB\xBF" + Utf16ToUtf8(ReportCsv(report));
}

std::u16string ReportPlainText(const ReportGrid& report) {
  const TextGrid grid = Rows(report);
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
        const std::u16string pad(static_cast<std::size_t>(widths[i] - AnsiByteLength(grid[r][i])),
                                 u' ');
        if (i > 0) line += u"  ";
        line += i == 0 ? grid[r][i] + pad : pad + grid[r][i];
      }
      while (!line.empty() && line.back() == u' ') line.pop_back();
      out += line + u"\n";
    }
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
