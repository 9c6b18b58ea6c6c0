#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/lesson.h"
#include "core/series_store.h"

namespace dosu {

// What one load put into a fresh store, as a JSON object (UTF-8, one key to a line): texts in
// their plain forms, the values of each series in sheet order.
std::string JsonReport(const SeriesStore& store);

// The same for a teacher checking a prepared sheet: the fixed cells and each present series
// with its values in sheet order.
std::string PlainReport(const SeriesStore& store, const std::filesystem::path& workbook,
                        std::u16string_view sheetName);

// The refusals of a report of a sheet without series, or of a histogram of a column without
// one (series 1..12, as --series takes it).
std::u16string NoSeriesMessage(std::u16string_view sheet);
std::u16string NoSeriesInColumnMessage(int series, std::u16string_view sheet);

// What the window showed after a load and a draw with the proposed classes: the summary, the
// proposals in the entry boxes, and the classes drawn or the box that stopped the chart.
std::string DrawCheckReport(const Lesson& lesson, const LoadedData& load, const DrawResult& draw);

}  // namespace dosu
