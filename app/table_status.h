#pragma once

#include <string>

#include "app/lesson.h"

namespace dosu {

// The line above the 度数分布表: which sheet and classes it shows, or why there is no table
// yet and what to press. Every front end that shows the table shows this line.
std::u16string TableStatus(const Lesson& lesson);

// The line shown instead of a table for a sheet without series.
inline constexpr std::u16string_view kNoSeriesStatus = u"このシートには系列がありません。";

}  // namespace dosu
