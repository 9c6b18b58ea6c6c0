#include "app/summary_text.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace dosu {

namespace {

constexpr std::u16string_view kNineBlanks = u"         ";

}  // namespace

std::u16string MinimumField(double m) {
  const bool isFraction = m != 0 && std::abs(m) < 1;
  if (isFraction && m > 0) {
    // " .5" without its blank, behind a pad that ends in the zero.
    return WideField(u"         0", NumericText(m).substr(1), 6);
  }
  if (isFraction) {
    // "-.25" keeps only the characters after the sign, as many as the positive form has
    // beyond its blank; the pad brings the sign and the zero.
    const std::u16string text = NumericText(m);
    const std::size_t keep = NumericText(std::abs(m)).size() - 1;
    return WideField(u"        -0", text.substr(text.size() - std::min(keep, text.size())), 6);
  }
  return WideField(u"        　", NumericText(m), 6);
}

std::u16string MaximumField(double maximum) {
  return WideField(kNineBlanks, NumericText(maximum), 6);
}

std::u16string LargestCountField(int largestCount) {
  return WideField(kNineBlanks, NumericText(largestCount), 3);
}

std::array<std::u16string, 3> SummaryLines(const Analysis& a) {
  return {std::u16string(kSummaryLabels[0]) + MinimumField(a.minimum),
          std::u16string(kSummaryLabels[1]) + MaximumField(a.maximum),
          std::u16string(kSummaryLabels[2]) + LargestCountField(a.largestCount)};
}

}  // namespace dosu
