// Marinating the chicken: each step's key moments as a child plays the stage,
// and the chicken plate taken during the slide-in.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

using namespace support;
using namespace support::trace;

namespace {

enum : int { kChicken, kVinegar, kCornflour, kSoy, kSalt };

// A moment `after` seconds into a step of the child's playthrough.
double at(int step, double after) { return stepStart("Play3", step) + after; }

// A row a case, laid out by hand.
// clang-format off
const Look kLooks[] = {
    // The plate flies over the bowl, tips, and the five pieces drop one a second from 2 s.
    {.at = at(kChicken, 2.5), .node = "chickenPlate", .x = 343, .y = 343, .rot = -50},
    {.at = at(kChicken, 2.5), .node = "plateChicken", .x = 340, .y = 355, .rot = -50},
    {.at = at(kChicken, 2.5), .node = "chickenPieces[5]", .x = 328, .y = 360, .visible = true},
    {.at = at(kChicken, 3.5), .node = "chickenPieces[1]", .x = 283, .y = 137, .visible = false},
    {.at = at(kChicken, 3.5), .node = "plateChicken", .sx = 0.8f},
    {.at = at(kChicken, 3.5), .node = "bowlChicken", .sx = 0.2f, .visible = true},
    {.at = at(kChicken, 6.5), .node = "plateChicken", .sx = 0.0f},
    {.at = at(kChicken, 6.5), .node = "bowlChicken", .sx = 0.8f},
    {.at = at(kChicken, 7.5), .node = "bowlChicken", .sx = 1.0f, .visible = true},
    {.at = at(kChicken, 7.5), .node = "chickenPieces[5]", .visible = false},
    {.at = at(kChicken, 9.5), .node = "chickenPlate", .x = 833, .y = 193, .rot = 0},
    {.at = at(kChicken, 9.5), .node = "plateChicken", .x = 340, .y = 355, .sx = 0.0f},
    // The vinegar pours from 1.5 to 4.5 s and the bottle comes back 10 points left of where it stood.
    {.at = at(kVinegar, 1.2), .node = "vinegarCover", .x = 333, .y = 462, .visible = false},
    {.at = at(kVinegar, 2.0), .node = "vinegarBottle", .x = 333, .y = 392, .rot = -135},
    {.at = at(kVinegar, 2.0), .node = "vinegarStream", .visible = true},
    {.at = at(kVinegar, 4.7), .node = "vinegarStream", .visible = false},
    {.at = at(kCornflour, 0.5), .node = "vinegarBottle", .x = 473, .y = 150, .rot = 0},
    // The cornflour lumps land where each belongs and stay; the plate is back at 10.2 s.
    {.at = at(kCornflour, 2.5), .node = "cornflourPlate", .x = 348, .y = 360, .rot = -50},
    {.at = at(kCornflour, 2.5), .node = "cornflourPieces[1]", .visible = false},
    {.at = at(kCornflour, 3.0), .node = "cornflourPieces[1]", .visible = true},
    {.at = at(kCornflour, 4.0), .node = "cornflour", .sx = 0.8f},
    {.at = at(kCornflour, 8.0), .node = "cornflourPieces[1]", .x = 283, .y = 137, .visible = true},
    {.at = at(kCornflour, 8.0), .node = "cornflourPieces[2]", .x = 343, .y = 137},
    {.at = at(kCornflour, 8.0), .node = "cornflourPieces[3]", .x = 313, .y = 131},
    {.at = at(kCornflour, 8.0), .node = "cornflourPieces[4]", .x = 253, .y = 140},
    {.at = at(kCornflour, 8.0), .node = "cornflourPieces[5]", .x = 233, .y = 147, .visible = true},
    {.at = at(kCornflour, 8.0), .node = "cornflour", .x = 348, .y = 380, .sx = 0.0f},
    {.at = at(kCornflour, 10.5), .node = "cornflourPlate", .x = 833, .y = 90, .rot = 0},
    // The seasoning shows at 0.9 as the soy bottle starts to tilt; the bottle comes back exactly.
    {.at = at(kSoy, 0.9), .node = "saltSpread", .sx = 0.0f, .sy = 0.0f},
    {.at = at(kSoy, 1.2), .node = "saltSpread", .sx = 0.9f, .sy = 0.9f},
    {.at = at(kSoy, 1.2), .node = "soyCover", .visible = false},
    {.at = at(kSoy, 2.0), .node = "soyBottle", .x = 342, .y = 390, .rot = -135},
    {.at = at(kSoy, 2.0), .node = "soyStream", .visible = true},
    {.at = at(kSoy, 4.7), .node = "soyStream", .visible = false},
    {.at = at(kSalt, 0.5), .node = "soyBottle", .x = 553, .y = 140, .rot = 0},
    // The shaker turns over the bowl and shakes; the salt falls from 1.5 to 4.5 s.
    {.at = at(kSalt, 2.0), .node = "saltShaker", .x = 288, .rot = -180},
    {.at = at(kSalt, 2.0), .node = "saltSprinkle", .visible = true},
    {.at = at(kSalt, 4.7), .node = "saltSprinkle", .visible = false},
    {.at = at(kSalt, 6.1), .node = "saltShaker", .x = 633, .y = 120, .rot = 0},
    {.at = at(kSalt, 6.45), .node = "nextButton", .visible = false},
    // The stage end: the bowl slides right, everything else leaves, the next button shows.
    {.at = at(kSalt, 6.6), .node = "nextButton", .visible = true},
    {.at = at(kSalt, 6.6), .node = "chickenPieces[1]", .visible = false},
    {.at = at(kSalt, 6.6), .node = "cornflourPieces[3]", .visible = false},
    {.at = at(kSalt, 7.6), .node = "bowlBack", .x = 873, .y = 160},
    {.at = at(kSalt, 7.6), .node = "bowlFront", .x = 873, .y = 120},
    {.at = at(kSalt, 7.6), .node = "bowlChicken", .x = 873, .y = 150},
    {.at = at(kSalt, 7.6), .node = "saltSpread", .x = 873, .y = 150},
    {.at = at(kSalt, 7.6), .node = "vinegarBottle", .x = 1173, .y = 150},
    {.at = at(kSalt, 7.6), .node = "soyBottle", .x = 1253, .y = 140},
    {.at = at(kSalt, 7.6), .node = "saltShaker", .x = 1333, .y = 120},
    {.at = at(kSalt, 7.6), .node = "cornflourPlate", .x = 1533, .y = 90},
    {.at = at(kSalt, 7.6), .node = "chickenPlate", .x = 1533, .y = 193},
    {.at = at(kSalt, 7.6), .node = "plateChicken", .x = 340, .y = 355, .sx = 0.0f},
    {.at = at(kSalt, 7.6), .node = "cornflour", .x = 348, .y = 380, .sx = 0.0f},
    {.at = at(kSalt, 7.6), .node = "vinegarCover", .visible = false},
};
// clang-format on

TEST(Play3, EachStepMovesItsItemsOnTheirTimesAndLeavesTheBowlReadyForTheNextStage) {
    const Plan& plan = planOf("Play3");
    const support::Run run =
        support::runHeadless("Play3", withDumps(childTaps(plan, int(plan.steps.size())), kLooks).text());
    expectLooks(run, kLooks);
}

TEST(Play3, EveryAcceptedStepClicksOnceAtItsTap) {
    const Plan& plan = planOf("Play3");
    const Schedule schedule = scheduleOf(plan);
    const support::Run run = support::runHeadless("Play3", childTaps(plan, int(plan.steps.size())).text());
    for (double tap : schedule.tapAt) EXPECT_EQ(soundsAt(run, tap), std::vector<std::string>{"click.mp3"}) << tap;
    EXPECT_EQ(startsOf(run, "click.mp3").size(), plan.steps.size());
}

TEST(Play3, TheChickenPlateTappedWhileItSlidesInStartsTheStepAndStillComesBackToItsPlace) {
    // Halfway through the slide-in the plate stands at x = 1248 - 415 / 2.
    const double t = 1.52;
    const support::Run run = support::runHeadless("Play3", Script().tap(t, {1040, 193}).dump(12.0).text());
    EXPECT_EQ(soundsAt(run, t), std::vector<std::string>{"click.mp3"});
    const Json& plate = nodeAt(run, 12.0, "chickenPlate");
    EXPECT_NEAR(plate["x"].get<float>(), 833, 0.6f);
    EXPECT_NEAR(plate["y"].get<float>(), 193, 0.6f);
    EXPECT_NEAR(nodeAt(run, 12.0, "bowlChicken")["sx"].get<float>(), 1.0f, 0.01f);
}

}  // namespace
