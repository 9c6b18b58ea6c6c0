// Checks the 15-digit rounding of a cell's number against printing its shown form and reading
// it back, on doubles taken from the input's bits and on the input read as a cell's number text,
// and the shown number decided from that text's digits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/number_text.h"
#include "workbook/cell_value.h"

namespace {

void Check(double x) {
  const dosu::Value cell(x);
  const double expected = dosu::NumericParse(dosu::ValueText(cell));
  const double got = dosu::NumericValue(cell);
  if (std::memcmp(&got, &expected, sizeof got) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
    double x;
    std::memcpy(&x, data + at, sizeof x);
    Check(x);
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto number = dosu::xlsx::ParseCellNumber(text)) {
    Check(*number);
    // Read with its shown number, the text goes the longer way through its split digits; the
    // number must be the same, bit for bit.
    const auto withShown = dosu::xlsx::ReadCellNumber(text, true);
    if (!withShown || std::memcmp(&withShown->value, &*number, sizeof *number) != 0) std::abort();
    // The shown number decided from the text's digits, and the one a short text gives unasked,
    // are the one printing the number gives.
    const double printed = dosu::NumericValue(dosu::Value(*number));
    if (const auto shown = dosu::xlsx::ShownNumberOfText(text)) {
      if (std::memcmp(&*shown, &printed, sizeof printed) != 0) std::abort();
    }
    const auto unasked = dosu::xlsx::ReadCellNumber(text, false);
    if (!unasked) std::abort();
    if (unasked->shown && std::memcmp(&*unasked->shown, &printed, sizeof printed) != 0) {
      std::abort();
    }
  }
  return 0;
}
