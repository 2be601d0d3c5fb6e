// Recipe three, stage one (boiling the rice), played headless as a child
// plays it: the opening, the gating of the four steps, each step's key
// moments, the cooking loop and the serving.
#include <gtest/gtest.h>

#include "tests/recipe3/RiceDriver.hpp"

namespace rice {
namespace {

const std::string kScene = "Play6";
enum Step { kPour, kRice, kStir, kServe, kForward };

double at(Step step, double after) { return stepStart(kScene, step) + after; }

// The first steps played by the child, with dumps at the moments `seen` looks at.
Trace childRun(const std::vector<Seen>& seen = {}, int steps = 4) {
    return support::runHeadless(kScene, withDumps(childTaps(kScene, steps), seen).text());
}

TEST(Play6, OpeningSlidesTheCookingPlaceInFromTheLeftAndTheItemsFromTheRightASecondLater) {
    const std::vector<Seen> seen = {
        {.at = 0.02, .node = "stove", .pos = Point{-357 + 10, 150}},
        {.at = 0.98, .node = "flameA", .visible = false},
        {.at = 0.98, .node = "flameB", .visible = false},
        {.at = 1.01, .node = "stove", .pos = Point{243, 150}},
        {.at = 1.01, .node = "potBack", .pos = Point{243, 240}},
        {.at = 1.01, .node = "spoon", .pos = Point{283, 310}},
        {.at = 1.01, .node = "potFront", .pos = Point{243, 240}},
        {.at = 1.01, .node = "hints[3]", .pos = Point{548, 530}},
        {.at = 1.01, .node = "riceBag", .pos = Point{1248, 180}},
        {.at = 1.01, .node = "bottle", .pos = Point{1248, 220}},
        {.at = 1.01, .node = "flameB", .visible = true},
        {.at = 1.01, .node = "flameA", .visible = false},
        {.at = 2.01, .node = "flameA", .visible = true},
        {.at = 2.01, .node = "flameB", .visible = false},
        {.at = 2.01, .node = "riceBag", .pos = Point{853, 180}},
        {.at = 2.01, .node = "bottle", .pos = Point{713, 220}},
        {.at = 2.01, .node = "bottleCover", .pos = Point{713, 320}},
        {.at = 2.01, .node = "servingPlate", .pos = Point{543, 150}},
        {.at = 2.01, .node = "cookedPile", .pos = Point{543, 160}, .scale = Point{0, 1}},
        {.at = 2.01, .node = "cookedPortions[5]", .pos = Point{214, 223}, .visible = true},
        {.at = 2.01, .node = "riceGrains[1]", .pos = Point{283, 420}, .visible = false},
        {.at = 2.01, .node = "hints[22]", .pos = Point{548, 770}},
        {.at = 2.01, .node = "pourStream", .visible = false},
        {.at = 2.01, .node = "steam", .visible = false},
        {.at = 2.01, .node = "homeButton", .pos = Point{73, 590}, .visible = true},
        {.at = 2.01, .node = "nextButton", .pos = Point{1018, 590}, .visible = false},
    };
    const Trace run = support::runHeadless(kScene, withDumps({}, seen).text());
    expectSeen(run, seen);
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot2"});
    EXPECT_TRUE(run.all("sound").empty());
}

TEST(Play6, OnlyTheFirstTouchOfTheStageSendsShowSlotBTWhereverItLands) {
    const Trace run = support::runHeadless(kScene, Script().tap(0.5, {600, 450}).tap(0.7, {713, 220}).text());
    EXPECT_EQ(run.messages(), (std::vector<std::string>{"cacheSlot2", "showSlotBT"}));
    EXPECT_TRUE(run.all("sound").empty());
}

TEST(Play6, ThePourHasNoArrivalGuardATapOnTheBottleWhileItSlidesInStartsIt) {
    // At 1.5 s the bottle is half-way in, its box already on the screen.
    const Trace run = support::runHeadless(kScene, Script().dump(1.5).tap(1.5, {990, 220}).text());
    ASSERT_TRUE(holds(nodeAt(run, 1.5, "bottle"), {990, 220}));
    ASSERT_EQ(startsOf(run, "click.mp3").size(), 1u);
    EXPECT_NEAR(startsOf(run, "click.mp3")[0], frameEnd(1.5), kTraceCut);
}

class Play6Gating : public ::testing::TestWithParam<Probe> {};

TEST_P(Play6Gating, ATapOutOfTurnDoesNothingAndPlaysNoSound) {
    const Probe& probe = GetParam();
    expectIgnored(support::runHeadless(kScene, probeScript(kScene, probe).text()), kScene, probe);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, Play6Gating,
    ::testing::Values(Probe{"RiceBagBeforeThePour", 0, 0, 0.5, "riceBag", {853, 180}},
                      Probe{"SpoonBeforeTheRice", 1, kRice, 0, "spoon", {283, 380}},
                      Probe{"PotBeforeTheStir", 2, kStir, 0, "potFront", {170, 230}},
                      Probe{"RiceBagDuringThePour", 1, kPour, 3.0, "riceBag", {853, 180}},
                      Probe{"SpoonDuringTheRice", 2, kRice, 3.0, "spoon", {283, 380}},
                      Probe{"PotDuringTheStir", 3, kStir, 1.5, "potFront", {170, 230}},
                      Probe{"BottleAfterThePour", 1, kRice, 0, "bottle", {713, 220}},
                      Probe{"RiceBagAfterTheRice", 2, kStir, 0, "riceBag", {853, 180}},
                      // The stir's last swing ends a frame into serving: it is started from a call, an update late.
                      Probe{"SpoonAfterTheStir", 3, kServe, kFrame, "spoon", {283, 380}},
                      Probe{"PotAfterTheServing", 4, kServe, 19.0, "potFront", {170, 230}},
                      Probe{"NextButtonBeforeTheDishIsReady", 4, kServe, 20.0, "nextButton", {1018, 590}}),
    [](const auto& info) { return info.param.name; });

TEST(Play6, PourCapsTheBottleOffPoursForTwoSecondsAndStartsTheCookingLoopWhenTheStreamStops) {
    const std::vector<Seen> seen = {
        {.at = at(kPour, 1.1), .node = "hints[3]", .pos = Point{548, 770}},
        {.at = at(kPour, 1.25), .node = "bottleCover", .pos = Point{318, 475}, .visible = false},
        {.at = at(kPour, 2.25), .node = "bottle", .pos = Point{318, 475}, .rot = -105},
        {.at = at(kPour, 2.25), .node = "pourStream", .visible = true},
        {.at = at(kPour, 4.15), .node = "pourStream", .visible = true},
        {.at = at(kPour, 4.25), .node = "pourStream", .visible = false},
        {.at = at(kPour, 6.1), .node = "hints[22]", .pos = Point{548, 530}},
        {.at = at(kPour, 6.65), .node = "bottle", .pos = Point{713, 220}, .rot = 0},
    };
    const Trace run = childRun(seen);
    expectSeen(run, seen);
    EXPECT_NEAR(startsOf(run, "click.mp3").at(0), at(kPour, kFrame), kTraceCut);
    ASSERT_EQ(startsOf(run, "cooking.mp3").size(), 1u);
    EXPECT_NEAR(startsOf(run, "cooking.mp3")[0], at(kPour, 4.2), kTraceCut);
    EXPECT_TRUE(run.all("sound", "play")[1]["loop"].get<bool>());
}

TEST(Play6, RiceShowsTheSteamTipsTheBagAndDropsFiveRicePicturesOneASecond) {
    const std::vector<Seen> seen = {
        {.at = at(kRice, 0.05), .node = "steam", .visible = true},
        {.at = at(kRice, 1.1), .node = "hints[22]", .pos = Point{548, 770}},
        {.at = at(kRice, 2.45), .node = "riceBag", .pos = Point{333, 430}, .rot = -105},
        {.at = at(kRice, 2.45), .node = "riceGrains[1]", .pos = Point{283, 210}, .visible = true},
        {.at = at(kRice, 2.45), .node = "riceGrains[5]", .visible = true},
        {.at = at(kRice, 6.45), .node = "riceGrains[4]", .pos = Point{283, 210}},
        {.at = at(kRice, 6.5), .node = "riceGrains[5]", .pos = Point{283, 210}},
        {.at = at(kRice, 9.55), .node = "hints[1]", .pos = Point{548, 530}},
        {.at = at(kRice, 9.85), .node = "riceBag", .pos = Point{853, 180}, .rot = 0},
        {.at = at(kServe, 23.5), .node = "steam", .visible = true},
        {.at = at(kServe, 23.5), .node = "riceGrains[3]", .pos = Point{283, 210}, .visible = true},
    };
    const Trace run = childRun(seen);
    expectSeen(run, seen);
    EXPECT_NEAR(startsOf(run, "click.mp3").at(1), at(kRice, kFrame), kTraceCut);
}

TEST(Play6, StirSwingsTheSpoonThreeTimesAndThenStopsEverySound) {
    const std::vector<Seen> seen = {
        {.at = at(kStir, 0.55), .node = "spoon", .pos = Point{283, 310}},
        {.at = at(kStir, 1.1), .node = "hints[1]", .pos = Point{548, 770}},
        {.at = at(kStir, 3.05), .node = "spoon", .rot = 0},
        {.at = at(kStir, 3.05), .node = "hints[2]", .pos = Point{548, 530}},
    };
    const Trace run = childRun(seen, 3);
    expectSeen(run, seen);
    EXPECT_LT(nodeAt(run, at(kStir, 0.55), "spoon")["rot"].get<float>(), -25);
    const std::vector<Json> stops = run.all("sound", "stopAll");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NEAR(stops[0]["t"].get<double>(), at(kStir, 3.0), kTraceCut);
}

TEST(Play6, ServeLiftsFourSpoonfulsOntoThePlateWhereTheRiceGrowsAndTheFifthStaysInThePot) {
    const std::vector<Seen> seen = {
        {.at = at(kServe, 1.05), .node = "hints[2]", .pos = Point{548, 770}},
        {.at = at(kServe, 1.95), .node = "cookedPile", .scale = Point{0, 1}},
        {.at = at(kServe, 2.1), .node = "cookedPortions[1]", .pos = Point{534, 173}, .visible = false},
        {.at = at(kServe, 2.1), .node = "cookedPile", .scale = Point{0.3f, 0.7f}},
        {.at = at(kServe, 3.9), .node = "spoon", .pos = Point{283, 310}},
        {.at = at(kServe, 7.5), .node = "cookedPortions[2]", .pos = Point{534, 173}, .visible = false},
        {.at = at(kServe, 7.5), .node = "cookedPile", .scale = Point{0.5f, 0.8f}},
        {.at = at(kServe, 12.5), .node = "cookedPile", .scale = Point{0.75f, 0.9f}},
        {.at = at(kServe, 18.5), .node = "cookedPile", .scale = Point{1, 1}},
        {.at = at(kServe, 18.5), .node = "cookedPortions[4]", .pos = Point{534, 173}, .visible = false},
        {.at = at(kServe, 22.35), .node = "nextButton", .visible = false},
        {.at = at(kServe, 22.45), .node = "nextButton", .visible = true},
        {.at = at(kServe, 23.5), .node = "servingPlate", .pos = Point{803, 180}},
        {.at = at(kServe, 23.5), .node = "cookedPile", .pos = Point{803, 190}},
        {.at = at(kServe, 23.5), .node = "riceBag", .pos = Point{853 + 700, 180}},
        {.at = at(kServe, 23.5), .node = "bottle", .pos = Point{713 + 700, 220}},
        {.at = at(kServe, 23.5), .node = "spoon", .pos = Point{283, 310}},
        {.at = at(kServe, 23.5), .node = "cookedPortions[5]", .pos = Point{214, 223}, .visible = true},
        {.at = at(kServe, 23.5), .node = "hints[2]", .pos = Point{548, 770}},
    };
    const Trace run = childRun(seen);
    expectSeen(run, seen);
}

TEST(Play6, ATapWhereTheSpoonOverlapsThePotStirsBeforeTheStirAndServesAfterIt) {
    const Point both{283, 260};
    Script script = childTaps(kScene, 2);
    script.tap(at(kStir, 0.02), both).tap(at(kStir, 3.04), both).dump(at(kStir, 0.55)).dump(at(kStir, 4.5));
    const Trace run = support::runHeadless(kScene, script.text());
    EXPECT_LT(nodeAt(run, at(kStir, 0.55), "spoon")["rot"].get<float>(), -25);
    EXPECT_GT(nodeAt(run, at(kStir, 4.5), "cookedPortions[1]")["x"].get<float>(), 300);
    EXPECT_EQ(startsOf(run, "click.mp3").size(), 4u);
}

}  // namespace
}  // namespace rice
