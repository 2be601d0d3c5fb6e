// Serving the chicken: the five portions and the growing dish, the finale
// with its applause and pulses, and the pot tapped before the plate arrives.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

using namespace support;
using namespace support::trace;

namespace {

enum : int { kServe };

// A moment `after` seconds into a step of the child's playthrough.
double at(int step, double after) { return stepStart("Play5", step) + after; }

// A row a case, laid out by hand.
// clang-format off
const Look kLooks[] = {
    {.at = at(kServe, 1.2), .node = "hint", .x = 548, .y = 770},
    // Portion k leaves at 3.5 (k - 1) s and lands on the plate 2.1 s later; the dish grows with each.
    {.at = at(kServe, 1.0), .node = "cookedPortions[1]", .visible = true},
    {.at = at(kServe, 1.0), .node = "cookedPortions[2]", .x = 214, .y = 223, .visible = true},
    {.at = at(kServe, 2.2), .node = "cookedPortions[1]", .x = 614, .y = 183, .visible = false},
    {.at = at(kServe, 2.2), .node = "cookedPile", .sx = 0.2f, .sy = 0.5f},
    // The spoon is back at 3.5 s and leaves again at once for portion 2.
    {.at = at(kServe, 3.6), .node = "spoon", .x = 283},
    {.at = at(kServe, 5.7), .node = "cookedPortions[2]", .x = 614, .y = 183, .visible = false},
    {.at = at(kServe, 5.7), .node = "cookedPile", .sx = 0.4f, .sy = 0.6f},
    {.at = at(kServe, 9.2), .node = "cookedPile", .sx = 0.6f, .sy = 0.7f},
    {.at = at(kServe, 12.7), .node = "cookedPile", .sx = 0.8f, .sy = 0.9f},
    {.at = at(kServe, 16.2), .node = "cookedPile", .sx = 1.0f, .sy = 1.0f},
    {.at = at(kServe, 16.2), .node = "cookedPortions[5]", .x = 614, .y = 183, .visible = false},
    {.at = at(kServe, 17.6), .node = "spoon", .x = 283, .y = 310},
    // The finale: the banner rises from 21.5 s, and at 22.5 s the buttons show and three things pulse.
    {.at = at(kServe, 21.4), .node = "successBanner", .x = 533, .y = -230},
    {.at = at(kServe, 22.45), .node = "forwardButton", .visible = false},
    {.at = at(kServe, 22.6), .node = "successBanner", .x = 533, .y = 470},
    {.at = at(kServe, 22.6), .node = "forwardButton", .visible = true},
    {.at = at(kServe, 22.6), .node = "homeButton", .visible = true},
    {.at = at(kServe, 23.55), .node = "cookedPile", .sx = 0.9f, .sy = 0.9f, .scaleNear = 0.02f},
    {.at = at(kServe, 23.55), .node = "servingPlate", .sx = 0.9f, .sy = 0.9f, .scaleNear = 0.02f},
    {.at = at(kServe, 23.55), .node = "successBanner", .sx = 0.9f, .sy = 0.9f, .scaleNear = 0.02f},
    {.at = at(kServe, 24.55), .node = "cookedPile", .sx = 1.1f, .sy = 1.1f, .scaleNear = 0.02f},
    {.at = at(kServe, 24.55), .node = "servingPlate", .x = 633, .y = 150, .sx = 1.1f, .scaleNear = 0.02f},
};
// clang-format on

TEST(Play5, TheSpoonServesFivePortionsOntoTheGrowingDishAndTheFinaleFollows) {
    const Plan& plan = planOf("Play5");
    const support::Run run =
        support::runHeadless("Play5", withDumps(childTaps(plan, int(plan.steps.size())), kLooks).text());
    expectLooks(run, kLooks);
}

TEST(Play5, TheApplausePlaysOnceTwentyTwoAndAHalfSecondsAfterThePotIsTapped) {
    const Plan& plan = planOf("Play5");
    const Schedule schedule = scheduleOf(plan);
    const support::Run run = support::runHeadless("Play5", childTaps(plan, 1).dump(40).text());
    EXPECT_EQ(soundsAt(run, schedule.tapAt[kServe]), std::vector<std::string>{"click.mp3"});
    const std::vector<double> claps = startsOf(run, "clap2.mp3");
    ASSERT_EQ(claps.size(), 1u);
    // The finale's sequence starts on the action update after the callback that starts it.
    EXPECT_NEAR(claps[0], schedule.startAt[kServe] + 22.5, kFrame + 1e-3);
    EXPECT_TRUE(run.all("sound", "stop").empty());
}

TEST(Play5, ThePotTappedAtOnceServesWhereThePlateWillStandAndSendsTheHintAllTheWayUp) {
    const support::Run run = support::runHeadless("Play5", Script().tap(0.1, {243, 240}).dump(3.0).text());
    EXPECT_EQ(soundsAt(run, 0.1), std::vector<std::string>{"click.mp3"});
    const Json& hint = nodeAt(run, 3.0, "hint");
    EXPECT_NEAR(hint["y"].get<float>(), 770, 0.6f);
    const Json& portion = nodeAt(run, 3.0, "cookedPortions[1]");
    EXPECT_FALSE(portion["visible"].get<bool>());
    EXPECT_NEAR(portion["x"].get<float>(), 614, 0.6f);
    EXPECT_NEAR(portion["y"].get<float>(), 183, 0.6f);
    EXPECT_NEAR(nodeAt(run, 3.0, "servingPlate")["x"].get<float>(), 633, 0.6f);
}

TEST(Play5, TheFirstTouchSendsNoMessage) {
    const support::Run run = support::runHeadless("Play5", Script().tap(0.3, {1000, 400}).tap(0.6, {700, 300}).text());
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot1"});
    EXPECT_TRUE(run.soundsPlayed().empty());
}

}  // namespace
