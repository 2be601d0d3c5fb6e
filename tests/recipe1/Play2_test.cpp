// Recipe one, stage three, played headless: the opening, the growing dish,
// the garnishes, the finale and the hints.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// Plays the third stage headless and checks how the dish grows spoonful by spoonful, where the
// garnishes land and when the celebration comes. Most tests read one shared run of the child's two
// taps, kept by played() and addressed by step and offset through at(). child() keeps the schedule
// those offsets count from, worked out once. The last test makes fresh runs instead, because it
// varies the moment of the first tap. Heights grow upward, so a hint is hidden above at 730 and
// the banner below at -230.
const Schedule& child() {
    static const Schedule s = scheduleOf(planOf("Play2"));
    return s;
}
// A moment `offset` seconds into step k (0 serve, 1 garnish).
double into(int k, double offset) { return child().startAt[k] + offset; }

TEST(Play2Opening, StandsThePotAndSlidesThePlatesAndGarnishesInFromTheRight) {
    const support::Run run = support::runHeadless("Play2", Script().dump(0.05).dump(0.9).dump(2.05).text());
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "stove"), 243, 150));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "potBack"), 243, 240));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "potFront"), 243, 240));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "restingSpoon"), 283, 310));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "spoon"), 283, 310));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "dishPortions[" + std::to_string(k) + "]"), 223, 240));
    // The dish plate waits 100 further right than the garnish plate, yet both have arrived by
    // 2.05.
    EXPECT_TRUE(standsAt(nodeAt(run, 0.9, "dishPlate"), 1348, 170));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.9, "garnishPlate"), 1248, 170));
    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "dishPlate"), 593, 170));
    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "garnishPlate"), 893, 170));
    // The garnishes share the plate's coordinates before and after the slide, so they travel as if
    // lying on it.
    for (int k = 1; k <= 3; ++k) {
        const std::string garnish = "garnishes[" + std::to_string(k) + "]";
        EXPECT_TRUE(standsAt(nodeAt(run, 0.9, garnish), 1248, 170));
        EXPECT_TRUE(standsAt(nodeAt(run, 2.05, garnish), 893, 170));
        EXPECT_EQ(nodeAt(run, 2.05, garnish)["z"], 4);
    }
    // Hidden but already in its final place; the serve only has to show it and scale it up.
    const Json& dish = nodeAt(run, 2.05, "dish");
    EXPECT_FALSE(dish["visible"]);
    EXPECT_TRUE(standsAt(dish, 593, 190));
    const Json& banner = nodeAt(run, 2.05, "successBanner");
    EXPECT_TRUE(standsAt(banner, 533, -230));
    EXPECT_TRUE(scaledTo(banner, 0.7, 0.7));
    EXPECT_TRUE(run.messages().empty());
}

// --- The child's playthrough -------------------------------------------------

// The child's two steps, with dumps at the moments the tests below look at.
const support::Run& played() {
    // Run once and shared by the tests below. The offsets they pass to at() are all in these
    // lists, so a new check at another moment needs a dump here.
    static const support::Run run =
        playedThrough("Play2", 2,
                      {{0, {0.05, 1.95, 2.05, 3.05, 4.5, 6.55, 7.05, 9.55, 10.05, 13.05, 14.05}},
                       {1, {1.05, 2.05, 4.05, 6.05, 9.95, 10.95, 11.05, 11.55}}});
    return run;
}
const Json& at(int k, double offset, const std::string& name) { return nodeAt(played(), into(k, offset), name); }

TEST(Play2Through, ServesFourSpoonfulsOntoThePlateWhereTheDishGrowsToFullSize) {
    EXPECT_FALSE(at(0, 0.05, "restingSpoon")["visible"]);
    // Together with the check at 2.05 this pins the dish's appearance to the moment the first
    // spoonful has been carried across.
    EXPECT_FALSE(at(0, 1.95, "dish")["visible"]);
    // Carried across, and just starting down onto the plate.
    EXPECT_NEAR(at(0, 2.05, "dishPortions[1]")["x"].get<double>(), 613.5, 0.05);
    EXPECT_GT(at(0, 2.05, "dishPortions[1]")["y"].get<double>(), 310);
    EXPECT_LT(at(0, 2.05, "dishPortions[1]")["y"].get<double>(), 340);
    // Spoon and portion travel together: 283 and 223 at rest, 673.5 and 613.5 here, both moved by
    // 390.5 and still 60 apart.
    EXPECT_TRUE(standsAt(at(0, 2.05, "spoon"), 673.5, 410));
    EXPECT_TRUE(at(0, 2.05, "dish")["visible"]);
    // Width zero at full height: the dish is shown before the spoonful lands, but takes up no room
    // yet.
    EXPECT_TRUE(scaledTo(at(0, 2.05, "dish"), 0, 1));
    struct Landed {
        int portion;
        double at;
        double sx, sy;
    };
    // The first two landings are four seconds apart and the later ones three, so the times can't
    // be worked out from one fixed interval. The dish reaches full size only with the fourth.
    for (const Landed& l :
         {Landed{1, 3.05, 0.4, 0.4}, Landed{2, 7.05, 0.6, 0.8}, Landed{3, 10.05, 0.8, 0.8}, Landed{4, 13.05, 1, 1}}) {
        const std::string portion = "dishPortions[" + std::to_string(l.portion) + "]";
        EXPECT_TRUE(scaledTo(at(0, l.at, "dish"), l.sx, l.sy)) << portion;
        EXPECT_FALSE(at(0, l.at, portion)["visible"]) << portion;
        // The portion is hidden on landing, yet its position is still in the trace, which proves
        // it came all the way down to 190.
        EXPECT_TRUE(standsAt(at(0, l.at, portion), 613.5, 190)) << portion;
    }
    // The spoon comes back between spoonfuls, nudged sideways by half a point on some lifts.
    EXPECT_TRUE(standsAt(at(0, 4.5, "spoon"), 283.5, 310));
    EXPECT_TRUE(standsAt(at(0, 6.55, "spoon"), 674, 410));
    EXPECT_TRUE(standsAt(at(0, 9.55, "spoon"), 674, 410));
    // The nudges add up to 1.5 over the serve, so the spoon ends at 284.5 and not at the 283 it
    // started from.
    EXPECT_TRUE(standsAt(at(0, 14.05, "spoon"), 284.5, 310));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(at(0, 14.05, "dishPortions[" + std::to_string(k) + "]")["visible"]);
}

TEST(Play2Through, FliesTheThreeGarnishesOntoTheDishOneAfterTheOther) {
    struct Flight {
        int garnish;
        // A waitingAt of 0 means there is no waiting moment to check.
        double waitingAt, landedAt;
        double x, y;
    };
    // A landing every two seconds. Garnish 3 is still on its plate at 2.05, when garnish 1 is
    // already on the dish.
    for (const Flight& f :
         {Flight{1, 0, 2.05, 643, 220}, Flight{2, 1.05, 4.05, 593, 170}, Flight{3, 2.05, 6.05, 553, 220}}) {
        const std::string garnish = "garnishes[" + std::to_string(f.garnish) + "]";
        // The first garnish sets off as the step starts, so it has no wait to look at, and offset
        // 0 isn't among the dumps.
        if (f.waitingAt > 0) {
            EXPECT_TRUE(standsAt(at(1, f.waitingAt, garnish), 893, 170)) << garnish;
        }
        EXPECT_TRUE(standsAt(at(1, f.landedAt, garnish), f.x, f.y)) << garnish;
    }
}

TEST(Play2Through, CelebratesFiveSecondsAfterTheLastGarnishWithApplauseTheForwardButtonAndPulses) {
    // Still below at 9.95 and up at 11.05, so the banner rises in the second before the applause,
    // which comes at 11.
    EXPECT_TRUE(standsAt(at(1, 9.95, "successBanner"), 533, -230));
    EXPECT_TRUE(standsAt(at(1, 11.05, "successBanner"), 533, 470));
    EXPECT_TRUE(at(1, 11.05, "successBanner")["visible"]);
    EXPECT_FALSE(at(1, 10.95, "nextButton")["visible"]);
    EXPECT_TRUE(at(1, 11.05, "nextButton")["visible"]);
    EXPECT_TRUE(at(1, 11.05, "homeButton")["visible"]);
    const std::vector<Json> plays = played().all("sound", "play");
    std::vector<Json> claps;
    for (const Json& e : plays)
        if (e["file"] == "clap2.mp3") claps.push_back(e);
    // Must be an ASSERT, since the next lines index the first element and an empty list would be
    // read out of bounds.
    ASSERT_EQ(claps.size(), 1u);
    EXPECT_NEAR(claps[0]["t"].get<double>(), into(1, 11), 0.02);
    EXPECT_FALSE(claps[0]["loop"]);
    // scaleUpDown2 takes each part towards 0.9 over the first second.
    const double banner = at(1, 11.55, "successBanner")["sx"];
    EXPECT_GT(banner, 0.7);
    EXPECT_LT(banner, 0.9);
    // These parts begin at full size and shrink towards 0.9. The upper limit of 0.99 shows the
    // pulse has really begun.
    for (const char* part : {"dish", "dishPlate", "garnishes[1]", "garnishes[2]", "garnishes[3]"}) {
        const double sx = at(1, 11.55, part)["sx"];
        EXPECT_GT(sx, 0.9) << part;
        EXPECT_LT(sx, 0.99) << part;
    }
}

TEST(Play2Through, BringsTheGarnishHintDownAsTheServeEndsAndRaisesItWithTheGarnish) {
    // Already down at 13.05, while the spoon is still on its way back to the pot.
    EXPECT_TRUE(standsAt(at(0, 13.05, "hints[9]"), 548, 520));
    for (int h = 1; h <= 9; ++h)
        EXPECT_TRUE(
            standsAt(nodeAt(played(), child().tapAt[1], "hints[" + std::to_string(h) + "]"), 548, h == 9 ? 520 : 730))
            << h;
    // One second is enough for the hint to go up again after the tap.
    EXPECT_TRUE(standsAt(at(1, 1.05, "hints[9]"), 548, 730));
}

// The pot is accepted from the start, before its hint has come down; wherever the hint is when the
// child taps, it ends above the edge, and the garnish hint comes down alone.
class Play2ServeHint : public ::testing::TestWithParam<double> {};

// Each parameter is the second at which the pot is tapped, and each gets a run of its own because
// the hint is caught at a different height.
TEST_P(Play2ServeHint, EndsAboveTheEdgeWhereverItWasWhenThePotIsTapped) {
    // The dumps count from the start of the frame that takes the tap, not from the tap itself, so
    // that the offsets match those of the shared run.
    const double tap = GetParam(), start = frameStart(tap);
    const support::Run run = support::runHeadless("Play2", Script()
                                                               .tap(tap, tapPoint("Play2", "potFront"))
                                                               .dump(start + 2.05)
                                                               .dump(start + 11.9)
                                                               .dump(start + 13.05)
                                                               .text());
    EXPECT_TRUE(standsAt(nodeAt(run, start + 2.05, "hints[2]"), 548, 730));
    // The garnish hint must still be up at 11.9 and down by 13.05, however early the pot was
    // tapped.
    EXPECT_TRUE(standsAt(nodeAt(run, start + 11.9, "hints[9]"), 548, 730));
    EXPECT_TRUE(standsAt(nodeAt(run, start + 13.05, "hints[9]"), 548, 520));
    // Covers hint 2 a second time, eleven seconds on, so a late move that brings it back down
    // would show here.
    for (int h = 1; h <= 8; ++h)
        EXPECT_TRUE(standsAt(nodeAt(run, start + 13.05, "hints[" + std::to_string(h) + "]"), 548, 730)) << h;
}

// Before the drop starts, half-way down, and after it has arrived.
INSTANTIATE_TEST_SUITE_P(Play2, Play2ServeHint, ::testing::Values(0.02, 0.5, 1.5, 2.02));

}  // namespace
