#pragma once

#include <string_view>

#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

inline constexpr std::u16string_view kInputErrorWord = u"エラー";
inline constexpr std::u16string_view kWidthErrorWord = u"ERROR";

// Counting accepts class indexes below this; the chart's pools hold every class count it allows.
inline constexpr int kClassIndexLimit = 96;

// Which entry box gets which error word; an empty word leaves that box as it is. Dropping one
// unread is a compiler warning, as for a Result: the words are how a count reports its failure.
struct [[nodiscard]] BoxErrors {
  std::u16string_view start;  // the class start box
  std::u16string_view width;  // the class width box
  bool any() const { return !start.empty() || !width.empty(); }
};

// Parses both box texts into classStart and classWidth (stored whatever they are). A width that
// is not a finite number above 0 gives "ERROR" for the width box, which ends the draw command
// before anything is reset.
BoxErrors ReadClassBoxes(std::u16string_view startText, std::u16string_view widthText, Analysis& a);

// Sets classes 0..99 of every series to 0 before a count.
void ZeroFrequencyTable(FrequencyTable& table);

// Where the largest value goes when it lies exactly on a class boundary: into the class that
// the boundary starts, as every class is counted, or into the class below, closed at that
// boundary (「90以上100以下」), as textbooks count test scores up to a round maximum.
enum class TopBoundary { StartsClass, ClosesClassBelow };

// Zeroes the table, then counts every value of every present series into its class and sets
// classCount. A value on a class boundary, as the boundary labels show it, starts its class
// (ClassIndex). A value below the start, or a start that is not finite, reports in the start box;
// a class index of kClassIndexLimit or more in the width box. A bad value leaves the rest of its
// series uncounted, and the other series are still counted. With ClosesClassBelow, the values
// equal to the largest value of all present series, when it lies on a boundary above the class
// start, are counted in the class below that boundary, and closedClass names that class.
BoxErrors CountFrequencies(const SeriesStore& store, Analysis& a,
                           TopBoundary top = TopBoundary::StartsClass);

// The boundary index at which the largest value of the present series lies exactly, as the
// boundary labels show both, when that boundary is above the class start; -1 otherwise (no
// values, the largest value inside a class, or a start or width that is no usable number).
int ClosingBoundary(const SeriesStore& store, double classStart, double classWidth);

// Turns the counts of every present series into whole percentages: floor(100 * count / n),
// exact for whole counts (29 of 100 is 29).
void ConvertToRelative(const SeriesStore& store, Analysis& a);

}  // namespace dosu
