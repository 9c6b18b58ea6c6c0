#pragma once

#include <filesystem>

namespace dosu::bench {

// Writes a data workbook like the shipped one but full: the sheet "サンプル" with a title, two
// units and twelve series of 500 values each, plus five smaller sheets, with libxlsxwriter.
void WriteFullWorkbook(const std::filesystem::path& path);

}  // namespace dosu::bench
