// Recipe three, stage three (serving the dish), played headless as a child
// plays it: the opening, the serving's five spoonfuls and the growing dish,
// the finale with the applause, and the gating of the pot and the forward button.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// Covers a stage with a single step: one tap on the pot sets off the whole serving and the finale,
// so the expected times are all counted from that tap. The tests build a script with dumps, run it
// headless and compare nodes, sounds and messages in the trace with their tables. Timed rows
// placed just before and just after a change fix when it happens.
const std::string kScene = "Play8";
enum : int { kServe, kForward };

double at(int step, double after) { return stepStart(kScene, step) + after; }

// The serving played by the child (tapped in the first frame), with dumps for `seen`.
support::Run childRun(const std::vector<Look>& seen = {}) {
    // The count of 1 plays the serving and leaves the forward button alone, so the stage is still
    // up for dumps as late as 23 s after the tap.
    return support::runHeadless(kScene, withDumps(childTaps(kScene, 1), seen).text());
}

// Both flames are dark until one second, then B lights first and A follows. The dish is present
// from the start but has zero width, so it cannot be seen. The serving plate still waits at x 1348
// at 0.98, when the hint has nearly landed, and arrives a second after it.
TEST(Play8, OpeningShowsTheCookingPlaceStandingDropsTheHintAndSlidesThePlateInASecondLater) {
    const std::vector<Look> seen = {
        {.at = 0.02, .node = "stove", .x = 243, .y = 150},
        {.at = 0.02, .node = "potBack", .x = 243, .y = 240},
        {.at = 0.02, .node = "spoon", .x = 283, .y = 310},
        {.at = 0.02, .node = "potFront", .x = 243, .y = 240},
        {.at = 0.02, .node = "cookedPortions[1]", .x = 214, .y = 223, .visible = true},
        {.at = 0.02, .node = "cookedPortions[5]", .x = 214, .y = 223, .visible = true},
        {.at = 0.02, .node = "cookedPile", .x = 633, .y = 154, .sx = 0, .sy = 1},
        {.at = 0.02, .node = "successBanner", .x = 533, .y = -230, .sx = 0.7f, .sy = 0.7f},
        {.at = 0.02, .node = "nextButton", .x = 1018, .y = 590, .visible = false},
        {.at = 0.98, .node = "flameA", .visible = false},
        {.at = 0.98, .node = "flameB", .visible = false},
        {.at = 0.98, .node = "servingPlate", .x = 1348, .y = 150},
        {.at = 1.01, .node = "hint", .x = 548, .y = 530},
        {.at = 1.01, .node = "flameB", .visible = true},
        {.at = 2.01, .node = "servingPlate", .x = 633, .y = 150},
        {.at = 2.01, .node = "flameA", .visible = true},
        {.at = 2.01, .node = "flameB", .visible = false},
    };
    const support::Run run = support::runHeadless(kScene, withDumps({}, seen).text());
    expectLooks(run, seen);
    // Comparing the whole list also fails on a repeated or extra message.
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot2"});
    EXPECT_TRUE(run.all("sound").empty());
}

// The second tap hits the point that the gating table uses for the pot, at a time when the serving
// can start, so an accepted tap is covered too.
TEST(Play8, ATouchSendsNoMessageOfItsOwn) {
    const support::Run run = support::runHeadless(kScene, Script().tap(0.5, {600, 450}).tap(2.5, {170, 230}).text());
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot2"});
}

class Play8Gating : public ::testing::TestWithParam<Probe> {};

// The last three probes fall inside the 19.5 s that the serving and finale take: the pot must not
// serve twice, and the button must not work at 18.0, before it is shown.
TEST_P(Play8Gating, ATapOutOfTurnDoesNothingAndPlaysNoSound) {
    const Probe& probe = GetParam();
    expectIgnored(support::runHeadless(kScene, probeScript(kScene, probe).text()), kScene, probe);
}

// A row a case, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Taps, Play8Gating,
    ::testing::Values(Probe{"ForwardButtonBeforeTheServing", 0, 0, 2.5, "nextButton", {1018, 590}},
                      Probe{"PotDuringTheServing", 1, kServe, 5.0, "potFront", {170, 230}},
                      Probe{"PotAfterTheServing", 1, kServe, 16.0, "potFront", {170, 230}},
                      Probe{"ForwardButtonBeforeTheApplause", 1, kServe, 18.0, "nextButton", {1018, 590}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Play8, TheServingHasNoArrivalGuardAndTheHintTappedAwayMidDropStillEndsAboveTheTopEdge) {
    // The hint needs about a second to come down and is tapped away in the first frame. The look
    // at 5.0 catches a drop that outlives the tap and brings it back.
    const std::vector<Look> seen = {
        {.at = at(kServe, 1.1), .node = "hint", .x = 548, .y = 770},
        {.at = at(kServe, 5.0), .node = "hint", .x = 548, .y = 770},
    };
    const support::Run run = childRun(seen);
    ASSERT_EQ(startsOf(run, "click.mp3").size(), 1u);
    EXPECT_NEAR(startsOf(run, "click.mp3")[0], at(kServe, kFrame), kTraceCut);
    expectLooks(run, seen);
}

TEST(Play8, FiveSpoonfulsLandOnThePlateAndTheDishGrowsInFiveSizes) {
    // Spoonful 1 lands 2.1 s after the tap; spoonful k lifts 3.5 s after the one before.
    const double lands[] = {0, 2.1, 3.5 + 2.1, 7.0 + 2.1, 10.5 + 2.1, 14.0 + 2.1};
    // The empty first entry lets spoonful k use index k. Width and height grow at different rates
    // and meet at full size: spoonful 3 makes the dish 0.6 wide and 0.7 high.
    const Point sizes[] = {{}, {0.2f, 0.5f}, {0.4f, 0.6f}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1, 1}};
    // The spoon is back over the pot at 3.5, when the second spoonful lifts, and again at 17.5,
    // after the fifth: 14.0 + 3.5.
    std::vector<Look> seen = {
        {.at = at(kServe, 2.05), .node = "cookedPile", .sx = 0, .sy = 1},
        {.at = at(kServe, 3.51), .node = "spoon", .x = 283, .y = 310},
        {.at = at(kServe, 17.55), .node = "spoon", .x = 283, .y = 310},
    };
    for (int k = 1; k <= 5; ++k) {
        const std::string portion = "cookedPortions[" + std::to_string(k) + "]";
        // Spoonful 3 lands at 7.0 + 2.1 = 9.1, so it is looked at 9.05 and 9.15. Between the two
        // the portion must vanish at the plate and the dish take its new size, so that the food
        // seems to pass from one to the other.
        seen.push_back({.at = at(kServe, lands[k] - 0.05), .node = portion, .visible = true});
        seen.push_back({.at = at(kServe, lands[k] + 0.05), .node = portion, .x = 614, .y = 183, .visible = false});
        seen.push_back({.at = at(kServe, lands[k] + 0.05), .node = "cookedPile", .sx = sizes[k].x, .sy = sizes[k].y});
    }
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
}

TEST(Play8, TheFinaleRaisesTheBannerAndFiveSecondsLaterPlaysTheApplauseAndShowsTheForwardButton) {
    // The banner becomes visible at 14.5 but waits below the screen; it is still at y -230 at 18.5
    // and has risen to 470 by 19.55.
    const std::vector<Look> seen = {
        {.at = at(kServe, 14.45), .node = "successBanner", .visible = false},
        {.at = at(kServe, 14.55), .node = "successBanner", .x = 533, .y = -230, .visible = true},
        {.at = at(kServe, 18.5), .node = "successBanner", .x = 533, .y = -230},
        {.at = at(kServe, 19.45), .node = "nextButton", .visible = false},
        {.at = at(kServe, 19.55), .node = "successBanner", .x = 533, .y = 470},
        {.at = at(kServe, 19.55), .node = "nextButton", .visible = true},
        {.at = at(kServe, 23.0), .node = "hint", .x = 548, .y = 770},
    };
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
    ASSERT_EQ(startsOf(run, "clap2.mp3").size(), 1u);
    // One frame more than usual is allowed for the start of the applause.
    EXPECT_NEAR(startsOf(run, "clap2.mp3")[0], at(kServe, 19.5), kFrame + kTraceCut);
    // This reads the last sound started, which is the applause as long as nothing plays after it.
    EXPECT_FALSE(run.all("sound", "play").back()["loop"].get<bool>());
    EXPECT_TRUE(startsOf(run, "cooking.mp3").empty());
    // The banner breathes between 0.4 and 0.45 from the applause on.
    EXPECT_LT(nodeAt(run, at(kServe, 23.0), "successBanner")["sx"].get<float>(), 0.46f);
}

}  // namespace
