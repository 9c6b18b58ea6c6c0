#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dosu::bench {

// The sheet of every benchmark workbook that is loaded: a title, two units and twelve series of
// 500 values each, beside five smaller sheets.
inline constexpr const char16_t* kBenchSheet = u"サンプル";

// A benchmark workbook: named for what its values are, and the file it was written to.
struct BenchBook {
  std::string name;
  std::filesystem::path path;
};

// Writes one workbook per kind of value into the folder:
// - seventeen_digit_doubles: measured values (143.71) as spreadsheets store them, with the 17
//   significant digits of the double (143.71000000000001), the form Excel and LibreOffice write;
// - three_digit_integers: whole numbers 100..999;
// - short_decimals: the same measured values in their shortest form (143.71), as libxlsxwriter
//   writes them;
// - shared_string_names: every value a name (「生徒 123」), each cell a reference to a shared
//   string.
std::vector<BenchBook> WriteBenchBooks(const std::filesystem::path& folder);

}  // namespace dosu::bench
