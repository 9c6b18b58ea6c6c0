#include "core/representative_values.h"

#include <algorithm>
#include <cmath>

#include "core/exact_decimal.h"
#include "core/number_text.h"
#include "core/series_length.h"
#include "core/utf.h"

namespace dosu {

namespace {

constexpr std::u16string_view kMissing = u"－";
// A tie of more values than this is listed by its first few and how many more there are.
constexpr std::size_t kListedModalValues = 5;

std::u16string NumberText(std::optional<double> x) {
  if (!x || std::isnan(*x)) return std::u16string(kMissing);
  return ValueText(Value(*x));
}

double Mean(const std::vector<double>& x) {
  std::optional<ExactDecimal> sum = ExactDecimal::FromInteger(0);
  for (double v : x) {
    const auto d = ExactDecimal::FromDouble(v);
    sum = sum && d ? Add(*sum, *d) : std::nullopt;
  }
  const double n = static_cast<double>(x.size());
  if (sum) {
    if (const auto total = sum->ToDouble()) return *total / n;
  }
  // Each share on its own, so that large values don't overflow the sum.
  double mean = 0;
  for (double v : x) mean += v / n;
  return mean;
}

// The median of the sorted values x[first] .. x[first + length − 1]; length > 0.
double MedianOf(const std::vector<double>& x, std::size_t first, std::size_t length) {
  const std::size_t mid = first + length / 2;
  return length % 2 == 1 ? x[mid] : ShownMidpoint(x[mid - 1], x[mid]);
}

int LargestCount(const ClassTable& table) {
  int largest = 0;
  for (const ClassRow& row : table.rows) largest = std::max(largest, row.count);
  return largest;
}

// The class marks of the classes with the largest count, as the table shows them.
std::u16string ModalMarksText(const ClassTable& table) {
  const int largest = LargestCount(table);
  if (largest == 0) return std::u16string(kMissing);
  std::u16string text;
  for (const ClassRow& row : table.rows) {
    if (row.count != largest) continue;
    if (!text.empty()) text += u"、";
    text += row.markText;
  }
  return text;
}

std::u16string ModalValuesText(const RepresentativeValues& r) {
  if (r.count == 0) return std::u16string(kMissing);
  if (r.modalValues.empty()) return u"なし（同じ値がありません）";
  std::u16string text;
  for (std::size_t i = 0; i < r.modalValues.size() && i < kListedModalValues; ++i) {
    if (i > 0) text += u"、";
    text += ValueText(Value(r.modalValues[i]));
  }
  if (r.modalValues.size() > kListedModalValues) {
    text +=
        u"ほか" + Utf8ToUtf16(std::to_string(r.modalValues.size() - kListedModalValues)) + u"個";
  }
  const std::u16string times = Utf8ToUtf16(std::to_string(r.modalValueOccurrences));
  text += r.modalValues.size() > 1 ? u"（各" + times + u"個）" : u"（" + times + u"個）";
  return text;
}

void FindModes(const std::vector<double>& x, const ClassTable& table, RepresentativeValues& r) {
  const int largest = LargestCount(table);
  if (largest > 0) {
    for (const ClassRow& row : table.rows) {
      if (row.count == largest) r.modalClassMarks.push_back(row.mark);
    }
  }
  // Sorted values that show alike stand side by side, so runs of equal texts are the repeats.
  int best = 1;
  for (std::size_t i = 0; i < x.size();) {
    const std::u16string text = ValueText(Value(x[i]));
    std::size_t j = i + 1;
    while (j < x.size() && ValueText(Value(x[j])) == text) ++j;
    const int run = static_cast<int>(j - i);
    if (std::isnan(x[i])) break;  // NaN sorts last and is no value to name
    if (run > best) {
      best = run;
      r.modalValues.clear();
    }
    if (run == best && run >= 2) r.modalValues.push_back(x[i]);
    i = j;
  }
  r.modalValueOccurrences = r.modalValues.empty() ? 0 : best;
}

void FillRows(const ClassTable& table, RepresentativeValues& r) {
  r.rows = {
      {u"データの個数", Utf8ToUtf16(std::to_string(r.count))},
      {u"最小値", NumberText(r.minimum)},
      {u"最大値", NumberText(r.maximum)},
      {u"範囲", NumberText(r.range)},
      {u"平均値", NumberText(r.mean)},
      {u"中央値", NumberText(r.median)},
      {u"最頻値（階級値）", ModalMarksText(table)},
      {u"最頻値（データの値）", ModalValuesText(r)},
      {u"第1四分位数", NumberText(r.firstQuartile)},
      {u"第3四分位数", NumberText(r.thirdQuartile)},
      {u"四分位範囲", NumberText(r.interquartileRange)},
  };
}

}  // namespace

RepresentativeValues ComputeRepresentativeValues(const SeriesStore& store,
                                                 const ClassTable& table) {
  RepresentativeValues r;
  r.series = table.series;
  r.seriesName = table.seriesName;
  const int s = table.series;
  std::vector<double> x;
  if (s >= 0 && s < kSeriesCount) {
    const auto& values = store.values[static_cast<std::size_t>(s)];
    x.assign(values.begin() + 1, values.begin() + 1 + SeriesLength(store, s));
  }
  // NaN sorts last, so the order stays a strict weak one whatever the store holds.
  std::sort(x.begin(), x.end(),
            [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; });
  r.count = static_cast<int>(x.size());

  if (x.empty()) {
    r.note = u"データがありません。";
  } else {
    r.minimum = x.front();
    r.maximum = x.back();
    r.range = ShownDifference(x.back(), x.front());
    r.mean = Mean(x);
    r.median = MedianOf(x, 0, x.size());
    // The halves leave out the middle value when the count is odd.
    const std::size_t half = x.size() / 2;
    if (half > 0) {
      r.firstQuartile = MedianOf(x, 0, half);
      r.thirdQuartile = MedianOf(x, x.size() - half, half);
      r.interquartileRange = ShownDifference(*r.thirdQuartile, *r.firstQuartile);
    } else {
      r.note = u"データが1個のため、四分位数は求められません。";
    }
  }
  FindModes(x, table, r);
  FillRows(table, r);
  return r;
}

}  // namespace dosu
