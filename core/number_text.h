#pragma once

#include <string>
#include <string_view>

#include "core/value.h"

namespace dosu {

// Sign-position form: a blank before a non-negative number, a minus sign before a negative one,
// 15 significant digits, no zero before the point below 1 (0.5 gives " .5").
std::u16string NumericText(double x);

// Plain form of a cell value: empty for an empty cell, a text unchanged, a number with 15
// significant digits, no leading blank and a zero before the point (0.5 gives "0.5").
std::u16string ValueText(const Value& v);

// The leading decimal number of a half-width text (blanks skipped, optional sign, digits with
// at most one point, optional exponent), or 0 when the text does not begin with a number.
double NumericParse(std::u16string_view t);

// The double nearest to x rounded to 15 significant digits: NumericParse(ValueText(Value(x)))
// for a finite x, reached without building a text. Infinity and NaN come back as they are.
double RoundToShownDigits(double x);

// NumericParse(ValueText(v)): the number that a cell stands for (0 for ∞ and NaN, whose shown
// forms hold no digits), without building a text.
double NumericValue(const Value& v);

// Half-width U+0020..U+007E to full-width U+3000, U+FF01..U+FF5E, and back.
std::u16string ToWide(std::u16string_view t);
std::u16string ToNarrow(std::u16string_view t);

// The rightmost n characters of ToWide(pad + t): a right-aligned full-width field.
std::u16string WideField(std::u16string_view pad, std::u16string_view t, int n);

// Bytes that t takes in the Japanese code page 932: 1 for U+0020..U+007E and half-width
// katakana, 2 for the other characters.
int AnsiByteLength(std::u16string_view t);

}  // namespace dosu
