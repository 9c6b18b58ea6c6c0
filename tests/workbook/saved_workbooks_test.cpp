#include <gtest/gtest.h>

#include "core/utf.h"
#include "platform/path_text.h"
#include "workbook/load_sheet.h"

namespace dosu {
namespace {

const std::filesystem::path kFixtures = DOSU_WORKBOOK_FIXTURES;

TEST(SavedWorkbookTest, ReadsASheetSavedByLibreOfficeCalc) {
  SeriesStore store;
  const auto error = LoadSheet(kFixtures / "calc_saved.xlsx", u"サンプル", store);
  ASSERT_FALSE(error.has_value()) << Utf16ToUtf8(error->message);
  EXPECT_EQ(store.title, Value(u"身長の分布"));
  EXPECT_EQ(store.horizontalUnit, Value(u"cm"));
  EXPECT_EQ(store.verticalUnit, Value(u"人"));
  EXPECT_TRUE(store.presetStart.isEmptyCell());
  EXPECT_EQ(store.names[0], Value(u"１組"));
  EXPECT_EQ(store.names[2], Value(u"３組"));
  EXPECT_FALSE(store.isPresent(3));

  // Column B: three numbers, then a gap; the value below it is not read.
  EXPECT_EQ(store.counts[0], 3);
  EXPECT_EQ(store.values[0][1], 158.3);
  EXPECT_EQ(store.values[0][3], -4.5);
  // Column C: a text with a leading number and a text of blanks, then an empty cell.
  EXPECT_EQ(store.counts[1], 2);
  EXPECT_EQ(store.raw[1][1], Value(u"12kg"));
  EXPECT_EQ(store.values[1][1], 12.0);
  EXPECT_EQ(store.raw[1][2], Value(u"   "));
  EXPECT_EQ(store.values[1][2], 0.0);
  // Column D: formula results by their cached values.
  EXPECT_EQ(store.counts[2], 3);
  EXPECT_EQ(store.raw[2][1], Value(u"#DIV/0!"));
  EXPECT_EQ(store.raw[2][2], Value(u"TRUE"));
  EXPECT_EQ(store.raw[2][3], Value(u"ab"));
}

TEST(SavedWorkbookTest, ReadsTheOtherSheetOfTheSameFile) {
  SeriesStore store;
  ASSERT_FALSE(LoadSheet(kFixtures / "calc_saved.xlsx", u"データ１", store).has_value());
  EXPECT_EQ(store.title, Value(u"お茶の量"));
  EXPECT_EQ(store.names[0], Value(2024.0));
  EXPECT_EQ(store.counts[0], 2);
  EXPECT_EQ(store.values[0][2], 0.1);
}

TEST(SavedWorkbookTest, AnOldBinaryWorkbookIsNamedAsSuch) {
  SeriesStore store;
  const auto path = kFixtures / "calc_legacy.xls";
  const auto error = LoadSheet(path, u"サンプル", store);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->kind, WorkbookErrorKind::NotAWorkbook);
  EXPECT_NE(error->message.find(DisplayPath(std::filesystem::absolute(path))),
            std::u16string::npos);
  EXPECT_NE(error->message.find(u"古い形式"), std::u16string::npos);
  EXPECT_TRUE(store.title.isEmptyCell());
}

}  // namespace
}  // namespace dosu
