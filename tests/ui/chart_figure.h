#pragma once

// Helpers for the tests of the chart's surfaces: a drawn sample sheet and pixels looked at as a
// person would.
#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/lesson.h"
#include "tests/common/image_colours.h"
#include "tests/common/svg_content.h"
#include "ui/chart_output.h"

namespace dosu::test {

// The shipped sample sheet drawn with its proposed classes, as the window would draw it.
inline std::unique_ptr<Lesson> DrawnSample(FrequencyMode mode = FrequencyMode::Absolute) {
  auto lesson = std::make_unique<Lesson>(std::filesystem::u8path(DOSU_SHIPPED_WORKBOOK));
  lesson->ChooseSheet(0);
  EXPECT_TRUE(lesson->Load().ok());
  EXPECT_TRUE(lesson->DrawProposals(mode).ok());
  return lesson;
}

inline ChartFigure FigureOf(const ChartModel& model) {
  ChartFigure figure;
  figure.model = &model;
  figure.title = QStringLiteral("試しの図");
  return figure;
}

// Whether a colour lies within `radius` pixels of a point, as smoothing and rounding may move
// a line by a pixel.
inline bool HasColourNear(const QImage& image, QPoint at, const QColor& colour, int radius = 2,
                          int tolerance = 40) {
  for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
    for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
      if (image.valid(x, y) && IsNear(image.pixelColor(x, y), colour, tolerance)) return true;
    }
  }
  return false;
}

// How many dark pixels lie side by side along a row, from a start left of a line.
inline int DarkRunAcross(const QImage& image, int y, int fromX, int toX) {
  int longest = 0;
  int run = 0;
  for (int x = fromX; x <= toX; ++x) {
    run = image.pixelColor(x, y).lightness() < 96 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

inline int DarkRunDown(const QImage& image, int x, int fromY, int toY) {
  int longest = 0;
  int run = 0;
  for (int y = fromY; y <= toY; ++y) {
    run = image.pixelColor(x, y).lightness() < 96 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace dosu::test
