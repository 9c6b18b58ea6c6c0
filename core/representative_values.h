#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/class_table.h"
#include "core/series_store.h"

namespace dosu {

// How the quartiles are found, for the window and the printed table to say.
inline constexpr std::u16string_view kQuartileMethodNote =
    u"四分位数は、データを小さい順に並べて前半と後半に分け（個数が奇数のときは中央の値を除く）、"
    u"それぞれの中央値としています。";

// The most places after the point that the representative values are rounded to.
inline constexpr int kMaxValueDecimals = 3;

// One line of the 代表値 list: its name, the value as shown (rounded to the chosen places) and
// the value in full, with 15 significant digits (the same text where nothing was rounded).
struct RepresentativeRow {
  std::u16string label;
  std::u16string text;
  std::u16string fullText;
};

// The representative values of one series. A number that can't be given (no values; quartiles
// of a single value) is nullopt and shows as 「－」.
struct RepresentativeValues {
  int series = 0;
  std::u16string seriesName;
  int count = 0;  // データの個数
  std::optional<double> minimum, maximum, range, mean, median;
  std::optional<double> firstQuartile, thirdQuartile, interquartileRange;
  // 最頻値 of the table: the class marks of the classes with the largest count.
  std::vector<double> modalClassMarks;
  // 最頻値 of the data: the values that occur most often, in ascending order, when some value
  // occurs at least twice; empty when no value repeats. Values are equal when they show alike.
  std::vector<double> modalValues;
  int modalValueOccurrences = 0;
  // The list as the window and the texts show it, in the order school textbooks use.
  std::vector<RepresentativeRow> rows;
  // Says why numbers are missing (no values, a single value); empty otherwise.
  std::u16string note;
  // The places after the point the numbers are rounded to, and whether any was.
  int decimals = 0;
  bool isRounded = false;
};

// The places proposed for the representative values: one more than the most that any value of
// the sheet's series shows, at most kMaxValueDecimals (so 1 for whole numbers).
int DefaultValueDecimals(const SeriesStore& store);

// x in its shown form (15 significant digits), rounded half up (away from zero at a tie) to
// the given places when it shows more: 18.6322580645161 to 1 place is 「18.6」, 2.96 to 1 place
// is 「3.0」, 12.5 stays 「12.5」 at 2 places.
std::u16string RoundedValueText(double x, int decimals);

// How the representative values are rounded, for the notes of the table.
std::u16string ValueRoundingNote(int decimals);

// The representative values of the table's series, from the values in the store and the class
// marks of the table. Numbers show rounded to decimals places (nullopt: DefaultValueDecimals of
// the store; other numbers are brought into 0..kMaxValueDecimals), each row keeping its full
// ValueText form with 15 significant digits (10 ÷ 3 is 3.33333333333333); sums, differences and
// midpoints are exact in decimals. The modes are data values and class marks, shown whole.
RepresentativeValues ComputeRepresentativeValues(const SeriesStore& store, const ClassTable& table,
                                                 std::optional<int> decimals = std::nullopt);

}  // namespace dosu
