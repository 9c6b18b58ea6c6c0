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

// One line of the 代表値 list: its name and the value as shown.
struct RepresentativeRow {
  std::u16string label;
  std::u16string text;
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
};

// The representative values of the table's series, from the values in the store and the class
// marks of the table. Numbers show in ValueText form with 15 significant digits, the mean too
// (10 ÷ 3 shows as 3.33333333333333); sums, differences and midpoints are exact in decimals.
RepresentativeValues ComputeRepresentativeValues(const SeriesStore& store, const ClassTable& table);

}  // namespace dosu
