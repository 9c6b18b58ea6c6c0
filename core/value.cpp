/*
 * Returns text by reference; cells without text share one static empty string.
 */
#include "core/value.h"

namespace dosu {

const std::u16string& Value::text() const {
  static const std::u16string kNoText;
  if (const auto* t = std::get_if<std::u16string>(&content_)) return *t;
  return kNoText;
}

}  // namespace dosu
