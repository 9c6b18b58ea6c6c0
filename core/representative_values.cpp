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

// Places after the point of x's shown form; 0 where it has none or can't be formed exactly.
int ShownDecimals(double x) {
  const std::optional<ExactDecimal> d = ExactDecimal::FromDouble(x);
  return d && d->exponent() < 0 ? -d->exponent() : 0;
}

std::u16string Digits(ExactDecimal::Coefficient n) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n > 0);
  return digits;
}

// A row whose number shows at the chosen places and in full.
RepresentativeRow NumberRow(std::u16string label, std::optional<double> x, int decimals) {
  const std::u16string full = NumberText(x);
  const std::u16string shown = x && !std::isnan(*x) ? RoundedValueText(*x, decimals) : full;
  return {std::move(label), shown, full};
}

RepresentativeRow TextRow(std::u16string label, std::u16string text) {
  return {std::move(label), text, text};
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
  const int d = r.decimals;
  r.rows = {
      TextRow(u"データの個数", Utf8ToUtf16(std::to_string(r.count))),
      NumberRow(u"最小値", r.minimum, d),
      NumberRow(u"最大値", r.maximum, d),
      NumberRow(u"範囲", r.range, d),
      NumberRow(u"平均値", r.mean, d),
      NumberRow(u"中央値", r.median, d),
      TextRow(u"最頻値（階級値）", ModalMarksText(table)),
      TextRow(u"最頻値（データの値）", ModalValuesText(r)),
      NumberRow(u"第1四分位数", r.firstQuartile, d),
      NumberRow(u"第3四分位数", r.thirdQuartile, d),
      NumberRow(u"四分位範囲", r.interquartileRange, d),
  };
  r.isRounded = std::any_of(r.rows.begin(), r.rows.end(),
                            [](const RepresentativeRow& row) { return row.text != row.fullText; });
}

}  // namespace

int DefaultValueDecimals(const SeriesStore& store) {
  int most = 0;
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    const auto& values = store.values[static_cast<std::size_t>(s)];
    const int length = SeriesLength(store, s);
    for (int k = 1; k <= length && most < kMaxValueDecimals; ++k) {
      most = std::max(most, ShownDecimals(values[static_cast<std::size_t>(k)]));
    }
  }
  return std::min(most + 1, kMaxValueDecimals);
}

std::u16string RoundedValueText(double x, int decimals) {
  const std::optional<ExactDecimal> d = ExactDecimal::FromDouble(x);
  decimals = std::clamp(decimals, 0, kMaxValueDecimals);
  if (!d || d->exponent() >= -decimals) return ValueText(Value(x));
  // Drop the digits beyond the places, half up on the magnitude. A coefficient has at most 15
  // digits, so beyond 18 dropped digits the number rounds to 0.
  const int dropped = -d->exponent() - decimals;
  ExactDecimal::Coefficient magnitude = d->isNegative() ? -d->coefficient() : d->coefficient();
  if (dropped > 18) {
    magnitude = 0;
  } else {
    ExactDecimal::Coefficient scale = 1;
    for (int i = 0; i < dropped; ++i) scale *= 10;
    magnitude = (magnitude + scale / 2) / scale;
  }
  std::u16string digits = Digits(magnitude);
  if (static_cast<int>(digits.size()) <= decimals) {
    digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), u'0');
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), u".");
  return d->isNegative() && magnitude != 0 ? u"-" + digits : digits;
}

std::u16string ValueRoundingNote(int decimals) {
  if (decimals == 0) return u"代表値は小数第1位を四捨五入して整数で表しています。";
  return u"代表値は小数第" + Utf8ToUtf16(std::to_string(decimals + 1)) + u"位を四捨五入して小数第" +
         Utf8ToUtf16(std::to_string(decimals)) + u"位まで表しています。";
}

RepresentativeValues ComputeRepresentativeValues(const SeriesStore& store, const ClassTable& table,
                                                 std::optional<int> decimals) {
  RepresentativeValues r;
  r.decimals = std::clamp(decimals.value_or(DefaultValueDecimals(store)), 0, kMaxValueDecimals);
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
