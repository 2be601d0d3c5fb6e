// The window's frame loop against a clock that jumps: no step back, no step past the longest frame,
// and no wait longer than one frame interval (a clock stepped back an hour once froze the window).
#include <gtest/gtest.h>

#include "platform/window/FramePacing.hpp"

namespace {

using ck::window::frameStep;
using ck::window::frameWait;
using ck::window::kLongestFrame;

constexpr double kInterval = 1.0 / 60;

struct Clock {
    const char* what;
    double start, now;  // the frame's start and the time read after its work
    bool vsync;
    double wait;  // expected
};

TEST(FramePacing, EachWaitIsAtMostOneFrameIntervalWhateverTheClockDoes) {
    // clang-format off
    const Clock cases[] = {
        {"a frame that took 4 ms", 100.0, 100.004, false, kInterval - 0.004},
        {"a frame that took longer than the interval", 100.0, 100.02, false, 0},
        {"with vsync and time to spare", 100.0, 100.004, true, kInterval - 0.004},
        {"with vsync and under 2 ms left", 100.0, 100.0 + kInterval - 0.0015, true, 0},
        {"the clock stepped back an hour during the frame", 3700.0, 100.0, false, kInterval},
        {"the clock stepped back a little", 100.0, 99.99, true, kInterval},
    };
    // clang-format on
    for (const Clock& c : cases) EXPECT_NEAR(frameWait(kInterval, c.start, c.now, c.vsync), c.wait, 1e-9) << c.what;
}

TEST(FramePacing, AStepNeverGoesBackNorPastTheLongestFrame) {
    EXPECT_NEAR(frameStep(100.0, 100.0 + kInterval), kInterval, 1e-9);
    EXPECT_EQ(frameStep(3700.0, 100.0), 0) << "the clock stepped back an hour";
    EXPECT_EQ(frameStep(100.0, 160.0), kLongestFrame) << "a minute at a breakpoint";
}

}  // namespace
