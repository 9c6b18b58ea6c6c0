#include "core/frequency_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/class_bounds.h"
#include "core/number_text.h"
#include "core/series_length.h"

namespace dosu {

BoxErrors ReadClassBoxes(std::u16string_view startText, std::u16string_view widthText,
                         Analysis& a) {
  a.classStart = NumericParse(ToNarrow(startText));
  a.classWidth = NumericParse(ToNarrow(widthText));
  BoxErrors errors;
  if (!(a.classWidth > 0) || !std::isfinite(a.classWidth)) errors.width = kWidthErrorWord;
  return errors;
}

void ZeroFrequencyTable(FrequencyTable& table) {
  for (auto& series : table) std::fill(series.begin(), series.begin() + kClearedClasses, 0.0);
}

int ClosingBoundary(const SeriesStore& store, double classStart, double classWidth) {
  if (!std::isfinite(classStart) || !std::isfinite(classWidth) || !(classWidth > 0)) return -1;
  bool any = false;
  double largest = 0;
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    for (int i = 1; i <= SeriesLength(store, s); ++i) {
      const double v = store.values[s][i];
      if (!any || v > largest) largest = v;
      any = true;
    }
  }
  if (!any) return -1;
  const double k = ClassIndex(largest, classStart, classWidth);
  if (!(k >= 1) || !(k <= kClassIndexLimit)) return -1;
  const int b = static_cast<int>(k);
  return RoundToShownDigits(largest) == ClassBoundary(classStart, classWidth, b) ? b : -1;
}

BoxErrors CountFrequencies(const SeriesStore& store, Analysis& a, TopBoundary top) {
  ZeroFrequencyTable(a.table);
  BoxErrors errors;
  a.classCount = 1;
  a.closedClass = -1;
  // A start that is no number (a box holding 1E+400, say) has every value outside its classes,
  // however many there are: it is reported like a start above the values.
  if (!std::isfinite(a.classStart)) {
    errors.start = kInputErrorWord;
    a.classCount += 1;
    return errors;
  }
  // Only the largest value can lie on the closing boundary: every value whose class index is
  // that boundary's equals it.
  const int closing = top == TopBoundary::ClosesClassBelow
                          ? ClosingBoundary(store, a.classStart, a.classWidth)
                          : -1;
  if (closing > 0) a.closedClass = closing - 1;
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    for (int i = 1; i <= SeriesLength(store, s); ++i) {
      // The class index stays a double until it is known to lie in range: an infinite or NaN
      // quotient must never be converted to an integer.
      double k = ClassIndex(store.values[s][i], a.classStart, a.classWidth);
      if (closing > 0 && k == closing) k = closing - 1;
      if (k < 0) {
        errors.start = kInputErrorWord;
        break;
      }
      if (!(k < kClassIndexLimit)) {
        errors.width = kInputErrorWord;
        break;
      }
      const int index = static_cast<int>(k);
      a.table[s][index] += 1;
      if (index > a.classCount) a.classCount = static_cast<std::int16_t>(index);
    }
  }
  a.classCount += 1;
  return errors;
}

void ConvertToRelative(const SeriesStore& store, Analysis& a) {
  const int last = std::min<int>(a.classCount, kClearedClasses);
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    const int n = SeriesLength(store, s);
    for (int c = 0; c <= last; ++c) {
      // A series without values has nothing to share out: its percentages are 0. Counts are
      // whole numbers, so 100 × count ÷ n is taken in integers: 29 of 100 gives 29, where
      // count ÷ n × 100 in doubles gives 28. A cell that holds no count never becomes one.
      const double cell = a.table[s][c];
      if (n == 0) {
        a.table[s][c] = 0.0;
      } else if (cell >= 0 && cell <= kMaxValuesPerSeries && cell == std::floor(cell)) {
        a.table[s][c] = static_cast<double>(kPercent * static_cast<std::int64_t>(cell) / n);
      } else {
        a.table[s][c] = std::floor(kPercent * cell / n);
      }
    }
  }
}

}  // namespace dosu
