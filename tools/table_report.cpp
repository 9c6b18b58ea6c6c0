/*
 * Writes the table reports as one JSON object, appending to a single string from the outside in:
 * the object, then each series, then each class row. The field helpers add just a key and its
 * value, so the function that calls them writes the commas, spaces and brackets, and a new field
 * needs its own separator.
 */
#include "tools/table_report.h"

#include "core/report_grid.h"
#include "tools/json_text.h"

namespace dosu {

namespace {

void StringField(std::string& out, const char* key, std::u16string_view text) {
  AppendJsonKey(out, key);
  AppendJsonString(out, text);
}

void NumberField(std::string& out, const char* key, double x) {
  AppendJsonKey(out, key);
  AppendJsonNumber(out, x);
}

// Bounds and counts are JSON numbers. The mark and the relative frequencies are strings taken over
// from the report, so they keep its formatting.
void AppendRow(std::string& out, const ClassRow& row) {
  out += "{";
  StringField(out, "class", row.classText);
  out += ", ";
  NumberField(out, "lower", row.lower);
  out += ", ";
  NumberField(out, "upper", row.upper);
  out += ", ";
  StringField(out, "mark", row.markText);
  out += ", ";
  AppendJsonKey(out, "count");
  out += std::to_string(row.count);
  out += ", ";
  StringField(out, "relative", row.relativeText);
  out += ", ";
  AppendJsonKey(out, "cumulative_count");
  out += std::to_string(row.cumulativeCount);
  out += ", ";
  StringField(out, "cumulative_relative", row.cumulativeRelativeText);
  out += "}";
}

void AppendSeries(std::string& out, const SeriesReport& report) {
  out += "    {\n      ";
  StringField(out, "name", report.table.seriesName);
  out += ",\n      \"classes\": [\n";
  for (std::size_t i = 0; i < report.table.rows.size(); ++i) {
    out += "        ";
    AppendRow(out, report.table.rows[i]);
    // JSON allows no comma after the last element: three rows get two commas. Comparing i + 1 with
    // the size avoids subtracting from an unsigned size.
    out += i + 1 < report.table.rows.size() ? ",\n" : "\n";
  }
  out += "      ],\n      \"total\": {";
  AppendJsonKey(out, "count");
  out += std::to_string(report.table.valueCount);
  out += ", ";
  StringField(out, "relative", report.table.totalRelativeText);
  out += "},\n      \"representative_values\": [";
  for (std::size_t i = 0; i < report.values.rows.size(); ++i) {
    if (i > 0) out += ", ";
    out += "{";
    StringField(out, "label", report.values.rows[i].label);
    out += ", ";
    StringField(out, "value", report.values.rows[i].text);
    out += ", ";
    // The value before rounding, for scripts that compute on.
    StringField(out, "full_value", report.values.rows[i].fullText);
    out += "}";
  }
  out += "],\n      ";
  AppendJsonKey(out, "value_decimals");
  out += std::to_string(report.values.decimals);
  out += ",\n      ";
  StringField(out, "note", report.values.note);
  out += "\n    }";
}

}  // namespace

// The class start and width are written once, above the series, since they hold for the whole
// table. With no reports the series array is empty and the object is still complete.
std::string TableJsonReport(std::span<const SeriesReport> reports, double classStart,
                            double classWidth) {
  std::string out = "{\n  ";
  NumberField(out, "class_start", classStart);
  out += ",\n  ";
  NumberField(out, "class_width", classWidth);
  out += ",\n  \"series\": [\n";
  for (std::size_t i = 0; i < reports.size(); ++i) {
    AppendSeries(out, reports[i]);
    out += i + 1 < reports.size() ? ",\n" : "\n";
  }
  // The notes are the ones the window and the copied table show for the same series.
  out += "  ],\n  \"notes\": [";
  // Just the notes of the grid are kept; they are held by value because the grid itself is a
  // temporary that ends with this statement.
  const std::vector<std::u16string> notes = BuildReportGrid(reports).notes;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i > 0) out += ", ";
    AppendJsonString(out, notes[i]);
  }
  out += "]\n}\n";
  return out;
}

}  // namespace dosu
