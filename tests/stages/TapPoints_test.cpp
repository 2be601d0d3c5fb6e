// The child's tap points of every stage lie inside the item they mean and inside
// no other item on show that the stage's plan taps, once everything has slid in,
// so the playthroughs of the other tests tap what they intend.
#include <gtest/gtest.h>

#include "app/Launch.hpp"
#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// Everything has slid in by then and nothing has been tapped.
constexpr double kAtRest = 2.5;

std::vector<std::string> stages() {
    std::vector<std::string> names;
    for (const SceneEntry& e : sceneTable())
        if (e.name.starts_with("Play")) names.emplace_back(e.name);
    return names;
}

class TapPoints : public ::testing::TestWithParam<std::string> {};

TEST_P(TapPoints, EveryStepsTapPointLiesInsideItsItemAndNoOtherAtRest) {
    const Plan& plan = planOf(GetParam());
    const support::Run run = support::runHeadless(GetParam(), Script().dump(kAtRest).text());
    const Json& dump = dumpAt(run, kAtRest);
    std::vector<Step> targets = plan.steps;
    targets.push_back(plan.forward);
    targets.push_back({"homeButton", Point{73, 590}});
    for (const Step& step : targets) {
        if (!step.at) continue;
        SCOPED_TRACE(step.item);
        const Json* own = support::findNode(dump, step.item);
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(support::holds(*own, *step.at));
        // An item hidden at rest (Play7's second spoon) comes where another was, once that one is gone.
        if (!(*own)["visible"].get<bool>()) continue;
        for (const Step& other : targets) {
            const Json* node = support::findNode(dump, other.item);
            ASSERT_NE(node, nullptr) << other.item;
            if (other.item != step.item && (*node)["visible"].get<bool>()) {
                EXPECT_FALSE(support::holds(*node, *step.at)) << other.item;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, TapPoints, ::testing::ValuesIn(stages()),
                         [](const auto& info) { return info.param; });

}  // namespace
