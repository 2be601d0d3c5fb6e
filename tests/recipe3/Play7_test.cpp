// Recipe three, stage two (the vegetables and the seasoning), played headless
// as a child plays it: the opening, the gating of the nine steps, the five
// pours from a plate as one table, the stirs, the soy sauce, the salt and the end.
#include <gtest/gtest.h>

#include <array>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// Runs the stage headless from a timed script of taps and compares the trace it leaves with tables
// of expected node states. A test lists its rows first, and the same list goes both to withDumps,
// which puts the dumps into the script, and to expectLooks, which checks them, so the two must not
// drift apart. Times inside a step are counted through at(), which keeps the rows valid when an
// earlier step changes length. Many dumps come in pairs a few hundredths of a second either side
// of a change, which pins its moment from both sides.
const std::string kScene = "Play7";
// The values serve both as zero-based step positions and as step counts: kForward is 9, the tap
// after the last step and also the number of steps before it. They must stay in the order of play,
// because they index the step starts and the clicks of a run.
enum : int { kRice, kCarrot, kPotato, kPea, kCapsicum, kStir, kSoy, kSalt, kSecondStir, kForward };

// A negative `after` looks back before the step: at(kForward, -0.05) is the state just before the
// next button is tapped.
double at(int step, double after) { return stepStart(kScene, step) + after; }

// The first steps played by the child (all, and the next button, when negative), with dumps for `seen`.
support::Run childRun(const std::vector<Look>& seen = {}, int steps = -1) {
    // A count of n plays steps 0 to n - 1, so passing a step's own constant stops right before
    // that step: kSecondStir, which is 8, ends the run with the salt.
    return support::runHeadless(kScene, withDumps(childTaps(kScene, steps), seen).text());
}

// The rows at 0.98 and 2.01 bracket the slide: the soy bottle still waits at x 1248 just before
// one second and rests at 483 just after two. The flames are looked at in three successive
// seconds, because they swap once a second: A, then B, then A again. The rice plate is already in
// place at 0.02, unlike the other plates. The pieces are checked while hidden, since the pours
// later start from these same positions.
TEST(Play7, OpeningShowsTheCookingPlaceLitAndSlidesTheSeasoningAndVegetablesInFromTheRight) {
    const std::vector<Look> seen = {
        {.at = 0.02, .node = "flameA", .visible = true},
        {.at = 0.02, .node = "flameB", .visible = false},
        {.at = 0.02, .node = "stove", .x = 243, .y = 150},
        {.at = 0.02, .node = "potFront", .x = 243, .y = 240},
        {.at = 0.02, .node = "spoon", .x = 283, .y = 310, .visible = true},
        {.at = 0.02, .node = "secondSpoon", .x = 283, .y = 310, .visible = false},
        {.at = 0.02, .node = "ricePlate", .x = 803, .y = 180},
        {.at = 0.02, .node = "plateRice", .x = 803, .y = 190},
        {.at = 0.98, .node = "soyBottle", .x = 1248, .y = 240},
        {.at = 1.01, .node = "flameB", .visible = true},
        {.at = 1.01, .node = "flameA", .visible = false},
        {.at = 1.01, .node = "hints[23]", .x = 548, .y = 530},
        {.at = 2.01, .node = "flameA", .visible = true},
        {.at = 2.01, .node = "soyBottle", .x = 483, .y = 240},
        {.at = 2.01, .node = "soyCover", .x = 483, .y = 306},
        {.at = 2.01, .node = "saltShaker", .x = 553, .y = 220},
        {.at = 2.01, .node = "carrotPlate", .x = 483, .y = 90},
        {.at = 2.01, .node = "carrot", .x = 483, .y = 110},
        {.at = 2.01, .node = "potatoPlate", .x = 643, .y = 92},
        {.at = 2.01, .node = "potato", .x = 643, .y = 102},
        {.at = 2.01, .node = "peaPlate", .x = 793, .y = 87},
        {.at = 2.01, .node = "pea", .x = 793, .y = 92},
        {.at = 2.01, .node = "capsicumPlate", .x = 943, .y = 90},
        {.at = 2.01, .node = "capsicum", .x = 943, .y = 100},
        {.at = 2.01, .node = "carrotPieces[1]", .x = 253, .y = 425, .sx = 0.5f, .sy = 0.5f, .visible = false},
        {.at = 2.01, .node = "potatoPieces[5]", .x = 263, .y = 430, .sx = 0.4f, .sy = 0.4f, .visible = false},
        {.at = 2.01, .node = "peaPieces[3]", .x = 298, .y = 430, .sx = 0.5f, .sy = 0.5f, .visible = false},
        {.at = 2.01, .node = "capsicumPieces[2]", .x = 298, .y = 430, .sx = 0.5f, .sy = 0.5f, .visible = false},
        {.at = 2.01, .node = "riceBits[4]", .x = 353, .y = 470, .sx = 1, .sy = 1, .visible = false},
        {.at = 2.01, .node = "soyStream", .visible = false},
        {.at = 2.01, .node = "saltSprinkle", .visible = false},
        {.at = 2.01, .node = "steam", .visible = false},
        {.at = 2.01, .node = "nextButton", .visible = false},
    };
    // The empty script adds no taps, so whatever the dumps show comes from the stage's own
    // opening.
    const support::Run run = support::runHeadless(kScene, withDumps({}, seen).text());
    expectLooks(run, seen);
    EXPECT_TRUE(run.messages().empty());
    EXPECT_TRUE(run.all("sound").empty());
}

// The tap comes at 0.01 s, long before the other plates have slid in, so this fails if the rice
// has to wait for the opening to finish. The click is expected at the end of the frame that
// handles the tap, not at the tap's own time.
TEST(Play7, TheRicePlateStandsFromTheStartAndATapInTheFirstFrameStartsTheRice) {
    const support::Run run = support::runHeadless(kScene, Script().tap(0.01, {803, 165}).text());
    ASSERT_EQ(startsOf(run, "click.mp3").size(), 1u);
    EXPECT_NEAR(startsOf(run, "click.mp3")[0], frameEnd(0.01), kTraceCut);
    EXPECT_TRUE(run.messages().empty());
}

class Play7Gating : public ::testing::TestWithParam<Probe> {};

TEST_P(Play7Gating, ATapOutOfTurnDoesNothingAndPlaysNoSound) {
    const Probe& probe = GetParam();
    expectIgnored(support::runHeadless(kScene, probeScript(kScene, probe).text()), kScene, probe);
}

// A row a case, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Taps, Play7Gating,
    ::testing::Values(Probe{"CarrotPlateBeforeTheRice", 0, 0, 2.5, "carrotPlate", {483, 75}},
                      Probe{"TheCarrotHeapRatherThanItsPlate", 1, kCarrot, 0, "carrot", {483, 125}},
                      Probe{"PotatoPlateBeforeTheCarrot", 1, kCarrot, 0, "potatoPlate", {643, 75}},
                      Probe{"PeaPlateBeforeThePotato", 2, kPotato, 0, "peaPlate", {793, 68}},
                      Probe{"CapsicumPlateBeforeThePeas", 3, kPea, 0, "capsicumPlate", {943, 72}},
                      Probe{"SpoonBeforeTheCapsicum", 4, kCapsicum, 0, "spoon", {283, 380}},
                      Probe{"SoyBottleBeforeTheStir", 5, kStir, 0, "soyBottle", {483, 250}},
                      Probe{"ShakerBeforeTheSoySauce", 6, kSoy, 0, "saltShaker", {553, 220}},
                      Probe{"SecondSpoonBeforeTheSalt", 7, kSalt, 0, "secondSpoon", {283, 380}},
                      Probe{"CarrotPlateDuringTheRice", 1, kRice, 3.0, "carrotPlate", {483, 75}},
                      Probe{"SpoonDuringTheCapsicum", 5, kCapsicum, 3.0, "spoon", {283, 380}},
                      Probe{"ShakerDuringTheSoySauce", 7, kSoy, 3.0, "saltShaker", {553, 220}},
                      Probe{"RicePlateAfterTheRice", 1, kCarrot, 0, "ricePlate", {803, 165}},
                      Probe{"SpoonPlaceAfterTheStir", 6, kSoy, 0, "secondSpoon", {283, 380}},
                      Probe{"SoyBottleAfterTheSoySauce", 7, kSalt, 0, "soyBottle", {483, 250}},
                      Probe{"ShakerAfterTheSalt", 8, kSecondStir, 0, "saltShaker", {577, 210}},
                      Probe{"SecondSpoonAfterTheSecondStir", 9, kSecondStir, 4.0, "secondSpoon", {283, 380}},
                      Probe{"NextButtonBeforeTheDishIsReady", 9, kSecondStir, 5.0, "nextButton", {1018, 590}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// One pour from a plate: what is tapped, what lies on it, where both rest,
// how far they travel, the pieces and where they fall, and the hints handed over.
struct Pour {
    const char* name;
    int step;
    // Node names as the trace gives them; `pieces` is the stem to which [1] to [5] are added.
    std::string plate, source, pieces;
    // Resting places before the pour; the five pieces share one starting point.
    Point plateAt, sourceAt, pieceStart;
    // Distances, not positions: `rise` is added to y, and `across` is subtracted from x because
    // the pot lies to the left of the plates.
    float rise, across;
    // Entry k - 1 belongs to piece k: the scale of the food left once that piece has dropped, and
    // the piece's sideways shift as it falls. The last scale is 0, an empty plate.
    std::array<float, 5> sourceScale, pieceDx;
    int hintOut, hintIn;
};

// GoogleTest finds this by argument type and prints the short name for a failing case; without it
// the report would show the struct's raw bytes.
void PrintTo(const Pour& p, std::ostream* os) { *os << p.name; }

class Play7Pours : public ::testing::TestWithParam<Pour> {};

TEST_P(Play7Pours, ThePlateAndItsFoodTipOverThePotAndDropFivePiecesWhileTheFoodShrinksAway) {
    const Pour& p = GetParam();
    // For the carrot this gives (483 - 220, 90 + 320) = (263, 410).
    const Point over{p.plateAt.x - p.across, p.plateAt.y + p.rise};
    // The same shift as the plate's keeps the food lying on it: the carrot's 20 points above its
    // plate become (263, 430) against (263, 410).
    const Point sourceOver{p.sourceAt.x - p.across, p.sourceAt.y + p.rise};
    // In the last two rows only the plate has gone back. The food, shrunk to nothing, is expected
    // to stay over the pot, so its position there is sourceOver and not sourceAt.
    std::vector<Look> seen = {
        {.at = at(p.step, 1.1), .node = "hints[" + std::to_string(p.hintOut) + "]", .x = 548, .y = 770},
        {.at = at(p.step, 2.41), .node = p.plate, .x = over.x, .y = over.y, .rot = -45},
        {.at = at(p.step, 2.41), .node = p.source, .x = sourceOver.x, .y = sourceOver.y, .rot = -45},
        {.at = at(p.step, 9.55), .node = "hints[" + std::to_string(p.hintIn) + "]", .x = 548, .y = 530},
        {.at = at(p.step, 9.81), .node = p.plate, .x = p.plateAt.x, .y = p.plateAt.y, .rot = 0},
        {.at = at(p.step, 9.81), .node = p.source, .x = sourceOver.x, .y = sourceOver.y, .sx = 0, .sy = 0},
    };
    // Node names count from 1 and the arrays from 0, hence the k - 1 below.
    for (int k = 1; k <= 5; ++k) {
        const std::string piece = p.pieces + "[" + std::to_string(k) + "]";
        const float s = p.sourceScale[std::size_t(k - 1)];
        // Piece 5 is expected to be visible at the start point at 2.41 as well, although its own
        // fall ends about five seconds later.
        seen.push_back(
            {.at = at(p.step, 2.41), .node = piece, .x = p.pieceStart.x, .y = p.pieceStart.y, .visible = true});
        // The food shrinks in jumps a second apart, starting at 2.4: for the potato, 0.8 at 2.41,
        // 0.6 at 3.41 and so on to 0 at 6.41.
        seen.push_back({.at = at(p.step, 2.4 + (k - 1) + 0.01), .node = p.source, .sx = s, .sy = s});
        // A piece has landed one second after its drop. Rice piece 2 drops at 3.4 and is looked at
        // 4.45, at (353 - 160, 470 - 250) = (193, 220).
        seen.push_back({.at = at(p.step, 3.4 + (k - 1) + 0.05),
                        .node = piece,
                        .x = p.pieceStart.x + p.pieceDx[std::size_t(k - 1)],
                        .y = p.pieceStart.y - 250});
        // What has fallen must stay in the pot through the later steps, up to the moment before
        // the next button.
        seen.push_back({.at = at(kForward, -0.05), .node = piece, .visible = true});
    }
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
    // An accepted step makes one click, so the click's index is the step's number; an ignored tap
    // earlier in the run would shift it or make at() throw.
    EXPECT_NEAR(startsOf(run, "click.mp3").at(std::size_t(p.step)), at(p.step, kFrame), kTraceCut);
}

// A row a case, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FivePours, Play7Pours,
    ::testing::Values(
        Pour{"Rice", kRice, "ricePlate", "plateRice", "riceBits", {803, 180}, {803, 190}, {353, 470}, 270, 480,
             {0.8f, 0.6f, 0.4f, 0.2f, 0}, {-150, -160, -170, -180, -190}, 23, 24},
        Pour{"Carrot", kCarrot, "carrotPlate", "carrot", "carrotPieces", {483, 90}, {483, 110}, {253, 425}, 320, 220,
             {0.8f, 0.6f, 0.4f, 0.2f, 0}, {-100, -80, -110, -75, -100}, 24, 26},
        Pour{"Potato", kPotato, "potatoPlate", "potato", "potatoPieces", {643, 92}, {643, 102}, {263, 430}, 320, 380,
             {0.8f, 0.6f, 0.5f, 0.4f, 0}, {-100, -90, -80, -70, -60}, 26, 25},
        Pour{"Pea", kPea, "peaPlate", "pea", "peaPieces", {793, 87}, {793, 92}, {298, 430}, 320, 490,
             {0.8f, 0.6f, 0.6f, 0.4f, 0}, {-60, -100, -40, -120, -60}, 25, 27},
        Pour{"Capsicum", kCapsicum, "capsicumPlate", "capsicum", "capsicumPieces", {943, 90}, {943, 100}, {298, 430},
             320, 640, {0.9f, 0.8f, 0.7f, 0.5f, 0}, {-60, -100, -120, -60, -80}, 27, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Play7, TheCookingLoopStartsASecondAfterTheFirstRiceDropAndStopsWithEverySoundSixSecondsIntoTheSecondStir) {
    // The first drop is at 2.4 in the rice step, so the loop is due at 3.4.
    const support::Run run = childRun();
    ASSERT_EQ(startsOf(run, "cooking.mp3").size(), 1u);
    EXPECT_NEAR(startsOf(run, "cooking.mp3")[0], at(kRice, 3.4), kTraceCut);
    const std::vector<Json> stops = run.all("sound", "stopAll");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NEAR(stops[0]["t"].get<double>(), at(kSecondStir, 6.0), kTraceCut);
}

TEST(Play7, TheSteamComesWithTheCarrotAndStaysToTheEnd) {
    const std::vector<Look> seen = {
        {.at = at(kCarrot, 0), .node = "steam", .visible = false},
        {.at = at(kCarrot, 0.05), .node = "steam", .visible = true},
        {.at = at(kForward, -0.05), .node = "steam", .visible = true},
    };
    // The full run is needed here, since the last row looks at the steam just before the next
    // button.
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
}

TEST(Play7, TheFirstStirSwapsTheSpoonsAndTheSoySaucePoursWithItsCapOff) {
    // The swap at 3.0 is seen from both spoons, which share a place, so that one replaces the
    // other without a gap. The cap is hidden but still travels with the bottle: 556 - 490 is 66,
    // the same as 306 - 240 at rest. The stream's four looks bound it to the two seconds from 2.4
    // to 4.4.
    const std::vector<Look> seen = {
        {.at = at(kStir, 0.55), .node = "spoon", .x = 283, .y = 310},
        {.at = at(kStir, 1.1), .node = "hints[1]", .x = 548, .y = 770},
        {.at = at(kStir, 2.99), .node = "spoon", .visible = true},
        {.at = at(kStir, 3.01), .node = "spoon", .visible = false},
        {.at = at(kStir, 3.01), .node = "secondSpoon", .visible = true},
        {.at = at(kSoy, 1.41), .node = "soyCover", .x = 272, .y = 556, .visible = false},
        {.at = at(kSoy, 2.41), .node = "soyBottle", .x = 272, .y = 490, .rot = -135},
        {.at = at(kSoy, 2.41), .node = "soyStream", .visible = true},
        {.at = at(kSoy, 4.39), .node = "soyStream", .visible = true},
        {.at = at(kSoy, 4.41), .node = "soyStream", .visible = false},
        {.at = at(kSoy, 5.55), .node = "hints[14]", .x = 548, .y = 530},
        {.at = at(kSoy, 6.81), .node = "soyBottle", .x = 483, .y = 240, .rot = 0},
    };
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
    // The spoon is caught in mid-swing, where an exact angle would depend on the frame, so a bound
    // is used. The row for this moment leaves the rotation out.
    EXPECT_LT(nodeAt(run, at(kStir, 0.55), "spoon")["rot"].get<float>(), -25) << "no stir";
}

TEST(Play7, TheSaltFallsExactlyWhileTheShakerShakesAndTheShakerEndsAt577By210) {
    // The sprinkle keeps 50 points below the shaker, 400 under 450 and 430 under 480, which shows
    // that it moves with the shaking.
    const std::vector<Look> seen = {
        {.at = at(kSalt, 0.81), .node = "saltShaker", .x = 553, .y = 450},
        {.at = at(kSalt, 1.41), .node = "saltShaker", .x = 238, .y = 450},
        {.at = at(kSalt, 2.39), .node = "saltSprinkle", .x = 238, .y = 400, .visible = false},
        {.at = at(kSalt, 2.41), .node = "saltShaker", .rot = -180},
        {.at = at(kSalt, 2.41), .node = "saltSprinkle", .visible = true},
        {.at = at(kSalt, 2.91), .node = "saltShaker", .x = 238, .y = 480},
        {.at = at(kSalt, 2.91), .node = "saltSprinkle", .x = 238, .y = 430},
        {.at = at(kSalt, 4.39), .node = "saltSprinkle", .visible = true},
        {.at = at(kSalt, 4.41), .node = "saltSprinkle", .x = 238, .y = 400, .visible = false},
        {.at = at(kSalt, 6.81), .node = "saltShaker", .x = 577, .y = 210, .rot = 0},
        {.at = at(kSalt, 7.05), .node = "hints[1]", .x = 548, .y = 530},
    };
    // Stopping before the second stir leaves hint 1 hanging at 530; the stir's tap would send it
    // up again before the last row.
    const support::Run run = childRun(seen, kSecondStir);
    expectLooks(run, seen);
}

TEST(Play7, TheSecondStirSendsTheHintUpAndThreeSecondsAfterItsEndShowsNextAndSendsEverythingAway) {
    // The stir ends at 3.0, so the button is due at 6.0. A second later the seasoning and the
    // plates are 700 points to the right of where they rested, the shaker counted from 577, while
    // the spoon stays at the pot.
    const std::vector<Look> seen = {
        {.at = at(kSecondStir, 0.55), .node = "secondSpoon", .x = 283, .y = 310},
        {.at = at(kSecondStir, 1.01), .node = "hints[1]", .x = 548, .y = 770},
        {.at = at(kSecondStir, 5.99), .node = "nextButton", .visible = false},
        {.at = at(kSecondStir, 6.01), .node = "nextButton", .visible = true},
        {.at = at(kSecondStir, 7.05), .node = "soyBottle", .x = 483 + 700, .y = 240},
        {.at = at(kSecondStir, 7.05), .node = "saltShaker", .x = 577 + 700, .y = 210},
        {.at = at(kSecondStir, 7.05), .node = "ricePlate", .x = 803 + 700, .y = 180},
        {.at = at(kSecondStir, 7.05), .node = "carrotPlate", .x = 483 + 700, .y = 90},
        {.at = at(kSecondStir, 7.05), .node = "potatoPlate", .x = 643 + 700, .y = 92},
        {.at = at(kSecondStir, 7.05), .node = "peaPlate", .x = 793 + 700, .y = 87},
        {.at = at(kSecondStir, 7.05), .node = "capsicumPlate", .x = 943 + 700, .y = 90},
        {.at = at(kSecondStir, 7.05), .node = "secondSpoon", .x = 283, .y = 310, .rot = 0, .visible = true},
    };
    // The nine steps are played without the next button, so the stage is still there to be dumped
    // at 7.05.
    const support::Run run = childRun(seen, kForward);
    expectLooks(run, seen);
    EXPECT_LT(nodeAt(run, at(kSecondStir, 0.55), "secondSpoon")["rot"].get<float>(), -25) << "no stir";
}

TEST(Play7, HintsSentUpBeforeTheyHaveArrivedStillEndAboveTheTopEdge) {
    // The child taps the rice in the first frame (hint 23 is on its way down),
    // the soy sauce as soon as the stir ends (hint 13 still coming) and the
    // second stir as soon as the salt ends (hint 1 still coming).
    const std::vector<Look> seen = {
        {.at = at(kRice, 1.1), .node = "hints[23]", .x = 548, .y = 770},
        {.at = at(kRice, 5.0), .node = "hints[23]", .x = 548, .y = 770},
        {.at = at(kSoy, 1.1), .node = "hints[13]", .x = 548, .y = 770},
        {.at = at(kSoy, 3.0), .node = "hints[13]", .x = 548, .y = 770},
        {.at = at(kSecondStir, 1.1), .node = "hints[1]", .x = 548, .y = 770},
        {.at = at(kSecondStir, 3.0), .node = "hints[1]", .x = 548, .y = 770},
    };
    const support::Run run = childRun(seen);
    expectLooks(run, seen);
}

}  // namespace
