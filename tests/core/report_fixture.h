#pragma once

#include "core/analysis.h"
#include "core/frequency_table.h"
#include "core/series_store.h"
#include "tests/core/store_builder.h"

namespace dosu {

// The heights (cm) of a class of 20, as a textbook sets them for a table with classes of 5 cm
// from 140: several values lie on class boundaries.
inline constexpr std::initializer_list<double> kHeights = {141, 144, 145, 148, 150, 150, 152,
                                                           153, 155, 156, 157, 158, 158, 160,
                                                           162, 163, 165, 167, 170, 174};

// The store and the counts of a draw with the given class start and width, with the error
// words of the count.
struct Counted {
  SeriesStore store;
  Analysis a;
  BoxErrors errors;
};

inline Counted CountedDraw(SeriesStore store, double start, double width) {
  Counted c{std::move(store), {}, {}};
  c.a.classStart = start;
  c.a.classWidth = width;
  c.errors = CountFrequencies(c.store, c.a);
  return c;
}

inline Counted OneSeries(std::initializer_list<double> values, double start, double width,
                         std::u16string name = u"A組") {
  SeriesStore store;
  PutSeries(store, 0, std::move(name), values);
  return CountedDraw(std::move(store), start, width);
}

}  // namespace dosu
