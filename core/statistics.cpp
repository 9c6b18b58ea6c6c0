#include "core/statistics.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/series_length.h"

namespace dosu {

void SetWidthCandidates(Analysis& a) {
  a.widthCandidates = {0, 1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 100, 500, 1000, 5000, 10000};
}

void SortSeries(SeriesStore& store) {
  for (int s = 0; s < kSeriesCount; ++s) {
    auto& slots = store.values[s];
    // Workbook numbers are never NaN, so an ascending sort of slots 1..n gives exactly what an
    // exchange sort would, in far fewer steps.
    std::stable_sort(slots.begin() + 1, slots.begin() + 1 + SeriesLength(store, s));
  }
}

void ComputeExtremes(const SeriesStore& store, Analysis& a) {
  // Only present series with at least one value take part; normally series 0 starts, and a
  // sheet without it starts from the next one instead of from what an earlier sheet left.
  bool started = false;
  a.minimum = a.maximum = 0;
  a.largestCount = 0;
  for (int s = 0; s < kSeriesCount; ++s) {
    const int n = SeriesLength(store, s);
    if (!store.isPresent(s) || n == 0) continue;
    const double smallest = store.values[s][1];
    const double largest = store.values[s][n];
    if (!started) {
      a.minimum = smallest;
      a.maximum = largest;
      a.largestCount = n;
      started = true;
      continue;
    }
    if (a.minimum > smallest) a.minimum = smallest;
    if (a.maximum < largest) a.maximum = largest;
    if (a.largestCount < n) a.largestCount = n;
  }
}

void SuggestClassStart(Analysis& a) {
  const double m = a.minimum;
  const auto down = [m](double step) { return step * std::floor(m / step); };
  if (m <= -1000) {
    a.classStart = down(100);
  } else if (m <= -100) {
    a.classStart = down(10);
  } else if (m <= -50) {
    a.classStart = down(5);
  } else if (m <= -10) {
    a.classStart = down(2);
  } else if (m < 10) {
    a.classStart = std::floor(m);
  } else if (m < 50) {
    a.classStart = down(2);
  } else if (m < 100) {
    a.classStart = down(5);
  } else if (m < 1000) {
    a.classStart = down(10);
  } else {
    a.classStart = down(100);
  }
}

void SuggestClassWidth(Analysis& a) {
  int k = 1;
  for (; k <= kWidthCandidateCount; ++k) {
    // Kept as a double: a range of infinity gives an infinite class count, which simply never
    // passes the test.
    const double n = std::floor((a.maximum - a.minimum) / a.widthCandidates[k] + 0.9);
    if (n <= 10) break;
  }
  a.classWidth = a.widthCandidates[std::min(k, kWidthCandidateCount)];
}

ClassBoxTexts FillClassBoxes(const SeriesStore& store, const Analysis& a) {
  const auto box = [](const Value& preset, double suggestion) {
    return ToWide(preset.isEmpty() ? NumericText(suggestion) : ValueText(preset));
  };
  return {box(store.presetStart, a.classStart), box(store.presetWidth, a.classWidth)};
}

}  // namespace dosu
