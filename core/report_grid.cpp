/*
 * Lays out finished series reports as rows of strings, without computing any statistic itself.
 * BuildReportGrid answers an empty span with a title alone; otherwise it passes one grid through
 * three helpers that fill the class table, the representative values and the notes. The first two
 * take their row count and row labels from the first report and append cells for each report in
 * span order, so headers and cells line up only while both loops keep that order.
 */
#include "core/report_grid.h"

#include <algorithm>

#include "core/representative_values.h"
#include "core/utf.h"

namespace dosu {

namespace {

constexpr std::u16string_view kTableTitle = u"度数分布表";

std::u16string Count(int n) { return Utf8ToUtf16(std::to_string(n)); }

// Needs at least one report, since front() on an empty span is undefined. Each row gets two shared
// cells plus four per report, so two reports give 2 + 4 × 2 = 10 cells, matching the headers.
void AddClasses(std::span<const SeriesReport> reports, ReportGrid& grid) {
  const bool single = reports.size() == 1;
  grid.classHeaders = {{u"階級", u""}, {u"階級値", u""}};
  for (const SeriesReport& r : reports) {
    for (std::u16string_view column : {u"度数", u"相対度数", u"累積度数", u"累積相対度数"}) {
      grid.classHeaders.push_back(
          {std::u16string(column), single ? std::u16string() : r.table.seriesName});
    }
  }
  const std::vector<ClassRow>& classes = reports.front().table.rows;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    std::vector<std::u16string> row = {classes[i].classText, classes[i].markText};
    for (const SeriesReport& r : reports) {
      // A table with fewer rows than the first gets four blanks here, which keeps the later series
      // under their own headers. Rows beyond the first table's count are not shown.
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
    grid.classRows.push_back(std::move(row));
  }
  // The last two cells of each series stay blank because the cumulative columns have no total, but
  // they must be present to keep the width.
  grid.totalRow = {u"合計", u""};
  for (const SeriesReport& r : reports) {
    grid.totalRow.push_back(Count(r.table.valueCount));
    grid.totalRow.push_back(r.table.totalRelativeText);
    grid.totalRow.push_back(u"");
    grid.totalRow.push_back(u"");
  }
}

void AddRepresentativeValues(std::span<const SeriesReport> reports, ReportGrid& grid) {
  grid.valueHeaders = {{u"代表値", u""}};
  for (const SeriesReport& r : reports) grid.valueHeaders.push_back({r.values.seriesName, u""});
  const std::vector<RepresentativeRow>& labels = reports.front().values.rows;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::vector<std::u16string> row = {labels[i].label};
    // Copied while row holds just the label, so both versions start with the same label and then
    // take their own texts.
    std::vector<std::u16string> full = row;
    for (const SeriesReport& r : reports) {
      const bool has = i < r.values.rows.size();
      row.push_back(has ? r.values.rows[i].text : std::u16string());
      full.push_back(has ? r.values.rows[i].fullText : std::u16string());
    }
    grid.valueRows.push_back(std::move(row));
    grid.fullValueRows.push_back(std::move(full));
  }
}

void AddNotes(std::span<const SeriesReport> reports, ReportGrid& grid) {
  const bool single = reports.size() == 1;
  const auto ofSeries = [single](const std::u16string& name, const std::u16string& note) {
    return single ? note : name + u"：" + note;
  };
  // Every table of one draw rounds alike; a table without values says instead why it has no
  // relative frequencies, and that belongs to its series alone.
  const auto withValues = std::find_if(
      reports.begin(), reports.end(), [](const SeriesReport& r) { return r.table.valueCount > 0; });
  if (withValues != reports.end()) grid.notes.push_back(withValues->table.roundingNote);
  for (const SeriesReport& r : reports) {
    if (r.table.valueCount == 0)
      grid.notes.push_back(ofSeries(r.table.seriesName, r.table.roundingNote));
  }
  // Added whether or not any series has values.
  grid.notes.emplace_back(kQuartileMethodNote);
  for (const SeriesReport& r : reports) {
    if (!r.values.note.empty()) grid.notes.push_back(ofSeries(r.values.seriesName, r.values.note));
  }
  const auto rounded = std::find_if(reports.begin(), reports.end(),
                                    [](const SeriesReport& r) { return r.values.isRounded; });
  // One note speaks for all series, with the decimals of the first rounded report.
  if (rounded != reports.end()) grid.notes.push_back(ValueRoundingNote(rounded->values.decimals));
}

}  // namespace

ReportGrid BuildReportGrid(std::span<const SeriesReport> reports) {
  ReportGrid grid;
  // Returning here protects the front() calls below and in the helpers.
  if (reports.empty()) {
    grid.title = u"表示できる系列がありません。";
    return grid;
  }
  grid.title = reports.size() == 1
                   ? std::u16string(kTableTitle) + u"（" + reports.front().table.seriesName + u"）"
                   : std::u16string(kTableTitle);
  AddClasses(reports, grid);
  AddRepresentativeValues(reports, grid);
  AddNotes(reports, grid);
  return grid;
}

std::u16string HeaderText(const ReportHeader& header) {
  return header.series.empty() ? header.column : header.column + u"（" + header.series + u"）";
}

}  // namespace dosu
