#include "app/zoom_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace dosu {
namespace {

struct StepCase {
  const char* name;
  double from;
  double in;
  double out;
};

class ZoomStepsTest : public testing::TestWithParam<StepCase> {};

TEST_P(ZoomStepsTest, StepsToTheNeighbouringFactor) {
  const StepCase& c = GetParam();
  EXPECT_DOUBLE_EQ(ZoomedIn(c.from), c.in);
  EXPECT_DOUBLE_EQ(ZoomedOut(c.from), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Factors, ZoomStepsTest,
    testing::Values(StepCase{"ActualSize", 1, 1.1, 0.9},
                    // A fitted factor between two steps goes to the one on either side.
                    StepCase{"FittedBetweenSteps", 0.873, 0.9, 0.8},
                    // A fitted factor rounded to a thousandth still counts as on its step.
                    StepCase{"JustBelowAStep", 1.25 - 1e-9, 1.5, 1.1},
                    StepCase{"Largest", 3, 3, 2.5}, StepCase{"Smallest", 0.5, 0.6, 0.5},
                    StepCase{"BeyondTheLargest", 4, 3, 3}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST(ZoomSteps, RiseStrictlyAndHoldTheActualSize) {
  for (std::size_t i = 1; i < kZoomSteps.size(); ++i) EXPECT_LT(kZoomSteps[i - 1], kZoomSteps[i]);
  EXPECT_NE(std::find(kZoomSteps.begin(), kZoomSteps.end(), kActualSizeZoom), kZoomSteps.end());
}

}  // namespace
}  // namespace dosu
