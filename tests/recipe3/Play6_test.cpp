// Recipe three, stage one (boiling the rice), played headless as a child
// plays it: the opening, the gating of the four steps, each step's key
// moments, the cooking loop and the serving.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

const std::string kScene = "Play6";
// Step indexes in playing order from 0, so each also equals the number of steps done before it:
// with 2 done, the stage waits for kStir.
enum : int { kPour, kRice, kStir, kServe, kForward };

// Turns a moment within a step into a moment of the run. It holds only while the earlier steps are
// tapped at the pace `stepStart` reckons with.
double at(int step, double after) { return stepStart(kScene, step) + after; }

// The first steps played by the child, with dumps at the moments `seen` looks at.
support::Run childRun(const std::vector<Look>& seen = {}, int steps = 4) {
    // Dumps are made just for the moments in `seen`, so a test must hand the same list to
    // `expectLooks`. Four steps play the whole stage without the forward button.
    return support::runHeadless(kScene, withDumps(childTaps(kScene, steps), seen).text());
}

TEST(Play6, OpeningSlidesTheCookingPlaceInFromTheLeftAndTheItemsFromTheRightASecondLater) {
    // The stove covers 600 in a second, from -357 to 243, which is 10 a frame: the look at 0.02 s
    // expects one such move. The flames take turns, B on show at 1.01 s and A at 2.01 s.
    const std::vector<Look> seen = {
        {.at = 0.02, .node = "stove", .x = -357 + 10, .y = 150},
        {.at = 0.98, .node = "flameA", .visible = false},
        {.at = 0.98, .node = "flameB", .visible = false},
        {.at = 1.01, .node = "stove", .x = 243, .y = 150},
        {.at = 1.01, .node = "potBack", .x = 243, .y = 240},
        {.at = 1.01, .node = "spoon", .x = 283, .y = 310},
        {.at = 1.01, .node = "potFront", .x = 243, .y = 240},
        {.at = 1.01, .node = "hints[3]", .x = 548, .y = 530},
        {.at = 1.01, .node = "riceBag", .x = 1248, .y = 180},
        {.at = 1.01, .node = "bottle", .x = 1248, .y = 220},
        {.at = 1.01, .node = "flameB", .visible = true},
        {.at = 1.01, .node = "flameA", .visible = false},
        {.at = 2.01, .node = "flameA", .visible = true},
        {.at = 2.01, .node = "flameB", .visible = false},
        {.at = 2.01, .node = "riceBag", .x = 853, .y = 180},
        {.at = 2.01, .node = "bottle", .x = 713, .y = 220},
        {.at = 2.01, .node = "bottleCover", .x = 713, .y = 320},
        {.at = 2.01, .node = "servingPlate", .x = 543, .y = 150},
        {.at = 2.01, .node = "cookedPile", .x = 543, .y = 160, .sx = 0, .sy = 1},
        {.at = 2.01, .node = "cookedPortions[5]", .x = 214, .y = 223, .visible = true},
        {.at = 2.01, .node = "riceGrains[1]", .x = 283, .y = 420, .visible = false},
        {.at = 2.01, .node = "hints[22]", .x = 548, .y = 770},
        {.at = 2.01, .node = "pourStream", .visible = false},
        {.at = 2.01, .node = "steam", .visible = false},
        {.at = 2.01, .node = "homeButton", .x = 73, .y = 590, .visible = true},
        {.at = 2.01, .node = "nextButton", .x = 1018, .y = 590, .visible = false},
    };
    const support::Run run = support::runHeadless(kScene, withDumps({}, seen).text());
    expectLooks(run, seen);
    // An untouched stage sends only this; "showSlotBT" waits for the first touch.
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot2"});
    EXPECT_TRUE(run.all("sound").empty());
}

TEST(Play6, ThePourHasNoArrivalGuardATapOnTheBottleWhileItSlidesInStartsIt) {
    // At 1.5 s the bottle is half-way in, its box already on the screen.
    const support::Run run = support::runHeadless(kScene, Script().dump(1.5).tap(1.5, {990, 220}).text());
    // Proves the tap hits: half-way between 1248 and 713 the bottle is at 980.5, and a miss at 990
    // could be mistaken for a guard.
    ASSERT_TRUE(holds(nodeAt(run, 1.5, "bottle"), {990, 220}));
    ASSERT_EQ(startsOf(run, "click.mp3").size(), 1u);
    EXPECT_NEAR(startsOf(run, "click.mp3")[0], frameEnd(1.5), kTraceCut);
}

class Play6Gating : public ::testing::TestWithParam<Probe> {};

// A probe's first number is the steps done, the second the step its time counts from. 1 with kRice
// is a stage waiting for the rice; 1 with kPour and 3.0 is a tap three seconds into the pour.
TEST_P(Play6Gating, ATapOutOfTurnDoesNothingAndPlaysNoSound) {
    const Probe& probe = GetParam();
    expectIgnored(support::runHeadless(kScene, probeScript(kScene, probe).text()), kScene, probe);
}

// A row a case, laid out by hand.
// clang-format off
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
// clang-format on

TEST(Play6, PourCapsTheBottleOffPoursForTwoSecondsAndStartsTheCookingLoopWhenTheStreamStops) {
    // The looks at 4.15 and 4.25 s close in on the stream's end at 4.2 s, the moment the cooking
    // loop has to start.
    const std::vector<Look> seen = {
        {.at = at(kPour, 1.1), .node = "hints[3]", .x = 548, .y = 770},
        {.at = at(kPour, 1.25), .node = "bottleCover", .x = 318, .y = 475, .visible = false},
        {.at = at(kPour, 2.25), .node = "bottle", .x = 318, .y = 475, .rot = -105},
        {.at = at(kPour, 2.25), .node = "pourStream", .visible = true},
        {.at = at(kPour, 4.15), .node = "pourStream", .visible = true},
        {.at = at(kPour, 4.25), .node = "pourStream", .visible = false},
        {.at = at(kPour, 6.1), .node = "hints[22]", .x = 548, .y = 530},
        {.at = at(kPour, 6.65), .node = "bottle", .x = 713, .y = 220, .rot = 0},
    };
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
    // Clicks come in the order of the taps, so 0 is the pour's. `at` throws on an empty list
    // instead of reading past its end.
    EXPECT_NEAR(startsOf(run, "click.mp3").at(0), at(kPour, kFrame), kTraceCut);
    // Counted over all four steps, so a later step that started the loop again would fail here.
    ASSERT_EQ(startsOf(run, "cooking.mp3").size(), 1u);
    EXPECT_NEAR(startsOf(run, "cooking.mp3")[0], at(kPour, 4.2), kTraceCut);
    // Play 0 is the pour's click and play 1 the loop, since the rice is tapped after 4.2 s.
    EXPECT_TRUE(run.all("sound", "play")[1]["loop"].get<bool>());
}

TEST(Play6, RiceShowsTheSteamTipsTheBagAndDropsFiveRicePicturesOneASecond) {
    // The first picture has landed at y 210 by 2.45 s and the fifth by 6.5 s, about four seconds
    // for four more. The rows timed from kServe check that steam and rice stay to the end.
    const std::vector<Look> seen = {
        {.at = at(kRice, 0.05), .node = "steam", .visible = true},
        {.at = at(kRice, 1.1), .node = "hints[22]", .x = 548, .y = 770},
        {.at = at(kRice, 2.45), .node = "riceBag", .x = 333, .y = 430, .rot = -105},
        {.at = at(kRice, 2.45), .node = "riceGrains[1]", .x = 283, .y = 210, .visible = true},
        {.at = at(kRice, 2.45), .node = "riceGrains[5]", .visible = true},
        {.at = at(kRice, 6.45), .node = "riceGrains[4]", .x = 283, .y = 210},
        {.at = at(kRice, 6.5), .node = "riceGrains[5]", .x = 283, .y = 210},
        {.at = at(kRice, 9.55), .node = "hints[1]", .x = 548, .y = 530},
        {.at = at(kRice, 9.85), .node = "riceBag", .x = 853, .y = 180, .rot = 0},
        {.at = at(kServe, 23.5), .node = "steam", .visible = true},
        {.at = at(kServe, 23.5), .node = "riceGrains[3]", .x = 283, .y = 210, .visible = true},
    };
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
    EXPECT_NEAR(startsOf(run, "click.mp3").at(1), at(kRice, kFrame), kTraceCut);
}

TEST(Play6, StirSwingsTheSpoonThreeTimesAndThenStopsEverySound) {
    const std::vector<Look> seen = {
        {.at = at(kStir, 0.55), .node = "spoon", .x = 283, .y = 310},
        {.at = at(kStir, 1.1), .node = "hints[1]", .x = 548, .y = 770},
        {.at = at(kStir, 3.05), .node = "spoon", .rot = 0},
        {.at = at(kStir, 3.05), .node = "hints[2]", .x = 548, .y = 530},
    };
    // Ends with the stir, so no serving can move the spoon or add sound events.
    const support::Run run = childRun(seen, 3);
    expectLooks(run, seen);
    // The spoon is caught in mid-swing, so a clear lean is enough and no exact angle is fixed.
    EXPECT_LT(nodeAt(run, at(kStir, 0.55), "spoon")["rot"].get<float>(), -25);
    // This ends the loop begun in the pour. It has to come once, as the third swing finishes at
    // 3.0 s.
    const std::vector<Json> stops = run.all("sound", "stopAll");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NEAR(stops[0]["t"].get<double>(), at(kStir, 3.0), kTraceCut);
}

TEST(Play6, ServeLiftsFourSpoonfulsOntoThePlateWhereTheRiceGrowsAndTheFifthStaysInThePot) {
    // The pile starts with sx 0, so it has no width, and widens to 0.3, 0.5, 0.75 and 1. At the
    // end plate and pile have both moved by 260 and 30, which keeps the pile 10 above the plate's
    // point.
    const std::vector<Look> seen = {
        {.at = at(kServe, 1.05), .node = "hints[2]", .x = 548, .y = 770},
        {.at = at(kServe, 1.95), .node = "cookedPile", .sx = 0, .sy = 1},
        {.at = at(kServe, 2.1), .node = "cookedPortions[1]", .x = 534, .y = 173, .visible = false},
        {.at = at(kServe, 2.1), .node = "cookedPile", .sx = 0.3f, .sy = 0.7f},
        {.at = at(kServe, 3.9), .node = "spoon", .x = 283, .y = 310},
        {.at = at(kServe, 7.5), .node = "cookedPortions[2]", .x = 534, .y = 173, .visible = false},
        {.at = at(kServe, 7.5), .node = "cookedPile", .sx = 0.5f, .sy = 0.8f},
        {.at = at(kServe, 12.5), .node = "cookedPile", .sx = 0.75f, .sy = 0.9f},
        {.at = at(kServe, 18.5), .node = "cookedPile", .sx = 1, .sy = 1},
        {.at = at(kServe, 18.5), .node = "cookedPortions[4]", .x = 534, .y = 173, .visible = false},
        {.at = at(kServe, 22.35), .node = "nextButton", .visible = false},
        {.at = at(kServe, 22.45), .node = "nextButton", .visible = true},
        {.at = at(kServe, 23.5), .node = "servingPlate", .x = 803, .y = 180},
        {.at = at(kServe, 23.5), .node = "cookedPile", .x = 803, .y = 190},
        {.at = at(kServe, 23.5), .node = "riceBag", .x = 853 + 700, .y = 180},
        {.at = at(kServe, 23.5), .node = "bottle", .x = 713 + 700, .y = 220},
        {.at = at(kServe, 23.5), .node = "spoon", .x = 283, .y = 310},
        {.at = at(kServe, 23.5), .node = "cookedPortions[5]", .x = 214, .y = 223, .visible = true},
        {.at = at(kServe, 23.5), .node = "hints[2]", .x = 548, .y = 770},
    };
    // The forward button is left alone, or the stage would be gone before the looks at 23.5 s.
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
}

// One point lies on both spoon and pot, so which of them answers has to depend on the step the
// stage waits for.
TEST(Play6, ATapWhereTheSpoonOverlapsThePotStirsBeforeTheStirAndServesAfterIt) {
    const Point both{283, 260};
    Script script = childTaps(kScene, 2);
    // The second tap waits until just after the last swing ends at 3.0 s; earlier the stir would
    // still hold the stage.
    script.tap(at(kStir, 0.02), both).tap(at(kStir, 3.04), both).dump(at(kStir, 0.55)).dump(at(kStir, 4.5));
    const support::Run run = support::runHeadless(kScene, script.text());
    EXPECT_LT(nodeAt(run, at(kStir, 0.55), "spoon")["rot"].get<float>(), -25);
    // The portion that stays in the pot is at x 214 and the plate receives the others at 534, so
    // past 300 the serving is under way.
    EXPECT_GT(nodeAt(run, at(kStir, 4.5), "cookedPortions[1]")["x"].get<float>(), 300);
    // Pour, rice, stir and serve click once each: neither tap on the shared point was lost or
    // answered twice.
    EXPECT_EQ(startsOf(run, "click.mp3").size(), 4u);
}

}  // namespace
