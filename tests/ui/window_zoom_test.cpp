// One zoom for the whole window: the default that fits, the zoom keys, fitting, and the choice
// kept for the next start; lines that grow with it.
#include <QImage>

#include "chart/chart_model.h"
#include "tests/ui/window_fixture.h"
#include "ui/app_settings.h"
#include "ui/chart_view.h"
#include "ui/twips.h"
#include "ui/window_zoom.h"

namespace dosu::test {
namespace {

// The window's inner area as designed, in pixels at 96 dpi.
constexpr double kLayoutWidthPx = 20265 / 15.0;
constexpr double kLayoutHeightPx = 10410 / 15.0;

const char* const kControls[] = {
    "Command1",   "Command2",   "Command3",   "Command6",   "Label1",   "Label2",     "Label3(0)",
    "Label3(1)",  "Text1",      "Text2",      "Picture1",   "Picture2", "Option1(0)", "Option1(1)",
    "Option1(2)", "Option1(3)", "Option1(4)", "Option1(5)", "Frame1"};

class ZoomTest : public WindowTest {
 protected:
  void SetUp() override {
    Settings().clear();
    OpenWith({SimpleSheet()});
  }
  void TearDown() override { Settings().clear(); }

  double Factor() const { return form().zoom().factor(); }
  QWidget* Surface() const { return form().centralWidget(); }

  // Resizes the window so that its inner area gets this size, as a maximised window would.
  void GiveInnerArea(QSize inner) {
    form().resize(inner + (form().size() - Surface()->size()));
    QApplication::processEvents();
    ASSERT_EQ(Surface()->size(), inner);
  }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(&form(), static_cast<Qt::Key>(key), modifiers);
  }

  void ExpectEveryControlInside() {
    const QRect inner = Surface()->rect();
    for (const char* name : kControls) {
      SCOPED_TRACE(name);
      const QWidget* control = Find<QWidget>(name);
      const QRect placed(control->mapTo(Surface(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(inner.contains(placed)) << "at " << placed.x() << "," << placed.y() << " "
                                          << placed.width() << "x" << placed.height();
    }
  }
};

TEST_F(ZoomTest, WhereTheLayoutFitsTheWindowShowsItAtActualSize) {
  EXPECT_EQ(Factor(), 1);
  EXPECT_EQ(form().zoom().mode(), WindowZoom::Mode::Default);
  GiveInnerArea(QSize(1920, 1040));
  EXPECT_EQ(Factor(), 1) << "a larger screen does not enlarge the window by itself";
  EXPECT_EQ(Find<QWidget>("Picture2")->geometry(), QRect(280, 80, 1057, 601));
}

struct SmallScreen {
  const char* label;
  QSize inner;
};

class SmallScreenTest : public ZoomTest, public ::testing::WithParamInterface<SmallScreen> {};

TEST_P(SmallScreenTest, TheLayoutShrinksUntilEveryControlIsInside) {
  GiveInnerArea(GetParam().inner);
  const double factor = Factor();
  EXPECT_LT(factor, 1);
  ExpectEveryControlInside();
  // The largest factor that fits: the layout reaches the edge in one of the two directions.
  const QSizeF layout = QSizeF(kLayoutWidthPx, kLayoutHeightPx) * factor;
  const QSize inner = GetParam().inner;
  EXPECT_LE(layout.width(), inner.width());
  EXPECT_LE(layout.height(), inner.height());
  EXPECT_LT(std::min(inner.width() - layout.width(), inner.height() - layout.height()), 2);
  // Fonts shrink with the places.
  EXPECT_DOUBLE_EQ(Find<QWidget>("Command2")->font().pointSizeF(), 14.25 * factor);
  EXPECT_DOUBLE_EQ(Find<QWidget>("Text1")->font().pointSizeF(), 21.75 * factor);
  // The sheet choices' labels show whole: no stroke of a character is cut at a button's edge.
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Option1(" + std::to_string(i) + ")";
    SCOPED_TRACE(name);
    const QImage image = Find<QWidget>(name.c_str())->grab().toImage();
    int inkAtEdge = 0;
    for (int x = image.width() - 2; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        inkAtEdge += c.red() < 60 && c.green() < 60 && c.blue() < 60;
      }
    }
    EXPECT_EQ(inkAtEdge, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Zoom, SmallScreenTest,
                         ::testing::Values(SmallScreen{"Projector1024x768", QSize(1024, 740)},
                                           SmallScreen{"Screen1280x720", QSize(1280, 690)},
                                           SmallScreen{"NoTitleBar1024x768", QSize(1024, 768)}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZoomTest, ZoomKeysStepAndActualSizeReturns) {
  GiveInnerArea(QSize(1920, 1040));
  Press(Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(Factor(), 1.1);
  Press(Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(Factor(), 1.25);
  Press(Qt::Key_Minus);
  Press(Qt::Key_Minus);
  Press(Qt::Key_Minus);
  EXPECT_DOUBLE_EQ(Factor(), 0.9);
  EXPECT_EQ(Find<QWidget>("Command1")->geometry(), TwipsRect(form(), 18720, 240, 1335, 495));
  EXPECT_EQ(Find<QWidget>("Command1")->geometry(), QRect(1123, 14, 80, 30));
  Press(Qt::Key_0);
  EXPECT_EQ(Factor(), 1);
}

TEST_F(ZoomTest, FitFillsTheWindowAndFollowsItsSize) {
  GiveInnerArea(QSize(1920, 1040));
  Press(Qt::Key_9);
  EXPECT_EQ(form().zoom().mode(), WindowZoom::Mode::Fit);
  EXPECT_GT(Factor(), 1.4);
  EXPECT_LT(1920 - kLayoutWidthPx * Factor(), 2) << "the width is the limit here";
  ExpectEveryControlInside();
  GiveInnerArea(QSize(1366, 700));
  EXPECT_NEAR(Factor(), 1.008, 0.001);
}

TEST_F(ZoomTest, TheChoiceIsRestoredOnTheNextStart) {
  GiveInnerArea(QSize(1920, 1040));
  Press(Qt::Key_Plus);
  Press(Qt::Key_Plus);
  ASSERT_DOUBLE_EQ(Factor(), 1.25);
  Form1 next(WorkbookPath());
  next.resize(form().size());
  next.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
  EXPECT_DOUBLE_EQ(next.zoom().factor(), 1.25);
}

// Nothing scrolls, so no zoom may put a control out of the window: not a factor kept from the
// large screen of the staff room and restored on the classroom's 1024x768 projector, not the
// zoom keys there. The factor chosen comes back where it fits.
TEST_F(ZoomTest, NoZoomPutsAControlOutOfTheWindow) {
  GiveInnerArea(QSize(1920, 1040));
  Press(Qt::Key_Plus);
  Press(Qt::Key_Plus);
  ASSERT_DOUBLE_EQ(Factor(), 1.25);
  OpenWith({SimpleSheet()});
  GiveInnerArea(QSize(1024, 740));
  EXPECT_LT(Factor(), 1);
  EXPECT_EQ(form().zoom().mode(), WindowZoom::Mode::Fixed);
  ExpectEveryControlInside();
  GiveInnerArea(QSize(1920, 1040));
  EXPECT_DOUBLE_EQ(Factor(), 1.25) << "the kept factor where it fits";

  GiveInnerArea(QSize(1024, 740));
  for (int key : {Qt::Key_Plus, Qt::Key_0}) {
    SCOPED_TRACE(key == Qt::Key_0 ? "actual size" : "zoom in");
    Press(key);
    EXPECT_LT(Factor(), 1);
    ExpectEveryControlInside();
  }
}

TEST_F(ZoomTest, FittingIsRestoredOnTheNextStart) {
  GiveInnerArea(QSize(1920, 1040));
  Press(Qt::Key_9);
  ASSERT_GT(Factor(), 1.4);
  Form1 fitted(WorkbookPath());
  fitted.resize(form().size());
  fitted.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fitted));
  EXPECT_EQ(fitted.zoom().mode(), WindowZoom::Mode::Fit);
  EXPECT_DOUBLE_EQ(fitted.zoom().factor(), Factor());
}

// Inked pixels across the vertical axis, halfway down it, in device pixels.
int AxisWidthDevicePx(const QImage& image, const ChartModel& chart, double pxPerTwip) {
  const QColor ink(0, 0, 0);
  const int y = static_cast<int>((chart.verticalAxis.y1 + chart.verticalAxis.y2) / 2 * pxPerTwip);
  const int x = static_cast<int>(chart.verticalAxis.x1 * pxPerTwip);
  int inked = 0;
  for (int dx = -12; dx <= 12; ++dx) inked += image.pixelColor(x + dx, y) == ink ? 1 : 0;
  return inked;
}

TEST_F(ZoomTest, LinesAndTextsGrowWithTheZoom) {
  GiveInnerArea(QSize(2800, 1450));
  Click("Command2");
  Click("Command3");
  ASSERT_TRUE(Chart()->isVisible());
  const QImage actual = Chart()->grab().toImage();
  const ChartModel& chart = form().lesson().chart();
  EXPECT_EQ(AxisWidthDevicePx(actual, chart, 1 / 15.0), 3);

  for (int i = 0; i < 5; ++i) Press(Qt::Key_Plus);
  ASSERT_DOUBLE_EQ(Factor(), 2);
  Click("Command3");
  const QImage doubled = Chart()->grab().toImage();
  doubled.save(QStringLiteral("zoom2_chart.png"));
  EXPECT_EQ(doubled.size(), actual.size() * 2);
  EXPECT_EQ(AxisWidthDevicePx(doubled, chart, 2 / 15.0), 6);
  // The texts are painted twice as large: twice as many inked pixels in all.
  const auto inked = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == Qt::black ? 1 : 0;
    }
    return n;
  };
  EXPECT_NEAR(static_cast<double>(inked(doubled)) / inked(actual), 4, 0.8);
}

}  // namespace
}  // namespace dosu::test
