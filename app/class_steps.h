#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dosu {

enum class StepDirection { Up, Down };
enum class ClassBox { Start, Width };

// The arrow keys in the class boxes. The class width steps to the next larger or smaller width
// of the series ..., 0.1, 0.2, 0.5, 1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 100, 200, 500, ...: the
// 1-2-5 series with the program's own width proposals among them, so 3, 4, 30 and 40 (proposed
// for data that spans a few units or a few tens) are steps of their two decades and every
// proposal steps to its neighbours; in the other decades only 1, 2 and 5 are. A typed width
// off the series steps to its neighbours on it (7 goes up to 10, down to 5).
//
// The class start steps by one class width, in decimal on the numbers as the boxes show them,
// so 0.1 and a width of 0.2 give 0.3.
//
// Both give the new box text in the form the program writes its proposals (full-width, a blank
// before a non-negative number), or nothing when the box holds no number to step from, the
// width is not above 0, or the series ends (10^-9 .. 10^12): the box then stays as it is.
std::optional<std::u16string> StepClassWidth(std::u16string_view widthText,
                                             StepDirection direction);
std::optional<std::u16string> StepClassStart(std::u16string_view startText,
                                             std::u16string_view widthText,
                                             StepDirection direction);

// The text a step of a box starts from: the box's own, or, where a draw wrote its error word
// into the box, the number that draw read from it, so that a pupil who stepped one class too
// far steps back with the other key. lastRead is that number (Analysis::classStart or
// classWidth).
std::u16string StepFromText(std::u16string_view boxText, double lastRead);

}  // namespace dosu
