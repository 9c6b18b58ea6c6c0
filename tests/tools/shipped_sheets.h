#pragma once

#include <ostream>

namespace dosu::test {

struct ShippedSheet {
  const char* label;  // ASCII name for the test
  const char* sheet;
  const char* file;  // the data file in data/ it is made from
};

// The six sheets the program offers, in the order of its sheet buttons.
inline constexpr ShippedSheet kShippedSheets[] = {
    {"sample", "サンプル", "sample.txt"}, {"data1", "データ１", "data1.txt"},
    {"data2", "データ２", "data2.txt"},   {"data3", "データ３", "data3.txt"},
    {"data4", "データ４", "data4.txt"},   {"data5", "データ５", "data5.txt"},
};

inline void PrintTo(const ShippedSheet& s, std::ostream* os) { *os << s.label; }

}  // namespace dosu::test
