// Sound and the background: what the game plays falls silent while the app is
// away and plays on when it comes back, the music and the cooking loop alike.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/Session.hpp"
#include "tests/support/Headless.hpp"

using namespace ck::headless;

namespace {

// From the splash through Home and the recipe selection to the pot on the stove in the first stage.
constexpr const char* kToTheCookingLoop =
    "at 2.308333 tap 348 220\nat 3.325 tap 248 270\nat 6.341667 tap 827 220\nat 12.341667 tap 563 190\n";

struct SoundState {
    bool paused, music;
    std::size_t loops;
    int pauses, resumes;
    bool operator==(const SoundState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SoundState& s) {
    return out << (s.paused ? "paused" : "playing") << ", music " << (s.music ? "on" : "off") << ", " << s.loops
               << " loop(s), " << s.pauses << " pause(s), " << s.resumes << " resume(s)";
}

// Runs the game in this process as the host does, line by line, until time `until`.
class Played {
public:
    explicit Played(const std::string& script) : commands_(parseScript(script).commands) {}
    void until(double t) {
        while (session.frameEnd() < t + 1e-9) {
            while (next_ < commands_.size() && commands_[next_].time <= session.frameEnd() + 1e-9) {
                std::string error;
                ASSERT_TRUE(session.deliver(commands_[next_++], error)) << error;
            }
            session.runFrame();
        }
    }
    SoundState sound() const {
        const RecordingAudio& a = session.audio;
        return {a.paused(), a.musicPlaying(), a.loopingEffects().size(), a.pauses(), a.resumes()};
    }
    Session session{nullptr, support::builtAssets(), nullptr};

private:
    std::vector<Command> commands_;
    std::size_t next_ = 0;
};

TEST(SoundAfterTheBackground, TheMusicAndTheCookingLoopPauseWhileAwayAndResumeOnComingBack) {
    Played game(std::string(kToTheCookingLoop) + "at 14 background\nat 14.5 background\nat 20 foreground\n" +
                "at 20.5 foreground\n");
    game.until(13);
    EXPECT_EQ(game.sound(), (SoundState{false, true, 1, 0, 0})) << "the music and the cooking loop play";
    game.until(15);
    EXPECT_EQ(game.sound(), (SoundState{true, true, 1, 1, 0})) << "away: paused once, nothing stopped";
    game.until(21);
    EXPECT_EQ(game.sound(), (SoundState{false, true, 1, 1, 1})) << "back: both play on, resumed once";
}

}  // namespace
