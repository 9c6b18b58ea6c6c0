#pragma once

#include <algorithm>

#include "core/series_store.h"

namespace dosu {

// The number of value slots of series s that carry data, kept inside the slots that exist so
// that no loop over a series can run past its array.
inline int SeriesLength(const SeriesStore& store, int s) {
  return std::clamp(store.counts[s], 0, kMaxValuesPerSeries);
}

}  // namespace dosu
