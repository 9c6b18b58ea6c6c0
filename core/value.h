#pragma once

#include <string>
#include <variant>

namespace dosu {

// What a workbook cell yields: nothing, a number or a text. Error values and truth values of a
// cell arrive as texts, so no cell silently becomes a number before the reading rule says so.
class Value {
 public:
  Value() = default;
  Value(double number) : content_(number) {}
  Value(std::u16string text) : content_(std::move(text)) {}

  bool isEmptyCell() const { return std::holds_alternative<std::monostate>(content_); }
  bool isNumber() const { return std::holds_alternative<double>(content_); }
  bool isText() const { return std::holds_alternative<std::u16string>(content_); }

  // The number, or 0 for an empty cell and for a text.
  double number() const { return isNumber() ? std::get<double>(content_) : 0.0; }
  // The text, or the empty text for an empty cell and for a number.
  const std::u16string& text() const;

  // Empty in the sense of the reading rule: no content, or a text of length 0. A text of blanks
  // is not empty.
  bool isEmpty() const { return isEmptyCell() || (isText() && text().empty()); }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, double, std::u16string> content_;
};

}  // namespace dosu
