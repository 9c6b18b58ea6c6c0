// The window on a screen of device pixel ratio 2 (a 4K screen at 200 %): the chart's lines are
// as thick, relative to everything else, as at ratio 1.
#include <QImage>

#include "tests/ui/window_fixture.h"
#include "ui/app_settings.h"

namespace dosu::test {
namespace {

class HighDpiTest : public WindowTest {
 protected:
  void SetUp() override {
    Settings().clear();
    OpenWith({SimpleSheet()});
  }
};

// Runs of ink along a row or a column of device pixels.
std::vector<int> InkRuns(const QImage& image, QPoint from, QPoint step, int count) {
  std::vector<int> runs;
  int run = 0;
  for (int i = 0; i < count; ++i) {
    const QPoint p = from + step * i;
    if (image.pixelColor(p) == Qt::black) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

TEST_F(HighDpiTest, LinesAreTwiceAsManyDevicePixelsWide) {
  ASSERT_DOUBLE_EQ(form().devicePixelRatioF(), 2) << "run with a screen of device pixel ratio 2";
  Click("Command2");
  Click("Command3");
  ASSERT_TRUE(Chart()->isVisible());
  const QImage image = Chart()->grab().toImage();
  image.save(QStringLiteral("hidpi_chart.png"));
  ASSERT_EQ(image.size(), QSize(2114, 1202));
  const ChartModel& chart = form().lesson().chart();
  const double devicePxPerTwip = 2 / 15.0;

  // The vertical axis: 3 pixels of the 96-dpi design, 6 device pixels.
  const int axisX = static_cast<int>(chart.verticalAxis.x1 * devicePxPerTwip);
  const int midY =
      static_cast<int>((chart.verticalAxis.y1 + chart.verticalAxis.y2) / 2 * devicePxPerTwip);
  EXPECT_EQ(InkRuns(image, QPoint(axisX - 12, midY), QPoint(1, 0), 25), std::vector<int>{6});

  // A grid line: dots of 2 device pixels with gaps of 4, on 2 rows of device pixels.
  const LineObject& grid = chart.gridLines.at(1);
  ASSERT_TRUE(grid.isVisible);
  const int border = 2;
  const int gridY = border + static_cast<int>(grid.y1 * devicePxPerTwip);
  const int gridX = border + static_cast<int>((grid.x1 + 600) * devicePxPerTwip);
  int dottedRows = 0;
  for (int y = gridY - 4; y <= gridY + 4; ++y) {
    const std::vector<int> dots = InkRuns(image, QPoint(gridX, y), QPoint(1, 0), 61);
    if (dots.empty()) continue;
    SCOPED_TRACE("row " + std::to_string(y));
    ++dottedRows;
    EXPECT_EQ(dots.size(), 10u);
    for (int dot : dots) EXPECT_EQ(dot, 2);
  }
  EXPECT_EQ(dottedRows, 2);
}

}  // namespace
}  // namespace dosu::test
