// What a phone's system tells the window host through SDL's events, in a real window on an X display
// (run under xvfb-run, with SDL's dummy audio driver): an audio output coming or going opens the sound
// again with the music playing on, and low memory lets the textures not on screen go.
#include <gtest/gtest.h>

#include "platform/DesktopWindowServices.hpp"
#include "platform/window/WindowHost.hpp"
#include "tests/render/Fixture.hpp"
#include "tests/render/Screens.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

constexpr int kFrames = 3;

void drawFrames(ck::window::WindowHost& host) {
    for (int i = 0; i < kFrames; ++i) ASSERT_TRUE(host.step(1.0 / 60));
}

void push(Uint32 type, bool capture = false) {
    SDL_Event event{};
    event.type = type;
    event.adevice.iscapture = capture ? 1 : 0;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void pressBack() {
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_AC_BACK;
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
}

TEST(DesktopWindowHostEvents, an_audio_output_coming_or_going_opens_the_sound_again_with_the_music_on) {
    ASSERT_EQ(missingDisplayTools(), "");
    ck::window::WindowHost host({support::builtAssets(), "Home", false}, &ck::DesktopWindowServices::make);
    ASSERT_TRUE(host.open());
    drawFrames(host);
    ASSERT_EQ(host.audioDevicesOpened(), 1) << "the sound opens after the first frame";
    ASSERT_TRUE(host.musicPlaying()) << "Home plays its music";
    // The devices SDL lists as the sound opens come before it; a change comes later.
    SDL_Delay(2);

    // Each row: the event, and whether it is a change of where the sound goes.
    const struct {
        Uint32 type;
        bool capture;
        bool reopens;
    } kCases[] = {
        {SDL_AUDIODEVICEREMOVED, false, true},
        {SDL_AUDIODEVICEADDED, true, false},
        {SDL_AUDIODEVICEADDED, false, true},
    };
    int opened = host.audioDevicesOpened();
    for (const auto& c : kCases) {
        push(c.type, c.capture);
        drawFrames(host);
        opened += c.reopens ? 1 : 0;
        EXPECT_EQ(host.audioDevicesOpened(), opened) << "event " << c.type << (c.capture ? " (a microphone)" : "");
        EXPECT_TRUE(host.musicPlaying()) << "the music plays on after event " << c.type;
        SDL_Delay(2);
    }
}

TEST(DesktopWindowHostEvents, low_memory_lets_the_textures_not_on_screen_go_and_the_screen_stays_the_same) {
    ASSERT_EQ(missingDisplayTools(), "");
    ck::window::WindowHost host({support::builtAssets(), "Home", false}, &ck::DesktopWindowServices::make);
    ASSERT_TRUE(host.open());
    drawFrames(host);
    // The quit dialog's pictures are made when it opens and kept once it closes.
    pressBack();
    drawFrames(host);
    pressBack();
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(host.step(1.0 / 60));
    TempDir shots;
    ASSERT_TRUE(screenshot(shots.path / "before.png"));
    const std::size_t before = host.textureBytes();
    const std::size_t made = host.texturesMade();

    push(SDL_APP_LOWMEMORY);
    ASSERT_TRUE(host.step(0));
    EXPECT_LT(host.textureBytes(), before) << "the quit dialog's textures went";
    EXPECT_GT(host.textureBytes(), 0u);
    EXPECT_EQ(host.texturesMade(), made) << "nothing on screen was made again";
    ASSERT_TRUE(host.step(0));
    ASSERT_TRUE(screenshot(shots.path / "after.png"));
    EXPECT_DOUBLE_EQ(sameShare(shots.path / "before.png", shots.path / "after.png", 0), 1.0);
}

}  // namespace
}  // namespace rendertest
