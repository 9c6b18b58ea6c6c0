/*
 * Turns the counts of one series into the rows and texts of a frequency table. BuildClassTable
 * goes over the classes twice: the first pass forms bounds, marks and counts and finds the most
 * decimal places in use, the second writes the texts, which need those shared places and a running
 * total. Ratios are rounded in integers, so no binary fraction can tip a half the wrong way.
 */
#include "core/class_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/class_bounds.h"
#include "core/number_text.h"
#include "core/series_length.h"
#include "core/utf.h"

namespace dosu {

namespace {

constexpr std::u16string_view kNoRatio = u"－";

// A table cell as a count; anything that can't be one counts as 0 rather than reaching an
// integer conversion.
int CellCount(double cell) {
  // Written as a negated range test because a NaN fails both comparisons and so gives 0 too.
  if (!(cell >= 0 && cell <= kMaxValuesPerSeries)) return 0;
  return static_cast<int>(cell);
}

std::u16string RoundingNote(int decimals) {
  return u"相対度数は小数第" + Utf8ToUtf16(std::to_string(decimals + 1)) +
         u"位を四捨五入して小数第" + Utf8ToUtf16(std::to_string(decimals)) +
         u"位まで表し、累積相対度数は累積度数から求めています。";
}

}  // namespace

std::u16string RoundedRatioText(int numerator, int denominator, int decimals) {
  if (numerator < 0 || denominator <= 0) return std::u16string(kNoRatio);
  // At 9 places scale is 10^9, and twice the largest int times that is about 4.3 × 10^18, which
  // still fits an int64.
  decimals = std::clamp(decimals, 0, 9);
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Half up: floor(numerator × scale ÷ denominator + 1/2), all in integers.
  const std::int64_t scaled =
      (2 * static_cast<std::int64_t>(numerator) * scale + denominator) / (2 * denominator);
  std::string text = std::to_string(scaled / scale);
  // The remainder has lost its leading zeros: 1 of 20 at 2 places gives scaled 5, which is padded
  // to "05" for 0.05.
  if (decimals > 0) {
    std::string fraction = std::to_string(scaled % scale);
    text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return Utf8ToUtf16(text);
}

int PlacesAfterPoint(double x) {
  const std::u16string text = ValueText(Value(x));
  if (text.find(u'E') != std::u16string::npos) return 0;
  const auto point = text.find(u'.');
  return point == std::u16string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::u16string FixedPlacesText(double x, int places) {
  std::u16string text = ValueText(Value(x));
  if (!std::isfinite(x) || text.find(u'E') != std::u16string::npos) return text;
  const int have = PlacesAfterPoint(x);
  if (have >= places) return text;
  // No places means the text has no point yet, so 4 becomes "4." before its zeros follow.
  if (have == 0) text.push_back(u'.');
  text.append(static_cast<std::size_t>(places - have), u'0');
  return text;
}

ClassTable BuildClassTable(const SeriesStore& store, const Analysis& counted, int s,
                           int relativeDecimals) {
  ClassTable table;
  table.relativeDecimals = std::clamp(relativeDecimals, 1, 6);
  table.roundingNote = RoundingNote(table.relativeDecimals);
  if (s < 0 || s >= kSeriesCount) return table;
  table.series = s;
  table.seriesName = ValueText(store.names[static_cast<std::size_t>(s)]);
  const int n = SeriesLength(store, s);
  table.valueCount = n;
  table.totalRelativeText =
      n > 0 ? RoundedRatioText(n, n, table.relativeDecimals) : std::u16string(kNoRatio);
  if (n == 0) table.roundingNote = u"データがないため、相対度数と累積相対度数は求められません。";

  // The loop below also reads column classCount, so the limit of 100 keeps it on the last of the
  // 101 columns.
  const int classCount = std::clamp<int>(counted.classCount, 0, kClearedClasses);
  const double start = counted.classStart;
  const double width = counted.classWidth;
  int boundPlaces = 0;
  int markPlaces = 0;
  for (int c = -1; c <= classCount; ++c) {
    ClassRow row;
    row.classIndex = c;
    row.lower = ClassBoundary(start, width, c);
    row.upper = ClassBoundary(start, width, c + 1);
    row.mark = ClassMark(start, width, c);
    boundPlaces = std::max({boundPlaces, PlacesAfterPoint(row.lower), PlacesAfterPoint(row.upper)});
    markPlaces = std::max(markPlaces, PlacesAfterPoint(row.mark));
    // Row −1 has no column in the table; its count is 0 by definition.
    row.count = c < 0 ? 0 : CellCount(counted.table[static_cast<std::size_t>(s)][c]);
    table.rows.push_back(row);
  }

  int cumulative = 0;
  for (ClassRow& row : table.rows) {
    // A class closed at its upper boundary holds that boundary, so the class above starts just
    // past it.
    const bool isClosed = counted.closedClass >= 0 && row.classIndex == counted.closedClass;
    // Without the test for closedClass >= 0, the value −1 would mark row −1 as closed and class 0
    // as following it.
    const bool followsClosed =
        counted.closedClass >= 0 && row.classIndex == counted.closedClass + 1;
    row.classText = FixedPlacesText(row.lower, boundPlaces) +
                    (followsClosed ? u"を超え " : u"以上 ") +
                    FixedPlacesText(row.upper, boundPlaces) + (isClosed ? u"以下" : u"未満");
    row.markText = FixedPlacesText(row.mark, markPlaces);
    cumulative += row.count;
    row.cumulativeCount = cumulative;
    row.relativeText = RoundedRatioText(row.count, n, table.relativeDecimals);
    // Adding rounded ratios would drift: three classes of 1 in 3 would end at 0.99, while 3 of 3
    // gives 1.00.
    row.cumulativeRelativeText = RoundedRatioText(cumulative, n, table.relativeDecimals);
  }
  return table;
}

}  // namespace dosu
