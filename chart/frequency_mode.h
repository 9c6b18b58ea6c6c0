#pragma once

namespace dosu {

// Option2(0) draws counts, Option2(1) whole percentages.
enum class FrequencyMode { Absolute, Relative };

}  // namespace dosu
