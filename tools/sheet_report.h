#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/series_store.h"

namespace dosu {

// What one load put into a fresh store, as a JSON object (UTF-8, one key to a line): texts in
// their plain forms, the values of each series in sheet order.
std::string JsonReport(const SeriesStore& store);

// The same for a teacher checking a prepared sheet: the fixed cells, each present series with
// its values, and what the program would propose and whether the chart can be drawn with it.
std::string PlainReport(const SeriesStore& store, const std::filesystem::path& workbook,
                        std::u16string_view sheetName);

}  // namespace dosu
