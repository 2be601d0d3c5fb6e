// Recipe one, stage two, played headless: the opening, the gating of the five
// steps, each step's moments and end state, the cooking loop and the hints.
#include <gtest/gtest.h>

#include "tests/recipe1/StageDriver.hpp"

namespace {

using namespace r1;

const Schedule& child() {
    static const Schedule s = scheduleOf(planOf("Play1"));
    return s;
}
// A moment `offset` seconds into step k (0 garlic, 1 chili, 2 spaghetti, 3 tomato, 4 stir).
double into(int k, double offset) { return child().startAt[k] + offset; }

TEST(Play1Opening, StandsTheCookingPlaceAndSlidesThePlatesAndThePileInFromTheRight) {
    const Played run = support::runHeadless("Play1", Script().dump(0.05).dump(0.9).dump(2.05).text());
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "stove"), 243, 150));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "potBack"), 243, 240));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "potFront"), 243, 240));
    EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "spoon"), 283, 310));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(standsAt(nodeAt(run, 0.05, "potPortions[" + std::to_string(k) + "]"), 213, 230));

    struct Arrival {
        const char* name;
        double fromY, toX, toY;
    };
    const Arrival arrivals[] = {{"servingPlate", 190, 873, 190}, {"cookedPile", 210, 873, 210},
                                {"garlicSpoon", 140, 543, 140},  {"garlic", 120, 498, 120},
                                {"garlicPlate", 130, 503, 130},  {"chili", 110, 663, 110},
                                {"chiliPlate", 110, 663, 110},   {"tomato", 135, 823, 135},
                                {"tomatoPlate", 110, 813, 110}};
    for (const Arrival& a : arrivals) {
        EXPECT_TRUE(standsAt(nodeAt(run, 0.9, a.name), 1248, a.fromY));
        EXPECT_TRUE(standsAt(nodeAt(run, 2.05, a.name), a.toX, a.toY));
    }
    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "chiliSpoon"), 718, 135));
    EXPECT_TRUE(standsAt(nodeAt(run, 2.05, "tomatoSpoon"), 868, 135));
    for (const char* hidden : {"chiliSpoon", "tomatoSpoon", "fallingPortions[1]", "fallingPortions[2]",
                               "fallingPortions[3]", "steam", "nextButton"})
        EXPECT_FALSE(nodeAt(run, 2.05, hidden)["visible"]) << hidden;
    EXPECT_TRUE(run.messages().empty());
}

// --- Gating --------------------------------------------------------------------

struct OutOfTurn {
    const char* what;
    int stepsTaken;  // the child's taps before this one
    const char* target;
    int step;  // -1: `at` is seconds after the build; else seconds into that step
    double at;
};
void PrintTo(const OutOfTurn& c, std::ostream* os) { *os << c.what; }

class Play1Gate : public ::testing::TestWithParam<OutOfTurn> {};

TEST_P(Play1Gate, IgnoresTheTapWithoutASound) {
    const OutOfTurn& c = GetParam();
    const double t = c.step < 0 ? c.at : into(c.step, c.at);
    EXPECT_TRUE(tapChangesNothing("Play1", childTaps("Play1", c.stepsTaken), c.target, t));
}

INSTANTIATE_TEST_SUITE_P(
    Play1, Play1Gate,
    ::testing::Values(OutOfTurn{"GarlicPlateWhileItSlidesIn", 0, "garlicPlate", -1, 1.5},
                      OutOfTurn{"ChiliPlateBeforeTheGarlic", 0, "chiliPlate", -1, 2.5},
                      OutOfTurn{"PileBeforeTheChili", 1, "cookedPile", 0, 3.5},
                      OutOfTurn{"TomatoPlateBeforeTheSpaghetti", 2, "tomatoPlate", 1, 3.5},
                      OutOfTurn{"SpoonBeforeTheTomato", 3, "spoon", 2, 9.0},
                      OutOfTurn{"ChiliPlateDuringTheGarlic", 1, "chiliPlate", 0, 1.5},
                      OutOfTurn{"PileDuringTheChili", 2, "cookedPile", 1, 1.5},
                      OutOfTurn{"TomatoPlateDuringTheSpaghetti", 3, "tomatoPlate", 2, 4.0},
                      OutOfTurn{"SpoonDuringTheTomato", 4, "spoon", 3, 1.5},
                      OutOfTurn{"GarlicPlateAgainAfterTheGarlic", 1, "garlicPlate", 0, 3.5},
                      OutOfTurn{"ChiliPlateAgainAfterTheChili", 2, "chiliPlate", 1, 3.5},
                      OutOfTurn{"PileAgainAfterTheSpaghetti", 3, "cookedPile", 2, 9.0},
                      OutOfTurn{"TomatoPlateAgainAfterTheTomato", 4, "tomatoPlate", 3, 3.5},
                      OutOfTurn{"SpoonAgainOnceTheStirHasFreedTheTaps", 5, "spoon", 4, 3.5},
                      OutOfTurn{"NextButtonBeforeItIsShown", 5, "nextButton", 4, 4.5}),
    [](const auto& info) { return std::string(info.param.what); });

// --- The child's playthrough -------------------------------------------------

class Play1Through : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Script script = childTaps("Play1", 5);
        const std::vector<std::pair<int, std::vector<double>>> dumps = {
            {0, {1.05, 2.05, 3.05}},
            {1, {0.05, 1.05, 2.05, 3.05}},
            {2, {1.05, 1.55, 2.55, 3.55, 4.55, 5.55, 6.05, 7.55}},
            {3, {0.05, 1.05, 2.05, 3.05}},
            {4, {0.5, 1.05, 3.05, 4.95, 5.05, 5.5, 6.05, 10.5, 16.1}},
        };
        for (const auto& [k, offsets] : dumps)
            for (double offset : offsets) script.dump(into(k, offset));
        for (double t : child().tapAt) script.dump(t);
        run_ = new Played(support::runHeadless("Play1", script.text()));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static const Json& at(int k, double offset, const std::string& name) { return nodeAt(*run_, into(k, offset), name); }
    static Played* run_;
};
Played* Play1Through::run_ = nullptr;

TEST_F(Play1Through, StartsEachStepWithAClickTheMomentTheChildTaps) {
    for (int k = 0; k < 5; ++k) {
        const std::vector<Json> sounds = eventsAt(*run_, child().tapAt[k], "sound");
        ASSERT_FALSE(sounds.empty()) << "step " << k;
        EXPECT_EQ(sounds.front()["file"], "click.mp3") << "step " << k;
    }
    EXPECT_EQ(startsOf(*run_, "click.mp3").size(), 5u);
}

// The three small groups: each flies over the pot, drops its ingredient in and sends its spoon back.
TEST_F(Play1Through, FliesEachSmallGroupOverThePotDropsItsIngredientAndSendsItsSpoonBack) {
    struct Drop {
        int step;
        const char *group, *ingredient, *spoon;
        double overX, overY;
        double ingredientX, ingredientY;  // in the group, after the drop
        double spoonX, spoonY;            // in the group, once back
    };
    const Drop drops[] = {{0, "garlicGroup", "garlic", "garlicSpoon", -200, 300, 498, -100, 903, -180},
                          {1, "chiliGroup", "chili", "chiliSpoon", -370, 320, 663, -110, 1218, -185},
                          {3, "tomatoGroup", "tomato", "tomatoSpoon", -560, 320, 823, -85, 1428, -185}};
    for (const Drop& d : drops) {
        EXPECT_TRUE(standsAt(at(d.step, 1.05, d.group), d.overX, d.overY));
        EXPECT_TRUE(standsAt(at(d.step, 2.05, d.ingredient), d.ingredientX, d.ingredientY));
        EXPECT_TRUE(standsAt(at(d.step, 3.05, d.spoon), d.spoonX, d.spoonY));
    }
}

TEST_F(Play1Through, SwapsTheSmallSpoonsAndRaisesTheSteamWithTheChiliAndTheTomato) {
    EXPECT_TRUE(at(1, 0.05, "steam")["visible"]);
    EXPECT_FALSE(at(1, 0.05, "garlicSpoon")["visible"]);
    EXPECT_TRUE(at(1, 0.05, "chiliSpoon")["visible"]);
    EXPECT_TRUE(at(1, 0.05, "chili")["visible"]);
    EXPECT_TRUE(at(3, 0.05, "steam")["visible"]);
    EXPECT_FALSE(at(3, 0.05, "chiliSpoon")["visible"]);
    EXPECT_TRUE(at(3, 0.05, "tomatoSpoon")["visible"]);
    EXPECT_TRUE(at(4, 16.1, "steam")["visible"]);
}

TEST_F(Play1Through, TipsThePlateOverThePotLetsThreePortionsAndThePileFallAndBringsThePlateBack) {
    EXPECT_TRUE(standsAt(at(2, 1.05, "servingPlate"), 293, 440));
    EXPECT_TRUE(standsAt(at(2, 1.05, "cookedPile"), 293, 460));
    EXPECT_TRUE(turnedTo(at(2, 1.55, "servingPlate"), -50));
    EXPECT_TRUE(turnedTo(at(2, 1.55, "cookedPile"), -50));
    const double pileWidth[] = {0.7, 0.4, 0.2};
    for (int k = 1; k <= 3; ++k) {
        const std::string portion = "fallingPortions[" + std::to_string(k) + "]";
        EXPECT_TRUE(at(2, 1.55, portion)["visible"]) << portion;
        EXPECT_TRUE(scaledTo(at(2, 0.55 + k, "cookedPile"), pileWidth[k - 1], 1)) << portion;
        EXPECT_TRUE(standsAt(at(2, 1.55 + k, portion), 283, 230)) << portion;
    }
    EXPECT_TRUE(standsAt(at(2, 5.55, "cookedPile"), 293, 240));
    EXPECT_TRUE(turnedTo(at(2, 6.05, "servingPlate"), 0));
    EXPECT_TRUE(standsAt(at(2, 7.55, "servingPlate"), 873, 190));
    EXPECT_TRUE(standsAt(at(2, 7.55, "cookedPile"), 293, 240));
}

TEST_F(Play1Through, StirsInThreePassesSendingThePlatesOffAndShowingNextFiveSecondsIn) {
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
    for (const SentOff& s : {SentOff{"servingPlate", 873, 190}, SentOff{"garlicPlate", 503, 130},
                             SentOff{"chiliPlate", 663, 110}, SentOff{"tomatoPlate", 813, 110},
                             SentOff{"tomatoSpoon", 1428, -185}}) {
        EXPECT_TRUE(standsAt(at(4, 6.05, s.name), s.x + 1000, s.y));
        EXPECT_TRUE(standsAt(at(4, 16.1, s.name), s.x + 3000, s.y));
    }
}

TEST_F(Play1Through, BringsDownTheHintForEachItemAndNoneAfterTheStir) {
    const int shownAtTap[] = {8, 6, 5, 7, 1};
    for (int k = 0; k < 5; ++k)
        for (int h = 1; h <= 9; ++h)
            EXPECT_TRUE(standsAt(nodeAt(*run_, child().tapAt[k], "hints[" + std::to_string(h) + "]"), 548,
                                 h == shownAtTap[k] ? 520 : 730))
                << "at the tap of step " << k;
    for (int h = 1; h <= 9; ++h) EXPECT_TRUE(standsAt(at(4, 1.05, "hints[" + std::to_string(h) + "]"), 548, 730));
}

TEST_F(Play1Through, LoopsTheCookingSoundFromTheGarlicUntilTheTomatoStopsEverySound) {
    const std::vector<double> starts = startsOf(*run_, "cooking.mp3");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], into(0, 3), 0.02);
    const std::vector<Json> stopAll = run_->all("sound", "stopAll");
    ASSERT_EQ(stopAll.size(), 1u);
    EXPECT_NEAR(stopAll[0]["t"].get<double>(), into(3, 3), 0.02);
    EXPECT_EQ(mostLoopsAtOnce(*run_), 1);
    for (const auto& [t, file] : soundsStarted(*run_))
        if (t > into(3, 3)) {
            EXPECT_EQ(file, "click.mp3") << "at " << t;
        }
}

}  // namespace
