#pragma once

namespace dosu {

// Counts, or whole percentages of each series.
enum class FrequencyMode { Absolute, Relative };

}  // namespace dosu
