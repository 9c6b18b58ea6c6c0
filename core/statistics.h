#pragma once

#include <string>

#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

// Fills the class widths that may be suggested: 1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 100, 500,
// 1000, 5000, 10000.
void SetWidthCandidates(Analysis& a);

// Sorts slots 1..count of every series ascending (raw values stay in sheet order).
void SortSeries(SeriesStore& store);

// Minimum, Maximum and LargestCount over the present series that have values; all 0 when there
// is none.
void ComputeExtremes(const SeriesStore& store, Analysis& a);

// classStart := Minimum rounded down to a step that grows with its magnitude.
void SuggestClassStart(Analysis& a);

// classWidth := the smallest candidate that needs at most ten classes.
void SuggestClassWidth(Analysis& a);

struct ClassBoxTexts {
  std::u16string start;  // for the class start box
  std::u16string width;  // for the class width box
};

// The full-width texts for the two entry boxes: the suggestions, or the sheet's presets.
ClassBoxTexts FillClassBoxes(const SeriesStore& store, const Analysis& a);

}  // namespace dosu
