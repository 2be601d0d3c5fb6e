// The shared core holding the game on screen (a full-screen advertisement, the grown-up
// gate, the phone's audio focus) apart from the background's own pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Game.hpp"

namespace {

using ck::core::Game;
using ck::core::Hold;

// Keeps the calls in the order they come, so a test can compare the whole list and catch a second
// pause or a stray resume.
struct RecordingAudio : ck::SilentAudio {
    void pauseAll() override { calls.push_back("pause"); }
    void resumeAll() override { calls.push_back("resume"); }
    // The text is cut to four characters: 0.25 becomes "0.250000" and then "0.25", and 1 becomes
    // "1.00".
    void setLevel(float level) override { calls.push_back("level " + std::to_string(level).substr(0, 4)); }
    std::vector<std::string> calls;
};

struct HostHoldTest : ::testing::Test {
    RecordingAudio audio;
    ck::NoAds ads;
    ck::NoPlatform platform;
    // Declared last because it is given the addresses of the three members above; it is built
    // after them and destroyed before them.
    Game game{{&audio, &ads, &platform}, ""};

    // Gives how far play time moved in one 0.5 s frame: 0.5 while the clock runs, 0 while a hold
    // stops it.
    ck::Seconds afterOneFrame() {
        const ck::Seconds before = game.director.playTime();
        game.frame(0.5);
        return game.director.playTime() - before;
    }
};

constexpr Hold kAdvertisement{.clock = true, .sound = true};
constexpr Hold kFocusLost{.sound = true};
constexpr Hold kFocusShared{.ducked = true};

TEST_F(HostHoldTest, AFullScreenHoldStopsTheClockAndTheSoundAndLettingGoStartsBoth) {
    game.hold(kAdvertisement);
    EXPECT_EQ(afterOneFrame(), 0.0);
    EXPECT_TRUE(game.soundPaused());
    // An empty Hold takes the place of the one before, which is how a hold is let go.
    game.hold({});
    EXPECT_EQ(afterOneFrame(), 0.5);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(HostHoldTest, ALostAudioFocusSilencesTheGameAndLeavesItsClockRunning) {
    game.hold(kFocusLost);
    EXPECT_EQ(afterOneFrame(), 0.5);
    game.hold(kFocusLost);  // the same hold again changes nothing
    game.hold({});
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(HostHoldTest, ASharedFocusLowersTheLevelAndGivesItBackWithoutPausing) {
    game.hold(kFocusShared);
    game.hold({});
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"level 0.25", "level 1.00"}));
}

// Each row: what happens in order, and whether the sound is paused after it.
struct Sequence {
    const char* name;
    // Each step must be one of the four words the test below compares with; another word would do
    // nothing.
    std::vector<std::string> steps;
    // The full list expected after the last step, so a row ending in "pause" means the sound is
    // still held.
    std::vector<std::string> calls;
};

// A row a case, laid out by hand.
// clang-format off
const Sequence kSequences[] = {
    {"the app comes back while an advertisement still shows", {"hold", "background", "foreground"}, {"pause"}},
    {"the advertisement ends while the app is away", {"hold", "background", "release"}, {"pause"}},
    {"the app comes back after the advertisement ended", {"hold", "background", "release", "foreground"},
     {"pause", "resume"}},
    {"an advertisement shows while the app is away", {"background", "hold", "foreground"}, {"pause"}},
    {"the background alone", {"background", "foreground"}, {"pause", "resume"}},
};
// clang-format on

TEST_F(HostHoldTest, TheSoundResumesOnlyWhenNeitherTheBackgroundNorAHoldPausesIt) {
    for (const Sequence& s : kSequences) {
        // A new recorder and game for each row, so no hold, background state or call carries over
        // from the row before.
        RecordingAudio fresh;
        Game g{{&fresh, &ads, &platform}, ""};
        for (const std::string& step : s.steps) {
            if (step == "hold") g.hold(kAdvertisement);
            if (step == "release") g.hold({});
            if (step == "background") g.enterBackground();
            if (step == "foreground") g.enterForeground();
        }
        EXPECT_EQ(fresh.calls, s.calls) << s.name;
    }
}

}  // namespace
