#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "error_case.h"

namespace dosu::testing_support {

// The workbook of OneSheet with the sheet "データ３" replaced by a large generated part:
// `head`, then `fill` over and over, then `tail`, `size` bytes in all.
void WriteLargeSheet(const std::filesystem::path& p, const std::string& head, std::uint64_t size,
                     const std::string& fill, const std::string& tail = "");

// Workbooks made to cost the reader time or memory, or to slip damage past it, each with the
// refusal LoadSheet must give for its sheet "データ３".
const std::vector<ErrorCase>& HostileCases();

}  // namespace dosu::testing_support
