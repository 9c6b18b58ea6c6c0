#pragma once

#include <utility>
#include <variant>

namespace dosu {

// A value or the reason there is none: how a function of the workbook reader and of the data
// tools that yields a value reports a failure. A function that yields nothing returns
// std::optional<E>, the error if there was one.
template <typename T, typename E>
class Result {
 public:
  Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : content_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return content_.index() == 0; }
  T& value() { return std::get<0>(content_); }
  const T& value() const { return std::get<0>(content_); }
  const E& error() const { return std::get<1>(content_); }

 private:
  std::variant<T, E> content_;
};

}  // namespace dosu
