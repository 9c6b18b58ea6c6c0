#pragma once

#include <array>
#include <string>

#include "core/analysis.h"

namespace dosu {

// The fields of the summary panel: right-aligned full-width numbers. A minimum strictly between
// -1 and 1 gets the zero before the point that the sign-position form leaves out.
std::u16string MinimumField(double minimum);
std::u16string MaximumField(double maximum);
std::u16string LargestCountField(int largestCount);

// The three lines of the panel, label and field joined without a gap.
std::array<std::u16string, 3> SummaryLines(const Analysis& a);

}  // namespace dosu
