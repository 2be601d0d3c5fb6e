// The child's tap points of the three rice stages lie inside the item they
// mean, so the playthroughs of the other tests tap what they intend.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// Everything has slid in by then and nothing has been tapped.
constexpr double kAtRest = 2.5;

class TapPoints : public ::testing::TestWithParam<const char*> {};

TEST_P(TapPoints, EveryStepsTapPointLiesInsideItsItemAtRest) {
    const support::Run run = support::runHeadless(GetParam(), Script().dump(kAtRest).text());
    const Plan& plan = planOf(GetParam());
    for (const Step& step : plan.steps) EXPECT_TRUE(holds(nodeAt(run, kAtRest, step.item), *step.at)) << step.item;
    EXPECT_TRUE(holds(nodeAt(run, kAtRest, plan.forward.item), *plan.forward.at));
}

INSTANTIATE_TEST_SUITE_P(RiceStages, TapPoints, ::testing::Values("Play6", "Play7", "Play8"));

}  // namespace
