// What recipe one's three stages share: the nine hint banners of which one drops
// in first, the two buttons and a click for each step (the flames are in tests/stages).
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// One row per stage. `firstHint` counts from 1, like the `hints[k]` names, so 3 means that
// `hints[3]` is the banner expected to drop.
struct Opening {
    const char* scene;
    int firstHint;
    const char* forwardPicture;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Opening`; without it a failing case would print the struct's raw bytes instead of the scene.
void PrintTo(const Opening& c, std::ostream* os) { *os << c.scene; }

class RecipeOneStage : public ::testing::TestWithParam<Opening> {};

TEST_P(RecipeOneStage, ParksNineBreathingHintsAboveTheTopAndDropsTheFirstInAfterASecond) {
    // The checks below read the nodes at these four moments: 0.9 is before the drop, 1.55 part way
    // through it and 2.05 after the landing.
    const support::Run run =
        support::runHeadless(GetParam().scene, Script().dump(0.9).dump(1.02).dump(1.55).dump(2.05).text());
    for (int k = 1; k <= 9; ++k) {
        const std::string name = "hints[" + std::to_string(k) + "]";
        const Json& early = nodeAt(run, 0.9, name);
        const Json& later = nodeAt(run, 2.05, name);
        EXPECT_EQ(early["picture"], "n_" + std::to_string(k) + ".png");
        EXPECT_EQ(early["z"], 4);
        EXPECT_TRUE(standsAt(early, 548, 730));
        if (k == GetParam().firstHint) {
            // Both bounds are strict, so a banner that jumped straight to 520, or had not left 730
            // yet, fails here.
            EXPECT_GT(nodeAt(run, 1.55, name)["y"].get<double>(), 520);
            EXPECT_LT(nodeAt(run, 1.55, name)["y"].get<double>(), 730);
            EXPECT_TRUE(standsAt(later, 548, 520));
        } else {
            EXPECT_TRUE(standsAt(later, 548, 730));
        }
        // scaleUpDown5 shrinks every banner to 0.4 in the first second, then it breathes up to 0.45.
        EXPECT_NEAR(nodeAt(run, 1.02, name)["sx"].get<double>(), 0.4, 0.005) << name;
        EXPECT_GT(nodeAt(run, 1.55, name)["sx"].get<double>(), 0.4) << name;
        EXPECT_LT(nodeAt(run, 1.55, name)["sx"].get<double>(), 0.45) << name;
    }
}

TEST_P(RecipeOneStage, ShowsTheHomeButtonAndHidesTheForwardButtonUntilItIsDone) {
    const support::Run run = support::runHeadless(GetParam().scene, Script().dump(0.1).text());
    const Json& home = nodeAt(run, 0.1, "homeButton");
    const Json& forward = nodeAt(run, 0.1, "nextButton");
    EXPECT_EQ(home["picture"], "a_home.png");
    EXPECT_TRUE(standsAt(home, 73, 590));
    EXPECT_TRUE(home["visible"]);
    EXPECT_EQ(forward["picture"], GetParam().forwardPicture);
    EXPECT_TRUE(standsAt(forward, 1018, 590));
    // The button is hidden but already has its picture and place, so showing it needs no further
    // move.
    EXPECT_FALSE(forward["visible"]);
    EXPECT_EQ(home["z"], 4);
    EXPECT_EQ(forward["z"], 4);
}

TEST_P(RecipeOneStage, StartsEachStepWithAClickTheMomentTheChildTapsIt) {
    const std::string scene = GetParam().scene;
    const Plan& plan = planOf(scene);
    // This and `childTaps` below both keep the default start of 0 with no fade-in; the two must
    // agree, or `tapAt` would not match the taps made.
    const Schedule child = scheduleOf(plan);
    // Passing the count instead of the default -1 leaves out the forward tap, so the run ends
    // within this stage. `tapAt` still holds that tap as its last entry, which the loop never
    // reaches.
    const int steps = int(plan.steps.size());
    const support::Run run = support::runHeadless(scene, childTaps(scene, steps).text());
    for (int k = 0; k < steps; ++k) {
        const std::vector<Json> sounds = eventsAt(run, child.tapAt[k], "sound");
        // Stops the test before `front()` is called on an empty vector.
        ASSERT_FALSE(sounds.empty()) << plan.steps[k].item;
        EXPECT_EQ(sounds.front()["file"], "click.mp3") << plan.steps[k].item;
    }
    // The loop looks only at the tap moments; the total also catches a click played between them.
    EXPECT_EQ(startsOf(run, "click.mp3").size(), std::size_t(steps));
}

// A row a case, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Spaghetti, RecipeOneStage,
                         ::testing::Values(Opening{"Play", 3, "next.png"}, Opening{"Play1", 8, "next.png"},
                                           Opening{"Play2", 2, "a_right.png"}),
                         [](const auto& info) { return std::string(info.param.scene); });
// clang-format on

}  // namespace
