#pragma once

#include <array>
#include <string_view>

namespace dosu {

// The sheets of the data workbook, by the index of their sheet button. The digits are
// full-width, as in the workbook's own sheet names.
inline constexpr std::array<std::u16string_view, 6> kSheetNames = {
    u"サンプル", u"データ１", u"データ２", u"データ３", u"データ４", u"データ５"};

// The sheet whose layout the hint command shows.
inline constexpr std::u16string_view kSampleSheet = kSheetNames[0];

}  // namespace dosu
