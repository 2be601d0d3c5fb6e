// One headless game: the trace, the recording services, the director and the
// application, driven frame by frame. The script runner and the random
// player both drive the game through this.
#pragma once

#include <cstdio>
#include <string>

#include "app/AdPacing.hpp"
#include "app/Launch.hpp"
#include "engine/Director.hpp"
#include "platform/core/Game.hpp"
#include "platform/headless/Fakes.hpp"
#include "platform/headless/Script.hpp"
#include "platform/headless/SoundCheck.hpp"
#include "platform/headless/Trace.hpp"

namespace ck::headless {

constexpr double kFrameSeconds = 1.0 / 60;

// Writes every change of scene to the trace.
class SceneTracer : public SceneObserver {
public:
    explicit SceneTracer(Trace& trace) : trace_(trace) {}
    void sceneRun(const Scene& s) override;
    void sceneReplaceRequested(const Scene& s, Seconds fade) override;
    void sceneEntered(const Scene& s) override;

private:
    Trace& trace_;
};

class Session {
public:
    // Launches the game (native start hook, launch handler) with `first` as the first scene, or the splash,
    // its pictures drawn from the set of `density`.
    Session(std::FILE* traceOut, const std::string& assetDir, SceneFactory first, int density = 1);
    ~Session();

    // Delivers one script command at the start of the current frame; false when it could not be carried out.
    bool deliver(const Command& command, std::string& error);
    // Runs the current frame (input already delivered) and moves to the next one.
    void runFrame();
    // The frame being prepared, from 1; it ends at frame() / 60 s.
    long frame() const { return frame_; }
    double frameEnd() const { return frame_ * kFrameSeconds; }
    // The game ended the process or the engine.
    bool finished() const { return platform.exitStatus().has_value() || director.hasEnded(); }
    int exitStatus() const { return platform.exitStatus().value_or(0); }

    Trace trace;
    RecordingAudio audio{trace};
    // What the game's sound requests reach: each file checked once, then recorded.
    CheckedAudio checkedAudio;
    RecordingAds ads{trace};
    // What the game's requests reach: the recording client behind the pacing.
    pacing::PacedAds pacedAds{ads};
    RecordingPlatform platform{trace};
    core::Game game;
    Director& director = game.director;
    View& view = game.view;

private:
    SceneTracer tracer_;
    long frame_ = 1;
};

// Writes the running scene's node tree as a dump event.
void dumpScene(Director& director, Trace& trace);

}  // namespace ck::headless
