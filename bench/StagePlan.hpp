// Each stage played through once by the eager child to find its heaviest moment
// (the frame heaviest to draw, e.g. a stream shown), and a stage held at that
// moment so a benchmark can measure it again and again.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "bench/EagerChild.hpp"
#include "platform/headless/Session.hpp"

namespace bench {

// The built pictures this benchmark was configured with (COOKABOO_ASSETS overrides).
std::string assetDir();

// Every stage of the scene table (Play, Play1 ...), in the table's order.
std::vector<std::string> stageNames();

struct StagePlan {
    std::string stage;
    std::vector<Tap> taps;      // frames counted from the stage's launch
    long heaviestFrame = 0;     // frames run to reach the heaviest moment
    long playedFrames = 0;      // frames until the stage asked for the next scene (or gave up)
    double heaviestWeight = 0;  // see frameWeight
    bool finished = false;      // the stage led on to another scene
};

// Longest a stage is played before the child gives up on it.
inline constexpr double kStageSecondsAtMost = 240;

// Plays the stage from its launch to its way out; the plan is the same on every run.
StagePlan planStage(const std::string& stage);

// The route through the title and the selection: each recipe in turn.
std::vector<RouteRow> playthroughRoute();
// Longest the whole playthrough is played before the child gives up.
inline constexpr double kPlaySecondsAtMost = 1800;

// The whole game from the splash, each recipe in turn, as the headless host's script.
struct Playthrough {
    std::vector<Tap> taps;
    long frames = 0;                  // the last frame run; the script quits after it
    std::vector<std::string> scenes;  // every scene entered, in order
};
Playthrough planPlaythrough();
// Script lines for these taps, each at the middle of its frame, then quit after `frames`.
std::string scriptText(const Playthrough& play);

// What a quad costs SDL's software renderer on top of the pixels it covers, in pixels of
// a large picture: from about 500 (an upright sprite) to 5,000 (a small tinted particle).
inline constexpr double kQuadWeightInPixels = 2500;
// How heavy the director's frame is to draw at the design size: the pixels its quads
// cover on the output, plus kQuadWeightInPixels for each quad.
double frameWeight(ck::Director& director);

// One stage held at its heaviest moment; the only director of the process while it lives.
class StageMoment {
public:
    explicit StageMoment(StagePlan plan);
    ~StageMoment();
    StageMoment(const StageMoment&) = delete;
    StageMoment& operator=(const StageMoment&) = delete;

    ck::Director& director() { return session_->director; }
    const StagePlan& plan() const { return plan_; }
    // One frame further, the recorded taps included.
    void tick();
    // Frames run since the stage's launch.
    long framesRun() const { return frame_ - 1; }
    // Back to `frames` run (the heaviest moment when not given): the stage is built again
    // and its taps replayed; pictures stay loaded.
    void rewind(long frames = -1);
    // Live particles of every particle system of the running scene.
    long liveParticles();

private:
    StagePlan plan_;
    std::unique_ptr<ck::headless::Session> session_;
    std::unique_ptr<EagerChild> child_;
    long frame_ = 1;  // the frame about to run, counted from the stage's launch
    std::size_t nextTap_ = 0;
};

}  // namespace bench
