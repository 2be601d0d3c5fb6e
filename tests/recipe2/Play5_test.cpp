// Serving the chicken: the five portions and the growing dish, the finale
// with its applause and pulses, and the pot tapped before the plate arrives.
#include <gtest/gtest.h>

#include "tests/recipe2/StageRun.hpp"

using namespace r2;

namespace {

enum : int { kServe };

const Look kLooks[] = {
    {.step = kServe, .after = 1.2, .node = "hint", .x = 548, .y = 770},
    // Portion k leaves at 3.5 (k - 1) s and lands on the plate 2.1 s later; the dish grows with each.
    {.step = kServe, .after = 1.0, .node = "cookedPortions[1]", .visible = true},
    {.step = kServe, .after = 1.0, .node = "cookedPortions[2]", .x = 214, .y = 223, .visible = true},
    {.step = kServe, .after = 2.2, .node = "cookedPortions[1]", .x = 614, .y = 183, .visible = false},
    {.step = kServe, .after = 2.2, .node = "cookedPile", .sx = 0.2f, .sy = 0.5f},
    // The spoon is back at 3.5 s and leaves again at once for portion 2.
    {.step = kServe, .after = 3.6, .node = "spoon", .x = 283},
    {.step = kServe, .after = 5.7, .node = "cookedPortions[2]", .x = 614, .y = 183, .visible = false},
    {.step = kServe, .after = 5.7, .node = "cookedPile", .sx = 0.4f, .sy = 0.6f},
    {.step = kServe, .after = 9.2, .node = "cookedPile", .sx = 0.6f, .sy = 0.7f},
    {.step = kServe, .after = 12.7, .node = "cookedPile", .sx = 0.8f, .sy = 0.9f},
    {.step = kServe, .after = 16.2, .node = "cookedPile", .sx = 1.0f, .sy = 1.0f},
    {.step = kServe, .after = 16.2, .node = "cookedPortions[5]", .x = 614, .y = 183, .visible = false},
    {.step = kServe, .after = 17.6, .node = "spoon", .x = 283, .y = 310},
    // The finale: the banner rises from 21.5 s, and at 22.5 s the buttons show and three things pulse.
    {.step = kServe, .after = 21.4, .node = "successBanner", .x = 533, .y = -230},
    {.step = kServe, .after = 22.45, .node = "forwardButton", .visible = false},
    {.step = kServe, .after = 22.6, .node = "successBanner", .x = 533, .y = 470},
    {.step = kServe, .after = 22.6, .node = "forwardButton", .visible = true},
    {.step = kServe, .after = 22.6, .node = "homeButton", .visible = true},
    {.step = kServe, .after = 23.55, .node = "cookedPile", .sx = 0.9f, .sy = 0.9f},
    {.step = kServe, .after = 23.55, .node = "servingPlate", .sx = 0.9f, .sy = 0.9f},
    {.step = kServe, .after = 23.55, .node = "successBanner", .sx = 0.9f, .sy = 0.9f},
    {.step = kServe, .after = 24.55, .node = "cookedPile", .sx = 1.1f, .sy = 1.1f},
    {.step = kServe, .after = 24.55, .node = "servingPlate", .x = 633, .y = 150, .sx = 1.1f},
};

TEST(Play5, TheSpoonServesFivePortionsOntoTheGrowingDishAndTheFinaleFollows) {
    const Plan& plan = planOf("Play5");
    const Trace run = playWithDumps(plan, kLooks);
    expectLooks(plan, run, kLooks);
}

TEST(Play5, TheApplausePlaysOnceTwentyTwoAndAHalfSecondsAfterThePotIsTapped) {
    const Plan& plan = planOf("Play5");
    const Schedule schedule = scheduleOf(plan);
    const Trace run = support::runHeadless("Play5", childPlays(plan, 1).dump(40).text());
    EXPECT_EQ(soundsAt(run, schedule.tapAt[kServe]), std::vector<std::string>{"click.mp3"});
    const std::vector<double> claps = startsOf(run, "clap2.mp3");
    ASSERT_EQ(claps.size(), 1u);
    // The finale's sequence starts on the action update after the callback that starts it.
    EXPECT_NEAR(claps[0], schedule.startAt[kServe] + 22.5, kFrame + 1e-3);
    EXPECT_TRUE(run.all("sound", "stop").empty());
}

TEST(Play5, ThePotTappedAtOnceServesWhereThePlateWillStandAndSendsTheHintAllTheWayUp) {
    const Trace run = support::runHeadless("Play5", Script().tap(0.1, {243, 240}).dump(3.0).text());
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
    const Trace run = support::runHeadless("Play5", Script().tap(0.3, {1000, 400}).tap(0.6, {700, 300}).text());
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot1"});
    EXPECT_TRUE(run.soundsPlayed().empty());
}

}  // namespace
