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
#include "platform/record/RecordingServices.hpp"
#include "platform/headless/Script.hpp"
#include "platform/headless/SoundCheck.hpp"
#include "platform/record/SceneTrace.hpp"
#include "platform/record/Trace.hpp"

namespace ck::headless {

using record::dumpScene;
using record::RecordingAds;
using record::RecordingAudio;
using record::RecordingPlatform;
using record::SceneTracer;
using record::Trace;

constexpr double kFrameSeconds = 1.0 / 60;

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

}  // namespace ck::headless
