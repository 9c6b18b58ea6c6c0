#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/analysis.h"

namespace dosu {

// The fields of the summary panel: right-aligned full-width numbers. A minimum strictly between
// -1 and 1 gets the zero before the point that the sign-position form leaves out.
std::u16string MinimumField(double minimum);
std::u16string MaximumField(double maximum);
std::u16string LargestCountField(int largestCount);

// The words of the three lines, before their fields: the smallest value, the largest value and
// the largest series size.
inline constexpr std::array<std::u16string_view, 3> kSummaryLabels = {u"最小値", u"最大値",
                                                                      u"最大の度数"};

// The three lines of the panel, label and field joined without a gap.
std::array<std::u16string, 3> SummaryLines(const Analysis& a);

}  // namespace dosu
