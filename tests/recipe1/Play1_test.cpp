// Recipe one, stage two, played headless: the opening, each step's moments and
// end state, the cooking loop and the hints.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

const Schedule& child() {
    static const Schedule s = scheduleOf(planOf("Play1"));
    return s;
}
// A moment `offset` seconds into step k (0 garlic, 1 chili, 2 spaghetti, 3 tomato, 4 stir).
double into(int k, double offset) { return child().startAt[k] + offset; }

// The three dumps catch what stands there from the start, what is still waiting at 0.9, and what
// has arrived by 2.05.
TEST(Play1Opening, StandsTheCookingPlaceAndSlidesThePlatesAndThePileInFromTheRight) {
    const support::Run run = support::runHeadless("Play1", Script().dump(0.05).dump(0.9).dump(2.05).text());
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "stove"), 243, 150));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "potBack"), 243, 240));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "potFront"), 243, 240));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "spoon"), 283, 310));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "potPortions[" + std::to_string(k) + "]"), 213, 230));

    struct Arrival {
        const char* name;
        // There is no toX twin for the start, because all nine items wait at x 1248. The two
        // heights are equal in each row, so the slide is purely sideways.
        double fromY, toX, toY;
    };
    const Arrival arrivals[] = {
        {"servingPlate", 190, 873, 190}, {"cookedPile", 210, 873, 210},  {"garlicSpoon", 140, 543, 140},
        {"garlic", 120, 498, 120},       {"garlicPlate", 130, 503, 130}, {"chili", 110, 663, 110},
        {"chiliPlate", 110, 663, 110},   {"tomato", 135, 823, 135},      {"tomatoPlate", 110, 813, 110}};
    for (const Arrival& a : arrivals) {
        // Still at the waiting place at 0.9, so the whole slide falls between 0.9 and 2.05
        // seconds.
        EXPECT_TRUE(standsAt(nodeAt(run, 0.9, a.name), 1248, a.fromY));
        EXPECT_TRUE(standsAt(nodeAt(run, 2.05, a.name), a.toX, a.toY));
    }
    // These two spoons are already in place but hidden, as the list below checks; each appears
    // when its own step starts.
    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "chiliSpoon"), 718, 135));
    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "tomatoSpoon"), 868, 135));
    for (const char* hidden : {"chiliSpoon", "tomatoSpoon", "fallingPortions[1]", "fallingPortions[2]",
                               "fallingPortions[3]", "steam", "nextButton"})
        EXPECT_FALSE(nodeAt(run, 2.05, hidden)["visible"]) << hidden;
    EXPECT_TRUE(run.messages().empty());
}

// --- The child's playthrough -------------------------------------------------

// The child's five steps, with dumps at the moments the tests below look at.
const support::Run& played() {
    // Static, so the game is run once however many tests read it. The offsets that at() is asked
    // for below are all listed here, so a check at a new moment needs its dump added too.
    static const support::Run run = playedThrough("Play1", 5,
                                                  {{0, {1.05, 2.05, 3.05}},
                                                   {1, {0.05, 1.05, 2.05, 3.05}},
                                                   {2, {1.05, 1.55, 2.55, 3.55, 4.55, 5.55, 6.05, 7.55}},
                                                   {3, {0.05, 1.05, 2.05, 3.05}},
                                                   {4, {0.5, 1.05, 3.05, 4.95, 5.05, 5.5, 6.05, 10.5, 16.1}}});
    return run;
}
// The reference points into the run that played() keeps until the program ends, so callers may
// hold on to it.
const Json& at(int k, double offset, const std::string& name) { return nodeAt(played(), into(k, offset), name); }

// The three small groups: each flies over the pot, drops its ingredient in and sends its spoon back.
TEST(Play1Through, FliesEachSmallGroupOverThePotDropsItsIngredientAndSendsItsSpoonBack) {
    // The group's place is on the stage, while the ingredient's and the spoon's are inside the
    // group, which has itself moved. Garlic at 498, -100 in a group at -200, 300 is therefore at
    // 298, 200 on the stage, over the pot.
    struct Drop {
        int step;
        const char *group, *ingredient, *spoon;
        double overX, overY;
        double ingredientX, ingredientY;  // in the group, after the drop
        double spoonX, spoonY;            // in the group, once back
    };
    // Each ingredient ends 220 lower than in the opening with its x unchanged: garlic goes from
    // 120 to -100, chili from 110 to -110, tomato from 135 to -85.
    const Drop drops[] = {{0, "garlicGroup", "garlic", "garlicSpoon", -200, 300, 498, -100, 903, -180},
                          {1, "chiliGroup", "chili", "chiliSpoon", -370, 320, 663, -110, 1218, -185},
                          {3, "tomatoGroup", "tomato", "tomatoSpoon", -560, 320, 823, -85, 1428, -185}};
    for (const Drop& d : drops) {
        // One move a second: the group is over the pot by 1, the ingredient has dropped by 2, and
        // the spoon is back by 3.
        EXPECT_TRUE(standsAt(at(d.step, 1.05, d.group), d.overX, d.overY));
        EXPECT_TRUE(standsAt(at(d.step, 2.05, d.ingredient), d.ingredientX, d.ingredientY));
        EXPECT_TRUE(standsAt(at(d.step, 3.05, d.spoon), d.spoonX, d.spoonY));
    }
}

// The swap belongs to the start of a step, so 0.05 seconds in is enough to see one spoon gone and
// the next one shown.
TEST(Play1Through, SwapsTheSmallSpoonsAndRaisesTheSteamWithTheChiliAndTheTomato) {
    EXPECT_TRUE(at(1, 0.05, "steam")["visible"]);
    EXPECT_FALSE(at(1, 0.05, "garlicSpoon")["visible"]);
    EXPECT_TRUE(at(1, 0.05, "chiliSpoon")["visible"]);
    EXPECT_TRUE(at(1, 0.05, "chili")["visible"]);
    EXPECT_TRUE(at(3, 0.05, "steam")["visible"]);
    EXPECT_FALSE(at(3, 0.05, "chiliSpoon")["visible"]);
    EXPECT_TRUE(at(3, 0.05, "tomatoSpoon")["visible"]);
    EXPECT_TRUE(at(4, 16.1, "steam")["visible"]);
}

TEST(Play1Through, TipsThePlateOverThePotLetsThreePortionsAndThePileFallAndBringsThePlateBack) {
    EXPECT_TRUE(standsAt(at(2, 1.05, "servingPlate"), 293, 440));
    EXPECT_TRUE(standsAt(at(2, 1.05, "cookedPile"), 293, 460));
    EXPECT_TRUE(turnedTo(at(2, 1.55, "servingPlate"), -50));
    EXPECT_TRUE(turnedTo(at(2, 1.55, "cookedPile"), -50));
    // The pile's width after each portion leaves it; the height stays 1.
    const double pileWidth[] = {0.7, 0.4, 0.2};
    // Portion k leaves as the pile narrows and lands one second later. For k = 2 the pile is 0.4
    // wide at 2.55 and the portion is in the pot at 3.55.
    for (int k = 1; k <= 3; ++k) {
        const std::string portion = "fallingPortions[" + std::to_string(k) + "]";
        EXPECT_TRUE(at(2, 1.55, portion)["visible"]) << portion;
        EXPECT_TRUE(scaledTo(at(2, 0.55 + k, "cookedPile"), pileWidth[k - 1], 1)) << portion;
        EXPECT_TRUE(standsAt(at(2, 1.55 + k, portion), 283, 230)) << portion;
    }
    // What is left of the pile drops last, straight down from 460 to 240, and must still be there
    // at 7.55 when the plate has gone home without it.
    EXPECT_TRUE(standsAt(at(2, 5.55, "cookedPile"), 293, 240));
    EXPECT_TRUE(turnedTo(at(2, 6.05, "servingPlate"), 0));
    EXPECT_TRUE(standsAt(at(2, 7.55, "servingPlate"), 873, 190));
    EXPECT_TRUE(standsAt(at(2, 7.55, "cookedPile"), 293, 240));
}

TEST(Play1Through, StirsInThreePassesSendingThePlatesOffAndShowingNextFiveSecondsIn) {
    // Half a second into a pass the spoon is well over to one side. The same check at 5.5 and 10.5
    // shows the later passes begin five seconds apart.
    EXPECT_LT(at(4, 0.5, "spoon")["rot"].get<double>(), -20);
    EXPECT_TRUE(turnedTo(at(4, 3.05, "spoon"), 0));
    EXPECT_FALSE(at(4, 4.95, "nextButton")["visible"]);
    EXPECT_TRUE(at(4, 5.05, "nextButton")["visible"]);
    EXPECT_LT(at(4, 5.5, "spoon")["rot"].get<double>(), -20);
    EXPECT_LT(at(4, 10.5, "spoon")["rot"].get<double>(), -20);
    struct SentOff {
        const char* name;
        double x, y;
    };
    // The starting places are those of the opening, except for the tomato spoon, which sets off
    // from where its own step left it inside its group.
    for (const SentOff& s :
         {SentOff{"servingPlate", 873, 190}, SentOff{"garlicPlate", 503, 130}, SentOff{"chiliPlate", 663, 110},
          SentOff{"tomatoPlate", 813, 110}, SentOff{"tomatoSpoon", 1428, -185}}) {
        // Moved 1000 to the right by 6.05 and 3000 by 16.1, so the serving plate goes from 873 to
        // 1873 and ends at 3873.
        EXPECT_TRUE(standsAt(at(4, 6.05, s.name), s.x + 1000, s.y));
        EXPECT_TRUE(standsAt(at(4, 16.1, s.name), s.x + 3000, s.y));
    }
}

TEST(Play1Through, BringsDownTheHintForEachItemAndNoneAfterTheStir) {
    // Indexed by step, giving the hint that is down when that step's item is tapped: number 8 for
    // the garlic, number 1 for the stir. A hint is shown at y 520 and parked at 730.
    const int shownAtTap[] = {8, 6, 5, 7, 1};
    for (int k = 0; k < 5; ++k)
        for (int h = 1; h <= 9; ++h)
            EXPECT_TRUE(standsAt(nodeAt(played(), child().tapAt[k], "hints[" + std::to_string(h) + "]"), 548,
                                 h == shownAtTap[k] ? 520 : 730))
                << "at the tap of step " << k;
    for (int h = 1; h <= 9; ++h) EXPECT_TRUE(standsAt(at(4, 1.05, "hints[" + std::to_string(h) + "]"), 548, 730));
}

TEST(Play1Through, LoopsTheCookingSoundFromTheGarlicUntilTheTomatoStopsEverySound) {
    // A single start means the loop runs on through the chili and the spaghetti and isn't
    // restarted by them.
    const std::vector<double> starts = startsOf(played(), "cooking.mp3");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], into(0, 3), 0.02);
    const std::vector<Json> stopAll = played().all("sound", "stopAll");
    ASSERT_EQ(stopAll.size(), 1u);
    EXPECT_NEAR(stopAll[0]["t"].get<double>(), into(3, 3), 0.02);
    EXPECT_EQ(mostLoopsAtOnce(played()), 1);
    // Once everything has been stopped nothing but a click may start, so the stir must not bring
    // the cooking loop back.
    for (const auto& [t, file] : soundsStarted(played()))
        if (t > into(3, 3)) {
            EXPECT_EQ(file, "click.mp3") << "at " << t;
        }
}

}  // namespace
