/*
 * Turns the series store with its counted classes, or a finished data check, into the text of a
 * report. Each function builds one string from front to back: the JSON reports place brackets and
 * commas themselves and leave keys, strings and numbers to the json_text helpers, while the plain
 * reports join their cells with tabs. Both forms of a report draw on the same source, Bars,
 * CumulativePoints or FiveNumbersOf, so a change there reaches both. No state is kept between
 * calls.
 */
#include "tools/figure_reports.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "chart/cumulative_chart.h"
#include "core/class_bounds.h"
#include "core/frequency_table.h"
#include "core/number_text.h"
#include "core/utf.h"
#include "tools/json_text.h"

namespace dosu {

namespace {

// The key is written even without a value, so a reader finds the same members in every object and
// tests for null.
void OptionalNumber(std::string& out, const char* key, std::optional<double> x) {
  AppendJsonKey(out, key);
  if (x) {
    AppendJsonNumber(out, *x);
  } else {
    out += "null";
  }
}

// A name cell may hold a number, which is turned into text here. The index is used as it stands,
// so s must be a valid series index.
std::u16string NameOf(const SeriesStore& store, int s) {
  const Value& name = store.names[static_cast<std::size_t>(s)];
  return name.isNumber() ? NumericText(name.number()) : name.text();
}

// The overload for doubles wraps the number in a Value, so that figures in the plain reports take
// the same path to text as cell values.
std::string Text(const Value& v) { return Utf16ToUtf8(ValueText(v)); }
std::string Text(double x) { return Text(Value(x)); }

// One class: lower belongs to it and upper does not, as the headings 以上 and 未満 of the plain report
// say.
struct Bar {
  double lower = 0, upper = 0, frequency = 0;
};

// The classes as the chart counts them, in the chart's own numbers.
std::vector<Bar> Bars(const SeriesStore& store, const Analysis& counted, int s,
                      FrequencyMode mode) {
  std::vector<Bar> bars;
  // A series outside the range gives no bars, which keeps the table lookup below within its rows.
  if (s < 0 || s >= kSeriesCount) return bars;
  // ConvertToRelative rewrites the analysis it is given, so it works on a copy and the caller's
  // counts stay counts.
  Analysis drawn = counted;
  if (mode == FrequencyMode::Relative) ConvertToRelative(store, drawn);
  // The clamp keeps c inside the table's columns whatever classCount holds; a negative count gives
  // no bars.
  const int classes = std::clamp<int>(drawn.classCount, 0, kTableClasses);
  for (int c = 0; c < classes; ++c) {
    // Class c lies between boundaries c and c + 1. Both come from the same function, so the upper
    // bound of one bar equals the lower bound of the next.
    bars.push_back({ClassBoundary(drawn.classStart, drawn.classWidth, c),
                    ClassBoundary(drawn.classStart, drawn.classWidth, c + 1),
                    drawn.table[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)]});
  }
  return bars;
}

const char* ModeName(FrequencyMode mode) {
  return mode == FrequencyMode::Relative ? "relative_percent" : "count";
}

}  // namespace

std::string HistogramJsonReport(const SeriesStore& store, const Analysis& counted, int s,
                                FrequencyMode mode) {
  std::string out = "{\n  ";
  AppendJsonKey(out, "series");
  AppendJsonString(out, NameOf(store, s));
  out += ",\n  ";
  AppendJsonKey(out, "frequency");
  out += std::string("\"") + ModeName(mode) + "\",\n  \"bars\": [\n";
  const std::vector<Bar> bars = Bars(store, counted, s, mode);
  for (std::size_t k = 0; k < bars.size(); ++k) {
    out += "    {";
    AppendJsonKey(out, "lower");
    AppendJsonNumber(out, bars[k].lower);
    out += ", ";
    AppendJsonKey(out, "upper");
    AppendJsonNumber(out, bars[k].upper);
    out += ", ";
    AppendJsonKey(out, "frequency");
    AppendJsonNumber(out, bars[k].frequency);
    // JSON allows no comma after the last element. With three bars, k = 0 and k = 1 end in a comma
    // and k = 2 does not.
    out += k + 1 < bars.size() ? "},\n" : "}\n";
  }
  out += "  ]\n}\n";
  return out;
}

std::string HistogramPlainReport(const SeriesStore& store, const Analysis& counted, int s,
                                 FrequencyMode mode) {
  std::string out = "ヒストグラム\t" + Utf16ToUtf8(NameOf(store, s)) + "\n";
  // Only the heading tells percentages from counts; the rows have the same shape in both modes.
  out += mode == FrequencyMode::Relative ? "以上\t未満\t相対度数(%)\n" : "以上\t未満\t度数\n";
  for (const Bar& bar : Bars(store, counted, s, mode)) {
    out += Text(bar.lower) + "\t" + Text(bar.upper) + "\t" + Text(bar.frequency) + "\n";
  }
  return out;
}

std::string CumulativeJsonReport(const SeriesStore& store, const Analysis& counted) {
  std::string out = "{\n  \"series\": [";
  // Absent series are skipped, so the index cannot tell which object opens the list. If series 0
  // is absent and series 1 present, series 1 is the one written without a leading comma.
  bool first = true;
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    out += first ? "\n    {" : ",\n    {";
    first = false;
    AppendJsonKey(out, "name");
    AppendJsonString(out, NameOf(store, s));
    out += ", \"points\": [";
    const std::vector<CumulativePoint> points = CumulativePoints(store, counted, s);
    for (std::size_t k = 0; k < points.size(); ++k) {
      out += k == 0 ? "\n      {" : ",\n      {";
      AppendJsonKey(out, "boundary");
      AppendJsonNumber(out, points[k].boundary);
      out += ", ";
      AppendJsonKey(out, "cumulative_count");
      out += std::to_string(points[k].cumulativeCount);
      out += ", ";
      AppendJsonKey(out, "ratio");
      AppendJsonNumber(out, points[k].ratio);
      out += "}";
    }
    // With no points the array closes on the same line as [] and the series still appears under
    // its name.
    out += points.empty() ? "]}" : "\n    ]}";
  }
  // When first is still true no series was written, and the list closes at once as an empty array.
  out += first ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

std::string CumulativePlainReport(const SeriesStore& store, const Analysis& counted) {
  std::string out = "系列\t階級の境界\t累積度数\t累積相対度数\n";
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    const std::string name = Utf16ToUtf8(NameOf(store, s));
    // The name is repeated on each row, so a row can be read, sorted or filtered by itself. A
    // series without points adds no row.
    for (const CumulativePoint& p : CumulativePoints(store, counted, s)) {
      out += name + "\t" + Text(p.boundary) + "\t" + std::to_string(p.cumulativeCount) + "\t" +
             Text(p.ratio) + "\n";
    }
  }
  return out;
}

std::string BoxPlotJsonReport(const SeriesStore& store) {
  std::string out = "{\n  \"series\": [";
  bool first = true;
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    // The name is taken from the five numbers as well, so this report does not call NameOf.
    const FiveNumbers f = FiveNumbersOf(store, s);
    out += first ? "\n    {" : ",\n    {";
    first = false;
    AppendJsonKey(out, "name");
    AppendJsonString(out, f.name);
    out += ", ";
    AppendJsonKey(out, "count");
    out += std::to_string(f.count);
    out += ", ";
    OptionalNumber(out, "minimum", f.minimum);
    out += ", ";
    OptionalNumber(out, "first_quartile", f.firstQuartile);
    out += ", ";
    OptionalNumber(out, "median", f.median);
    out += ", ";
    OptionalNumber(out, "third_quartile", f.thirdQuartile);
    out += ", ";
    OptionalNumber(out, "maximum", f.maximum);
    out += ", ";
    OptionalNumber(out, "mean", f.mean);
    out += "}";
  }
  out += first ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

std::string BoxPlotPlainReport(const SeriesStore& store) {
  std::string out =
      "系列\tデータの個数\t最小値\t第1四分位数\t中央値\t第3四分位数\t最大値\t平均値\n";
  // A missing figure still fills its cell, so every row keeps the eight columns of the heading.
  const auto cell = [](std::optional<double> x) { return x ? Text(*x) : std::string("－"); };
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    const FiveNumbers f = FiveNumbersOf(store, s);
    out += Utf16ToUtf8(f.name) + "\t" + std::to_string(f.count) + "\t" + cell(f.minimum) + "\t" +
           cell(f.firstQuartile) + "\t" + cell(f.median) + "\t" + cell(f.thirdQuartile) + "\t" +
           cell(f.maximum) + "\t" + cell(f.mean) + "\n";
  }
  return out;
}

std::string CheckJsonReport(const DataCheck& check) {
  std::string out = "{\n  ";
  AppendJsonKey(out, "sheet");
  AppendJsonString(out, check.sheet);
  out += ",\n  ";
  AppendJsonKey(out, "empty");
  out += check.isSheetEmpty ? "true" : "false";
  out += ",\n  ";
  AppendJsonKey(out, "notice");
  AppendJsonString(out, check.notice);
  out += ",\n  \"series\": [";
  // Serves the name cell and the value cells alike, so both have the same four members. A cell
  // that gave no number has null for "read", and one without a note has null for "note".
  const auto appendCell = [&out](const CheckedCell& c) {
    out += "{";
    AppendJsonKey(out, "cell");
    AppendJsonString(out, c.ref);
    out += ", ";
    AppendJsonKey(out, "shown");
    AppendJsonString(out, c.shown);
    out += ", ";
    OptionalNumber(out, "read", c.value);
    out += ", ";
    AppendJsonKey(out, "note");
    if (c.note) {
      AppendJsonString(out, CellNoteText(*c.note));
    } else {
      out += "null";
    }
    out += "}";
  };
  for (std::size_t k = 0; k < check.series.size(); ++k) {
    const CheckedSeries& s = check.series[k];
    out += k == 0 ? "\n    {" : ",\n    {";
    AppendJsonKey(out, "column");
    // The column is the name cell's reference without its last character: C6 gives C. This holds
    // only while names stand in a row with a one-digit number.
    AppendJsonString(out, s.name.ref.substr(0, s.name.ref.size() - 1));
    out += ", ";
    AppendJsonKey(out, "name");
    appendCell(s.name);
    out += ", ";
    AppendJsonKey(out, "read_count");
    out += std::to_string(s.readCount);
    out += ", ";
    AppendJsonKey(out, "reaches_limit");
    out += s.reachesLimit ? "true" : "false";
    out += ", ";
    AppendJsonKey(out, "values_below_read_rows");
    out += std::to_string(s.valuesBelowReadRows);
    out += ", \"cells\": [";
    for (std::size_t i = 0; i < s.cells.size(); ++i) {
      out += i == 0 ? "\n      " : ",\n      ";
      appendCell(s.cells[i]);
    }
    out += s.cells.empty() ? "]}" : "\n    ]}";
  }
  out += check.series.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

}  // namespace dosu
