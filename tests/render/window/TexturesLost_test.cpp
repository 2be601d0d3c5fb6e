// A lost graphics context, in a real window on an X display (run under xvfb-run):
// SDL's reset events make every texture again, and the next frame looks as before.
#include <gtest/gtest.h>

#include "platform/DesktopWindowServices.hpp"
#include "platform/window/WindowHost.hpp"
#include "tests/render/Fixture.hpp"
#include "tests/render/Screens.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

// Frames of no time: the title scene holds still, so every frame draws the same picture.
constexpr int kStillFrames = 3;

void drawStill(ck::window::WindowHost& host) {
    for (int i = 0; i < kStillFrames; ++i) ASSERT_TRUE(host.step(0));
}

class DesktopWindowTexturesLost : public ::testing::TestWithParam<Uint32> {};

TEST_P(DesktopWindowTexturesLost, makes_every_texture_again_and_the_next_frame_looks_as_before) {
    ASSERT_EQ(missingDisplayTools(), "");
    ck::window::WindowHost host({support::builtAssets(), "Home", false}, &ck::DesktopWindowServices::make);
    ASSERT_TRUE(host.open());
    drawStill(host);
    TempDir shots;
    ASSERT_TRUE(screenshot(shots.path / "before.png"));
    const std::size_t made = host.texturesMade();
    ASSERT_GT(made, 0u);

    SDL_Event lost{};
    lost.type = GetParam();
    ASSERT_EQ(SDL_PushEvent(&lost), 1) << SDL_GetError();
    drawStill(host);
    ASSERT_TRUE(screenshot(shots.path / "after.png"));

    // The window shows the title scene as the software renderer draws it before its first frame.
    const auto reference = shots.path / "reference.png";
    const auto headless = support::runGame({"--headless", "--scene", "Home", "--script", "-"},
                                           "at 0 screenshot " + reference.string() + "\nat 0 quit\n");
    ASSERT_EQ(headless.status, 0) << headless.err;
    EXPECT_GT(sameShare(shots.path / "before.png", reference), 0.95);
    EXPECT_EQ(host.texturesMade(), 2 * made);
    EXPECT_DOUBLE_EQ(sameShare(shots.path / "before.png", shots.path / "after.png", 0), 1.0);
}

// A row a case, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(ResetEvents, DesktopWindowTexturesLost,
                         ::testing::Values(Uint32(SDL_RENDER_DEVICE_RESET), Uint32(SDL_RENDER_TARGETS_RESET)),
                         [](const auto& info) {
                             return std::string(info.param == SDL_RENDER_DEVICE_RESET ? "device_reset"
                                                                                     : "targets_reset");
                         });
// clang-format on

}  // namespace
}  // namespace rendertest
