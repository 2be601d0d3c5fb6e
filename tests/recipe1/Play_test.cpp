// Recipe one, stage one, played headless: the opening, the overlapping pot and
// spoon, each step's moments and end state, the cooking loop and the hints.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// Plays the first stage headless and checks the slide-in, the four cooking steps, the hints and
// the cooking loop against the trace. The tests under the playthrough heading read one run, made
// once by played(). The opening and the overlap test make their own, as they need other dumps or
// other taps. child() works out the schedule of the child's taps once, and into() turns a step and
// an offset into a moment of the run. A time just under a change and one just over it are often
// paired, to fix when the change happens.
const Schedule& child() {
    static const Schedule s = scheduleOf(planOf("Play"));
    return s;
}
// A moment `offset` seconds into step k (0 pour, 1 tip, 2 stir, 3 serve).
double into(int k, double offset) { return child().startAt[k] + offset; }

TEST(PlayOpening, SlidesTheCookingPlaceInFromTheLeftAndTheTrayAndBottleFromTheRight) {
    const support::Run run = support::runHeadless("Play", Script().dump(0.5).dump(0.9).dump(1.05).dump(2.05).text());
    // Half-way through its slide, the stove must be strictly between its start 400 to the left, at
    // -157, and its place at 243.
    EXPECT_GT(nodeAt(run, 0.5, "stove")["x"].get<double>(), -157);
    EXPECT_LT(nodeAt(run, 0.5, "stove")["x"].get<double>(), 243);
    // The bottle and the plate haven't moved at 0.9; they set off only as the cooking place
    // arrives.
    EXPECT_TRUE(standsAt(nodeAt(run, 0.9, "bottle"), 1248, 220));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.9, "rawPlate"), 1248, 170));

    EXPECT_TRUE(standsAt(nodeAt(run, 1.05, "stove"), 243, 150));
    EXPECT_TRUE(standsAt(nodeAt(run, 1.05, "potBack"), 243, 240));
    EXPECT_TRUE(standsAt(nodeAt(run, 1.05, "potFront"), 243, 240));
    EXPECT_TRUE(standsAt(nodeAt(run, 1.05, "spoon"), 283, 310));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(standsAt(nodeAt(run, 1.05, "cookedPortions[" + std::to_string(k) + "]"), 213, 230));
    // Already less than 1248, so the second slide has begun by 1.05, straight after the first.
    EXPECT_LT(nodeAt(run, 1.05, "bottle")["x"].get<double>(), 1248);

    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "bottle"), 827, 220));
    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "rawPlate"), 593, 170));
    // The bundle and the noodles must arrive with the plate they lie on, though each is checked as
    // a node of its own.
    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "spaghettiBundle"), 593, 190));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "noodles[" + std::to_string(k) + "]"), 563, 190));
    for (const char* hidden : {"servingPlate", "cookedPile", "steam", "pourStream", "nextButton"})
        EXPECT_FALSE(nodeAt(run, 2.05, hidden)["visible"]) << hidden;
    // Compares the whole list, so an extra message or a repeated one fails as well.
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot2"});
}

// --- Overlapping items ----------------------------------------------------------

TEST(PlayGate, ATapOnBothPotAndSpoonStirsAfterTheTipAndServesAfterTheStir) {
    // Each step waits for the one before: after the tip the pot does not take taps yet, so a tap
    // where pot and spoon overlap stirs; after the stir the spoon's step is done and the same tap serves.
    const support::Run layout = support::runHeadless("Play", Script().dump(2.5).text());
    const Json& pot = *support::findNode(dumpAt(layout, 2.5), "potFront");
    const Json& spoon = *support::findNode(dumpAt(layout, 2.5), "spoon");
    // The middle of the overlap: on each axis the larger of the two lower edges and the smaller of
    // the two upper ones, averaged. Spans of 100 to 300 and 250 to 350 would share 250 to 300 and
    // give 275. If pot and spoon were moved apart, the point would fall in the gap between them
    // and hit neither.
    const Point both{(std::max(pot["box"][0].get<float>(), spoon["box"][0].get<float>()) +
                      std::min(pot["box"][2].get<float>(), spoon["box"][2].get<float>())) /
                         2,
                     (std::max(pot["box"][1].get<float>(), spoon["box"][1].get<float>()) +
                      std::min(pot["box"][3].get<float>(), spoon["box"][3].get<float>())) /
                         2};
    // The child's own tap times are used, so each tap comes when its step is due and only the
    // choice between the two items is tested.
    const double stirAt = child().tapAt[2], serveAt = child().tapAt[3];
    const support::Run run = support::runHeadless(
        "Play",
        childTaps("Play", 2).tap(stirAt, both).tap(serveAt, both).dump(stirAt + 0.1).dump(serveAt + 1.1).text());
    // Steam shows that the first tap went to the spoon and began the stir.
    EXPECT_TRUE(nodeAt(run, stirAt + 0.1, "steam")["visible"]);
    // A portion lifted above its resting height of 230 shows that the same point has now started
    // the serve.
    EXPECT_GT(nodeAt(run, serveAt + 1.1, "cookedPortions[1]")["y"].get<double>(), 230);
}

// --- The child's playthrough -------------------------------------------------

// The child's four steps, with dumps at the moments the tests below look at.
const support::Run& played() {
    // Made on first use and then shared. The offsets the tests below pass through into() are all
    // listed here, so a new check at another moment needs its dump added.
    static const support::Run run =
        playedThrough("Play", 4,
                      {{0, {0.5, 2.5, 4.5, 5.5, 6.05}},
                       {1, {1.05, 2.05, 3.05, 4.05, 5.05, 6.05, 7.05}},
                       {2, {0.05, 0.5, 3.05}},
                       {3, {1.05, 2.05, 3.05, 4.05, 6.05, 9.05, 12.05, 14.05, 15.05, 16.05}}});
    return run;
}
// Takes a moment of the whole run, not a step and an offset, so callers wrap the offset in into()
// or pass a tap time directly.
const Json& at(double t, const std::string& name) { return nodeAt(played(), t, name); }

TEST(PlayThrough, PoursFromAboveThePotForTwoSecondsAndPutsTheBottleBack) {
    EXPECT_GT(at(into(0, 0.5), "bottle")["x"].get<double>(), 295);
    EXPECT_LT(at(into(0, 0.5), "bottle")["x"].get<double>(), 827);
    // By 2.5 the bottle is above the pot, tipped to -135, with the stream showing; by 4.5 the
    // stream is gone.
    EXPECT_TRUE(standsAt(at(into(0, 2.5), "bottle"), 295, 513));
    EXPECT_TRUE(turnedTo(at(into(0, 2.5), "bottle"), -135));
    EXPECT_TRUE(at(into(0, 2.5), "pourStream")["visible"]);
    EXPECT_FALSE(at(into(0, 4.5), "pourStream")["visible"]);
    EXPECT_TRUE(turnedTo(at(into(0, 5.5), "bottle"), 0));
    // Upright again at 5.5 and home by 6.05, which is when the step counts as done and the cooking
    // loop starts.
    EXPECT_TRUE(standsAt(at(into(0, 6.05), "bottle"), 827, 220));
}

TEST(PlayThrough, TipsTheNoodlesInOneByOneThenTheBundleAndBringsOnlyThePlateBack) {
    // The group carries the plate and all that lies on it, so the places below are inside the
    // group and need -290, 250 added.
    EXPECT_TRUE(standsAt(at(into(1, 1.05), "trayGroup"), -290, 250));
    // The bundle thins as each noodle drops, and each noodle lands in the pot a second later.
    const double bundle[][2] = {{0.8, 0.9}, {0.6, 0.8}, {0.4, 0.5}, {0.2, 0.4}};
    // Thinning and landing overlap: at 2.05 the bundle is already at its second size while noodle
    // 1 lands. Its 563, -10 in the group is 273, 240 on the stage, the height of the pot.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(scaledTo(at(into(1, k + 0.05), "spaghettiBundle"), bundle[k - 1][0], bundle[k - 1][1])) << k;
        EXPECT_TRUE(standsAt(at(into(1, k + 1.05), "noodles[" + std::to_string(k) + "]"), 563, -10)) << k;
    }
    EXPECT_TRUE(turnedTo(at(into(1, 2.05), "rawPlate"), -40));
    EXPECT_TRUE(turnedTo(at(into(1, 2.05), "spaghettiBundle"), -40));
    // The bundle falls after the last noodle and ends as deep as they do, at -10.
    EXPECT_TRUE(standsAt(at(into(1, 6.05), "spaghettiBundle"), 593, -10));
    EXPECT_TRUE(turnedTo(at(into(1, 6.05), "rawPlate"), 0));
    // Only the plate comes back, inside the group that stays over the pot.
    EXPECT_TRUE(standsAt(at(into(1, 7.05), "trayGroup"), -290, 250));
    // In the group that stayed behind, 883, -80 comes to 593, 170 on the stage, exactly where the
    // plate stood after the opening.
    EXPECT_TRUE(standsAt(at(into(1, 7.05), "rawPlate"), 883, -80));
}

TEST(PlayThrough, StirsThreeTimesAsTheSteamRisesAndStays) {
    EXPECT_TRUE(at(into(2, 0.05), "steam")["visible"]);
    EXPECT_LT(at(into(2, 0.5), "spoon")["rot"].get<double>(), -20);
    // Upright after three seconds, when the stir is over.
    EXPECT_TRUE(turnedTo(at(into(2, 3.05), "spoon"), 0));
    // Looked at sixteen seconds into the serve, to show that the steam outlasts the step that
    // raised it.
    EXPECT_TRUE(at(into(3, 16.05), "steam")["visible"]);
}

TEST(PlayThrough, ServesFourSpoonfulsThatGrowThePileThenSlidesTheDishRight) {
    // The pile stays hidden until the first spoonful has been carried across.
    EXPECT_FALSE(at(into(3, 1.05), "cookedPile")["visible"]);
    // Carried across, and just starting down onto the plate.
    EXPECT_NEAR(at(into(3, 2.05), "cookedPortions[1]")["x"].get<double>(), 603, 0.05);
    EXPECT_GT(at(into(3, 2.05), "cookedPortions[1]")["y"].get<double>(), 300);
    EXPECT_LT(at(into(3, 2.05), "cookedPortions[1]")["y"].get<double>(), 330);
    EXPECT_TRUE(at(into(3, 2.05), "cookedPile")["visible"]);
    // Shown with no width at first, so it can grow sideways as the spoonful comes down.
    EXPECT_TRUE(scaledTo(at(into(3, 2.05), "cookedPile"), 0, 1));
    struct Landed {
        int portion;
        double at;
        double sx, sy;
    };
    // A spoonful lands every three seconds, and the pile takes its next size by the time each is
    // down: 0.3 by 0.5 after the first, full size after the fourth.
    for (const Landed& l :
         {Landed{1, 3.05, 0.3, 0.5}, Landed{2, 6.05, 0.5, 0.8}, Landed{3, 9.05, 0.8, 0.9}, Landed{4, 12.05, 1, 1}}) {
        const std::string portion = "cookedPortions[" + std::to_string(l.portion) + "]";
        EXPECT_TRUE(scaledTo(at(into(3, l.at), "cookedPile"), l.sx, l.sy)) << portion;
        EXPECT_FALSE(at(into(3, l.at), portion)["visible"]) << portion;
        EXPECT_TRUE(standsAt(at(into(3, l.at), portion), 603, 180)) << portion;
    }
    // The spoon is back in the pot a second before the next button may appear.
    EXPECT_TRUE(standsAt(at(into(3, 14.05), "spoon"), 283, 310));
    EXPECT_FALSE(at(into(3, 14.05), "nextButton")["visible"]);

    // The raw plate is swapped for the serving plate at 15, in the same dump that shows the next
    // button.
    EXPECT_FALSE(at(into(3, 15.05), "rawPlate")["visible"]);
    EXPECT_TRUE(at(into(3, 15.05), "servingPlate")["visible"]);
    EXPECT_TRUE(at(into(3, 15.05), "nextButton")["visible"]);
    // The pile and its plate end where the next stage's opening also brings them, at 873, 210 and
    // 873, 190. The bottle is pushed 400 further right, from 827 to 1227.
    EXPECT_TRUE(standsAt(at(into(3, 16.05), "cookedPile"), 873, 210));
    EXPECT_TRUE(standsAt(at(into(3, 16.05), "servingPlate"), 873, 190));
    EXPECT_TRUE(standsAt(at(into(3, 16.05), "bottle"), 1227, 220));
}

TEST(PlayThrough, BringsDownTheHintForEachItemAndNoneAfterTheServe) {
    // The hint that is down when each step's item is tapped: 3 for the bottle, 4 for the plate, 1
    // for the spoon, 2 for the pot. All nine are checked at each tap, so a second hint left down
    // fails too.
    const int shownAtTap[] = {3, 4, 1, 2};
    for (int k = 0; k < 4; ++k)
        for (int h = 1; h <= 9; ++h)
            EXPECT_TRUE(
                standsAt(at(child().tapAt[k], "hints[" + std::to_string(h) + "]"), 548, h == shownAtTap[k] ? 520 : 730))
                << "at the tap of step " << k;
    // With the last item tapped nothing is left to point at, so even the pot's own hint is up
    // again after a second.
    for (int h = 1; h <= 9; ++h) EXPECT_TRUE(standsAt(at(into(3, 1.05), "hints[" + std::to_string(h) + "]"), 548, 730));
    // The next hint comes down as the running step ends.
    EXPECT_GT(at(into(0, 5.5), "hints[4]")["y"].get<double>(), 520);
    EXPECT_LT(at(into(0, 5.5), "hints[4]")["y"].get<double>(), 730);
}

TEST(PlayThrough, LoopsTheCookingSoundFromEachStepEndExceptWhileServing) {
    const std::vector<double> starts = startsOf(played(), "cooking.mp3");
    // One start for each step, at the moment it ends: the pour at 6, the tip at 7, the stir at 3
    // and the serve at 15 seconds.
    const double expected[] = {into(0, 6), into(1, 7), into(2, 3), into(3, 15)};
    ASSERT_EQ(starts.size(), 4u);
    // The tolerance of 0.02 allows for the sound starting on a frame and not at the exact time.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(starts[k], expected[k], 0.02) << k;
    for (const Json& e : played().all("sound", "play"))
        if (e["file"] == "cooking.mp3") {
            EXPECT_TRUE(e["loop"]);
        }
    // Four looping starts but never two at once, so each earlier loop has to be stopped before the
    // next one begins.
    EXPECT_EQ(mostLoopsAtOnce(played()), 1);
    // The serve tap stops the loop that the stir started.
    double loopOfStir = 0;
    // Each match overwrites the one before, which leaves the id of the last loop started before
    // the serve tap, the one from the end of the stir.
    for (const Json& e : played().all("sound", "play"))
        if (e["file"] == "cooking.mp3" && e["t"].get<double>() < child().tapAt[3]) loopOfStir = e["id"];
    bool stopped = false;
    // Only events at the very moment of the tap count, and the id must match, so stopping some
    // other sound or stopping the loop later doesn't pass.
    for (const Json& e : eventsAt(played(), child().tapAt[3], "sound"))
        if (e["op"] == "stop" && e["id"].get<double>() == loopOfStir) stopped = true;
    EXPECT_TRUE(stopped);
}

}  // namespace
