// The hint rail: banners parked above the top edge and breathing, addressed by
// their number; a banner shown after its delay and sent back up; a drop called off.
#include "toolkit/HintRail.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "tests/support/Recorder.hpp"

namespace {

// Drives a rail of four banners through recorded frames and reads their heights to see where each
// one is. The fixture writes one picture per banner, then builds the rail in a running scene with
// every banner parked at the hidden place. The timed tests sample just before and just after a
// move is due, using a small settling margin. Both places share the same x, so the height alone
// tells parked, moving and shown apart.
constexpr ck::Vec2 kHidden{548, 730}, kShown{548, 520};
// Banners 3 to 6.
constexpr int kFirstNumber = 3, kLastNumber = 6;
// A few frames past a moment, so a move due then has certainly ended.
constexpr double kSettle = 0.1;

class HintRailTest : public ::testing::Test {
protected:
    HintRailTest() : scene(recorder.runScene()) {
        // The pictures are written before build, which makes sprites named after them.
        for (int k = kFirstNumber; k <= kLastNumber; ++k)
            recorder.writePicture("n_" + std::to_string(k) + ".png", 8, 8);
        rail.build(*scene, kFirstNumber, kLastNumber, kHidden, kShown);
    }
    // Rounds to whole frames, as truncation could drop one when the product falls just under an
    // integer; 0.1 s is 6 frames.
    void seconds(double s) { recorder.frames(int(std::lround(s * 60))); }
    float heightOf(int number) const { return rail[number]->position().y; }

    gametest::Recorder recorder;
    ck::Scene* scene;
    HintRail rail;
};

TEST_F(HintRailTest, ParksEachBannerAboveTheTopAtZFourBreathingAndAddressesItByItsNumber) {
    ASSERT_EQ(rail.count(), kLastNumber - kFirstNumber + 1);
    for (int k = kFirstNumber; k <= kLastNumber; ++k) {
        const ck::Sprite* banner = rail[k];
        EXPECT_EQ(banner->name(), "hints[" + std::to_string(k) + "]");
        EXPECT_EQ(banner->pictureName(), "n_" + std::to_string(k) + ".png");
        EXPECT_EQ(banner->parent(), scene);
        EXPECT_EQ(banner->localZ(), HintRail::kZ);
        EXPECT_EQ(banner->position(), kHidden);
    }
    seconds(1.0);
    for (int k = kFirstNumber; k <= kLastNumber; ++k)
        EXPECT_NEAR(rail[k]->scaleX(), 0.4f, 1e-4) << "scaleUpDown5 shrinks it to 0.4 in its first second";
    // Numbers 2 and 7 lie just outside 3 to 6, so the index is the banner's own number and not a
    // position from zero.
    EXPECT_THROW(rail[kFirstNumber - 1], std::out_of_range);
    EXPECT_THROW(rail[kLastNumber + 1], std::out_of_range);
}

TEST_F(HintRailTest, ShowWaitsItsDelayThenDropsInForASecondAndHideTakesItBackUpInASecond) {
    rail.show(4, 0.5);
    seconds(0.5 - kSettle);
    EXPECT_EQ(heightOf(4), kHidden.y);
    seconds(2 * kSettle);
    EXPECT_LT(heightOf(4), kHidden.y);
    // The clock now stands at 0.4 s plus the travel time, 0.1 s before the landing due at 0.5 s
    // plus travel; the next step goes 0.1 s past it.
    seconds(HintRail::kTravel - 2 * kSettle);
    EXPECT_GT(heightOf(4), kShown.y) << "still on its way a little short of a second";
    seconds(2 * kSettle);
    EXPECT_EQ(heightOf(4), kShown.y);
    rail.hide(4);
    seconds(HintRail::kTravel / 2);
    EXPECT_GT(heightOf(4), kShown.y);
    EXPECT_LT(heightOf(4), kHidden.y);
    seconds(HintRail::kTravel / 2 + kSettle);
    EXPECT_EQ(heightOf(4), kHidden.y);
    EXPECT_EQ(heightOf(3), kHidden.y) << "the others stay parked";
}

TEST_F(HintRailTest, SwapSendsOneUpAtOnceAndBringsTheNextDownAfterItsDelay) {
    rail.show(3);
    seconds(HintRail::kTravel + kSettle);
    rail.swap(3, 4, 2.0);
    seconds(HintRail::kTravel + kSettle);
    EXPECT_EQ(heightOf(3), kHidden.y);
    EXPECT_EQ(heightOf(4), kHidden.y);
    // This brings the clock to 2.0 s plus the travel time plus the margin, just after banner 4
    // lands.
    seconds(2.0);
    EXPECT_EQ(heightOf(4), kShown.y);
}

TEST_F(HintRailTest, WithdrawAndHandOverCallOffADropStillWaitingOrUnderWaySoTheBannerEndsAbove) {
    rail.show(3, 1.0);  // still waiting when withdrawn
    rail.show(4);       // half-way down when withdrawn
    rail.show(5);       // half-way down when handed over to banner 6
    seconds(HintRail::kTravel / 2);
    rail.withdraw(3);
    rail.withdraw(4);
    rail.handOver(5, 6, 0.5);
    // Long enough for banner 3's drop to have finished had it not been called off, and for banner
    // 6 to wait 0.5 s and land.
    seconds(3.0);
    EXPECT_EQ(heightOf(3), kHidden.y);
    EXPECT_EQ(heightOf(4), kHidden.y);
    EXPECT_EQ(heightOf(5), kHidden.y);
    EXPECT_EQ(heightOf(6), kShown.y);
}

}  // namespace
