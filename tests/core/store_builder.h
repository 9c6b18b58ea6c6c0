#pragma once

#include <string>
#include <vector>

#include "core/series_store.h"

namespace dosu {

// Puts a named series with the given values into the store, as a load of a sheet would.
inline void PutSeries(SeriesStore& store, int s, std::u16string name,
                      const std::vector<double>& values) {
  store.names[s] = Value(std::move(name));
  int c = 0;
  for (double v : values) {
    ++c;
    store.raw[s][c] = Value(v);
    store.values[s][c] = v;
  }
  store.counts[s] = c;
}

}  // namespace dosu
