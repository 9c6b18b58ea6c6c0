// The series names of the shipped sheets fit their legend columns in the real font: each ends
// before the next column's sample line, and the last one of the first row before the unit of
// the variable.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>
#include <filesystem>

#include "app/lesson.h"
#include "chart/geometry.h"
#include "ui/control_fonts.h"

namespace dosu {
namespace {

TEST(ShippedLegend, EveryNameFitsItsColumn) {
  QWidget screen;  // a paint device at the screen's 96 dpi, to measure with
  ASSERT_EQ(screen.logicalDpiX(), 96);
  Lesson lesson(std::filesystem::u8path(DOSU_SHIPPED_WORKBOOK));
  for (int sheet = 0; sheet < 6; ++sheet) {
    lesson.ChooseSheet(sheet);
    const LoadResult loaded = lesson.Load();
    ASSERT_TRUE(loaded.ok());
    ASSERT_FALSE(loaded.value().notice);
    ASSERT_TRUE(lesson.DrawProposals(FrequencyMode::Absolute).ok());
    double unitLeft = 0;
    for (const PrintedText& t : lesson.chart().canvas.texts()) {
      if (t.yTwips == kHorizontalUnitY) unitLeft = t.xTwips;
    }
    ASSERT_GT(unitLeft, 0);
    int names = 0;
    for (const PrintedText& t : lesson.chart().canvas.texts()) {
      const bool isFirstRow = t.yTwips == kLegendNameY[0];
      if (!isFirstRow && t.yTwips != kLegendNameY[1]) continue;
      ++names;
      const QString name = QString::fromStdU16String(t.text);
      SCOPED_TRACE(name.toStdString());
      const double widthTwips =
          QFontMetricsF(JapaneseFont(t.points), &screen).horizontalAdvance(name) * 15;
      const double column = (t.xTwips - kLegendNameX) / kLegendColumnStep;
      const double nextSample = kLegendSampleX + kLegendColumnStep * (column + 1);
      EXPECT_LE(t.xTwips + widthTwips, nextSample - 60);
      if (isFirstRow && column == 5) {
        EXPECT_LE(t.xTwips + widthTwips, unitLeft - 60);
      }
    }
    EXPECT_GT(names, 0);
  }
}

}  // namespace
}  // namespace dosu
