#include "core/class_bounds.h"

#include <cmath>
#include <optional>

#include "core/exact_decimal.h"

namespace dosu {

namespace {

// classStart + steps × classWidth in exact decimals, where steps is a whole or half number given
// as twice its value.
std::optional<double> ExactPoint(double classStart, double classWidth, long long twiceSteps) {
  const auto start = ExactDecimal::FromDouble(classStart);
  const auto width = ExactDecimal::FromDouble(classWidth);
  if (!start || !width) return std::nullopt;
  auto offset = Multiply(*width, ExactDecimal::FromInteger(twiceSteps));
  if (offset) offset = Half(*offset);
  if (!offset) return std::nullopt;
  const auto point = Add(*start, *offset);
  if (!point) return std::nullopt;
  return point->ToDouble();
}

}  // namespace

double ClassIndex(double v, double classStart, double classWidth) {
  // The shown forms differ from the doubles by at most 5E-15 of each magnitude, so the exact
  // quotient lies this close to the double one; where no whole number lies in between, both
  // have the same floor and the decimals need not be formed at all.
  const double quotient = (v - classStart) / classWidth;
  const double closeness = 1e-13 * ((std::fabs(v) + std::fabs(classStart)) / std::fabs(classWidth) +
                                    std::fabs(quotient) + 1);
  if (std::fabs(quotient - std::round(quotient)) > closeness) return std::floor(quotient);

  const auto value = ExactDecimal::FromDouble(v);
  const auto start = ExactDecimal::FromDouble(classStart);
  const auto width = ExactDecimal::FromDouble(classWidth);
  if (value && start && width) {
    if (const auto offset = Subtract(*value, *start)) {
      if (const auto index = FloorQuotient(*offset, *width)) return static_cast<double>(*index);
    }
  }
  return std::floor(quotient);
}

double ClassBoundary(double classStart, double classWidth, int b) {
  if (const auto exact = ExactPoint(classStart, classWidth, 2LL * b)) return *exact;
  return classStart + b * classWidth;
}

double ClassMark(double classStart, double classWidth, int c) {
  if (const auto exact = ExactPoint(classStart, classWidth, 2LL * c + 1)) return *exact;
  return classStart + (c + 0.5) * classWidth;
}

}  // namespace dosu
