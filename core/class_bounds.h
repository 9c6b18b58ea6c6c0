#pragma once

namespace dosu {

// The class index of v: the floor of (v − classStart) ÷ classWidth, taken exactly on the three
// numbers as the program shows them (15 significant digits), on a boundary or not: a value on a
// boundary starts its class (0.3 with start 0 and width 0.1 is class 3), and a double quotient
// that rounded up onto a whole number moves no value into the next class (−1E-17 with start −1
// and width 1 is class 0). Only where the exact quotient can't be formed in fixed-size integers
// (magnitudes too far apart) is it taken in doubles. The index stays a double so that an
// infinite or NaN quotient can be range-checked before it becomes an integer.
double ClassIndex(double v, double classStart, double classWidth);

// Boundary b, classStart + b × classWidth, computed exactly from the shown forms of start and
// width and then rounded to a double (−0.3 + 3 × 0.1 is 0); in doubles where it can't be exact.
double ClassBoundary(double classStart, double classWidth, int b);

// The class mark of class c, midway between boundaries c and c + 1, computed the same way.
double ClassMark(double classStart, double classWidth, int c);

}  // namespace dosu
