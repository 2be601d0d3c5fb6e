// Taps out of turn in recipe one's stages: before an item's turn, while a step
// runs, or after the step; each leaves the run exactly as it was, without a sound.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// Checks that a tap on an item out of its turn leaves a stage unchanged, with one generated test
// for each table row. A row names the scene, how many of the child's own taps come first, the item
// tapped too early or too late, and the moment of that tap. The one test body turns the row into a
// script of earlier taps plus a moment, and hands both to the shared driver for the verdict. The
// three tables, one a stage, share the fixture and the body, so a new case needs only a new row.
struct OutOfTurn {
    const char* scene;
    // Doubles as the generated test's name, so it must be letters and digits only and must not
    // repeat within its table.
    const char* what;
    int stepsTaken;  // the child's taps before this one
    const char* target;
    // In every row this is stepsTaken - 1: the last step the child began, or -1 when no tap has
    // been made. SpoonBeforeTheTip has one tap taken and step 0, so its 6.5 counts from the start
    // of the pour.
    int step;  // -1: `at` is seconds after the build; else seconds into that step
    double at;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutOfTurn. Without it a failing row would be printed as raw bytes.
void PrintTo(const OutOfTurn& c, std::ostream* os) { *os << c.scene << ": " << c.what; }

// Holds no state of its own; it only gives the body GetParam() and the tables a suite name to
// attach to.
class StageGate : public ::testing::TestWithParam<OutOfTurn> {};

// Runs once for each row of each table below, so it must stay free of anything particular to one
// scene.
TEST_P(StageGate, IgnoresTheTapWithoutASound) {
    const OutOfTurn& c = GetParam();
    // Only the taps before this one are scripted, so the next proper tap can't come in between and
    // take the item's turn. PotDuringTheStir, for example, plays three taps and then tries the pot
    // 1.5 seconds into step 2.
    EXPECT_TRUE(
        tapChangesNothing(c.scene, childTaps(c.scene, c.stepsTaken), c.target, momentOf(c.scene, c.step, c.at)));
}

// A row a case, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Play, StageGate,
    ::testing::Values(
                      OutOfTurn{"Play", "BottleWhileItSlidesIn", 0, "bottle", -1, 1.5},
                      OutOfTurn{"Play", "BottleThatHasArrivedButWaits", 0, "bottle", -1, 2.9},
                      OutOfTurn{"Play", "PlateBeforeThePour", 0, "rawPlate", -1, 3.5},
                      OutOfTurn{"Play", "SpoonBeforeTheTip", 1, "spoon", 0, 6.5},
                      OutOfTurn{"Play", "PotBeforeTheStir", 2, "potFront", 1, 7.5},
                      OutOfTurn{"Play", "BottleAgainDuringThePour", 1, "bottle", 0, 2.5},
                      OutOfTurn{"Play", "PlateDuringThePour", 1, "rawPlate", 0, 3.0},
                      OutOfTurn{"Play", "SpoonDuringTheTip", 2, "spoon", 1, 3.0},
                      OutOfTurn{"Play", "PotDuringTheStir", 3, "potFront", 2, 1.5},
                      OutOfTurn{"Play", "PotAgainDuringTheServe", 4, "potFront", 3, 5.0},
                      OutOfTurn{"Play", "BottleAgainAfterThePour", 1, "bottle", 0, 6.5},
                      OutOfTurn{"Play", "PlateAgainAfterTheTip", 2, "rawPlate", 1, 7.5},
                      OutOfTurn{"Play", "SpoonAgainAfterTheStir", 3, "spoon", 2, 3.5},
                      OutOfTurn{"Play", "PotAgainAfterTheServe", 4, "potFront", 3, 15.5},
                      OutOfTurn{"Play", "NextButtonBeforeTheServeEnds", 4, "nextButton", 3, 14.5}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

// A row a case, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Play1, StageGate,
    ::testing::Values(
                      OutOfTurn{"Play1", "GarlicPlateWhileItSlidesIn", 0, "garlicPlate", -1, 1.5},
                      OutOfTurn{"Play1", "ChiliPlateBeforeTheGarlic", 0, "chiliPlate", -1, 2.5},
                      OutOfTurn{"Play1", "PileBeforeTheChili", 1, "cookedPile", 0, 3.5},
                      OutOfTurn{"Play1", "TomatoPlateBeforeTheSpaghetti", 2, "tomatoPlate", 1, 3.5},
                      OutOfTurn{"Play1", "SpoonBeforeTheTomato", 3, "spoon", 2, 9.0},
                      OutOfTurn{"Play1", "ChiliPlateDuringTheGarlic", 1, "chiliPlate", 0, 1.5},
                      OutOfTurn{"Play1", "PileDuringTheChili", 2, "cookedPile", 1, 1.5},
                      OutOfTurn{"Play1", "TomatoPlateDuringTheSpaghetti", 3, "tomatoPlate", 2, 4.0},
                      OutOfTurn{"Play1", "SpoonDuringTheTomato", 4, "spoon", 3, 1.5},
                      OutOfTurn{"Play1", "GarlicPlateAgainAfterTheGarlic", 1, "garlicPlate", 0, 3.5},
                      OutOfTurn{"Play1", "ChiliPlateAgainAfterTheChili", 2, "chiliPlate", 1, 3.5},
                      OutOfTurn{"Play1", "PileAgainAfterTheSpaghetti", 3, "cookedPile", 2, 9.0},
                      OutOfTurn{"Play1", "TomatoPlateAgainAfterTheTomato", 4, "tomatoPlate", 3, 3.5},
                      OutOfTurn{"Play1", "SpoonAgainOnceTheStirHasFreedTheTaps", 5, "spoon", 4, 3.5},
                      OutOfTurn{"Play1", "NextButtonBeforeItIsShown", 5, "nextButton", 4, 4.5}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

// A row a case, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Play2, StageGate,
    ::testing::Values(
                      OutOfTurn{"Play2", "GarnishPlateBeforeTheServe", 0, "garnishPlate", -1, 2.5},
                      OutOfTurn{"Play2", "PotAgainDuringTheServe", 1, "potFront", 0, 5.0},
                      OutOfTurn{"Play2", "GarnishPlateDuringTheServe", 1, "garnishPlate", 0, 5.0},
                      OutOfTurn{"Play2", "PotAgainAfterTheServe", 1, "potFront", 0, 14.5},
                      OutOfTurn{"Play2", "GarnishPlateAgainDuringTheGarnish", 2, "garnishPlate", 1, 1.0},
                      OutOfTurn{"Play2", "GarnishPlateAgainOnceTheFirstGarnishHasFreedTheTaps", 2, "garnishPlate", 1,
                                3.0},
                      OutOfTurn{"Play2", "PotAfterTheGarnish", 2, "potFront", 1, 3.0},
                      OutOfTurn{"Play2", "ForwardButtonBeforeTheCelebration", 2, "nextButton", 1, 10.5}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

}  // namespace
