#pragma once

#include <string>
#include <vector>

#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

inline constexpr int kDefaultRelativeDecimals = 2;

// One class of the frequency table, as a pupil writes it: a以上 b未満; a class closed at its
// upper boundary a以上 b以下, and the class above it b を超え c未満.
struct ClassRow {
  int classIndex = 0;  // -1 for the empty class below class 0
  double lower = 0;
  double upper = 0;
  double mark = 0;              // 階級値, midway between the bounds
  std::u16string classText;     // 階級: 「4.0以上 4.5未満」, 「90以上 100以下」
  std::u16string markText;      // 階級値: 「4.25」
  int count = 0;                // 度数
  std::u16string relativeText;  // 相対度数: 「0.13」
  int cumulativeCount = 0;      // 累積度数
  std::u16string cumulativeRelativeText;  // 累積相対度数, from the cumulative count
};

// The frequency table of one series for one draw. The rows are the classes the polygon passes
// through: the empty class below class 0, classes 0 .. classCount − 1, and the empty class
// classCount above them. Bounds share one number of decimal places, and so do class marks.
struct ClassTable {
  int series = 0;
  std::u16string seriesName;
  int valueCount = 0;  // n, the 度数 of the 合計 row
  int relativeDecimals = kDefaultRelativeDecimals;
  std::vector<ClassRow> rows;
  std::u16string totalRelativeText;  // 相対度数 of the 合計 row: 「1.00」, or 「－」 without values
  std::u16string roundingNote;  // one sentence saying how relative frequencies are rounded
};

// The table of series s from the counts of a draw. counted must hold counts as CountFrequencies
// left them (not the percentages of ConvertToRelative), with its classStart, classWidth and
// classCount. relativeDecimals is 2 or 3; other numbers are brought into 1..6. A series index
// outside 0..11 gives a table without rows.
ClassTable BuildClassTable(const SeriesStore& store, const Analysis& counted, int s,
                           int relativeDecimals = kDefaultRelativeDecimals);

// numerator ÷ denominator rounded half up to the given places, computed in integers, as text
// with exactly that many decimals (29 of 100 at 2 places is 「0.29」, 1 of 8 is 「0.13」).
// Needs 0 <= numerator and 0 < denominator.
std::u16string RoundedRatioText(int numerator, int denominator, int decimals);

// ValueText of x with zeros added after the point up to the given places (4 with 1 place is
// 「4.0」); a text in exponent form is left as it is.
std::u16string FixedPlacesText(double x, int places);

// The places after the point of ValueText(x): 0 for whole numbers and exponent forms.
int PlacesAfterPoint(double x);

}  // namespace dosu
