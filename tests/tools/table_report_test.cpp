#include "tools/table_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/report_grid.h"
#include "core/utf.h"
#include "tests/core/report_fixture.h"

namespace dosu {
namespace {

// The JSON holds the notes of the report grid, so it says what the window says of the same
// draw, also when the first series has no values.
TEST(TableJsonReport, NotesAreTheGridsNotes) {
  SeriesStore store;
  PutSeries(store, 0, u"一組", {});
  PutSeries(store, 1, u"二組", {41, 20});
  const Counted counted = CountedDraw(std::move(store), 10, 10);
  const std::vector<SeriesReport> reports = BuildSeriesReports(counted.store, counted.a);
  const auto json = nlohmann::json::parse(TableJsonReport(reports, 10, 10));
  std::vector<std::string> grid;
  for (const std::u16string& note : BuildReportGrid(reports).notes)
    grid.push_back(Utf16ToUtf8(note));
  ASSERT_EQ(json["notes"].size(), grid.size()) << json["notes"].dump();
  for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(json["notes"][i], grid[i]);
  EXPECT_EQ(json["notes"][0],
            "相対度数は小数第3位を四捨五入して小数第2位まで表し、累積相対度数は累積度数から求めて"
            "います。")
      << "二組 has values, so its relative frequencies are rounded";
  EXPECT_EQ(json["notes"][1], "一組：データがないため、相対度数と累積相対度数は求められません。");
}

}  // namespace
}  // namespace dosu
