// Playing stages with the eager child: the plan of each stage (its heaviest
// frame by frameWeight), the whole playthrough as a script, and a stage held at that moment.
#include "bench/StagePlan.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/Launch.hpp"
#include "engine/Director.hpp"
#include "engine/Renderer.hpp"

namespace bench {

namespace {

// A backend that draws nothing: the frame is only built, to weigh it.
class CountingBackend : public ck::RenderBackend {
public:
    explicit CountingBackend(ck::Size output) : output_(output) {}
    ck::Size outputSize() override { return output_; }
    // Handles count up from 1, so each texture gets its own and none of the first ones is 0.
    std::uint32_t createTexture(int, int, const std::uint8_t*) override { return ++made_; }
    void addHalvings(std::uint32_t, int, int, const std::uint8_t*) override {}
    void destroyTexture(std::uint32_t) override {}
    void updateTexture(std::uint32_t, int, int, const std::uint8_t*) override {}
    void submit(const ck::DrawList&) override {}
    bool readPixels(ck::Image&) override { return false; }

private:
    ck::Size output_;
    std::uint32_t made_ = 0;
};

long framesIn(double seconds) { return std::lround(seconds / ck::headless::kFrameSeconds); }

}  // namespace

std::string assetDir() {
    if (const char* dir = std::getenv("COOKABOO_ASSETS")) return dir;
    return COOKABOO_BENCH_ASSETS;
}

// Keeps the scene table's order and takes every entry whose name begins with "Play".
std::vector<std::string> stageNames() {
    std::vector<std::string> out;
    for (const SceneEntry& e : sceneTable())
        if (e.name.starts_with("Play")) out.emplace_back(e.name);
    return out;
}

// Sums, over the frame's quads, the on-screen area of the bounding box plus a fixed cost per quad.
// Overlapping quads each count in full, and a rotated quad counts as its upright box.
double frameWeight(ck::Director& director) {
    const ck::Size output = director.view().designSize();
    CountingBackend backend(output);
    ck::Renderer renderer(backend);
    const ck::DrawList& frame = renderer.buildFrame(director);
    const auto vertices = frame.vertices();
    double weight = 0;
    for (std::size_t q = 0; q + 3 < vertices.size(); q += 4) {
        float minX = vertices[q].x, maxX = minX, minY = vertices[q].y, maxY = minY;
        for (std::size_t k = q + 1; k < q + 4; ++k) {
            minX = std::min(minX, vertices[k].x), maxX = std::max(maxX, vertices[k].x);
            minY = std::min(minY, vertices[k].y), maxY = std::max(maxY, vertices[k].y);
        }
        // Both edges are clamped before subtracting, so a quad from x = -10 to 30 counts as 30
        // wide, and one wholly to the left of the screen as 0. Such a quad still adds its fixed
        // cost.
        const double w = std::clamp(maxX, 0.0f, output.width) - std::clamp(minX, 0.0f, output.width);
        const double h = std::clamp(maxY, 0.0f, output.height) - std::clamp(minY, 0.0f, output.height);
        weight += w * h + kQuadWeightInPixels;
    }
    return weight;
}

// Plays the stage once in a session of its own, weighing each frame after it has run. Frames count
// from 1, and a tap made before frame f runs belongs to f, which is the order StageMoment::tick()
// repeats. An unknown stage name throws.
StagePlan planStage(const std::string& stage) {
    SceneFactory create = findScene(stage);
    if (!create) throw std::runtime_error("no scene \"" + stage + "\" in the scene table");
    StagePlan plan;
    plan.stage = stage;
    ck::headless::Session session(nullptr, assetDir(), create);
    EagerChild child(session);
    // Kept only to compare addresses: a different running scene means the stage is over.
    const ck::Scene* first = session.director.runningScene();
    const long cap = framesIn(kStageSecondsAtMost);
    for (long frame = 1; frame <= cap && !session.finished(); ++frame) {
        child.act();
        // The frame in which the stage asks for the next scene is no longer the stage's own.
        if (child.sceneLeaving()) break;
        session.runFrame();
        // Checked again because running the frame can itself end the stage. That frame is then
        // neither counted nor weighed.
        if (child.sceneLeaving() || session.director.runningScene() != first) break;
        plan.playedFrames = frame;
        const double weight = frameWeight(session.director);
        // Strictly greater, so among equally heavy frames the earliest is kept and a replay to it
        // is shortest.
        if (weight > plan.heaviestWeight) {
            plan.heaviestWeight = weight;
            plan.heaviestFrame = frame;
        }
    }
    // Stays false when the loop merely reached its cap without the child seeing the scene leave.
    plan.finished = child.sceneLeaving();
    plan.taps = child.taps();
    return plan;
}

std::vector<RouteRow> playthroughRoute() {
    return {
        {"Home", "playButton"},         {"Home", "playButton"},         {"Home", "playButton"},
        {"Selection", "recipeButton1"}, {"Selection", "recipeButton2"}, {"Selection", "recipeButton3"},
    };
}

// Follows the route from the session's own start, with no scene factory given, until the route
// ends, the session finishes or the cap is reached.
Playthrough planPlaythrough() {
    Playthrough play;
    ck::headless::Session session(nullptr, assetDir(), nullptr);
    EagerChild child(session, playthroughRoute());
    const ck::Scene* seen = nullptr;
    const long cap = framesIn(kPlaySecondsAtMost);
    for (long frame = 1; frame <= cap && !session.finished(); ++frame) {
        child.act();
        // Tested before the frame runs, so play.frames holds the last frame that really ran.
        if (child.routeEnded()) break;
        session.runFrame();
        play.frames = frame;
        const ck::Scene* running = session.director.runningScene();
        // A scene is noted once its transition is over, and `seen` keeps it from being added again
        // on every later frame.
        if (running && running != seen && !session.director.inTransition()) {
            seen = running;
            play.scenes.push_back(running->name());
        }
    }
    play.taps = child.taps();
    return play;
}

// Turns frame numbers into script times half a frame early, so rounding cannot push a line into a
// neighbouring frame: a tap of frame 3 is written at 2.5 frame lengths.
std::string scriptText(const Playthrough& play) {
    // A line in the middle of frame f is delivered at the start of frame f.
    auto at = [](long frame) { return (double(frame) - 0.5) * ck::headless::kFrameSeconds; };
    std::string out;
    char line[96];
    for (const Tap& t : play.taps) {
        std::snprintf(line, sizeof line, "at %.6f tap %.3f %.3f\n", at(t.frame), double(t.at.x), double(t.at.y));
        out += line;
    }
    // The quit belongs to the frame after the last one, so after 10 played frames it comes at 10.5
    // frame lengths and frame 10 still runs whole.
    std::snprintf(line, sizeof line, "at %.6f quit\n", at(play.frames + 1));
    out += line;
    return out;
}

StageMoment::StageMoment(StagePlan plan) : plan_(std::move(plan)) {
    session_ = std::make_unique<ck::headless::Session>(nullptr, assetDir(), findScene(plan_.stage));
    child_ = std::make_unique<EagerChild>(*session_);
    // Launch already built the stage; bring it to its moment.
    while (frame_ <= plan_.heaviestFrame) tick();
}

// The child was built on the session, so it must go first; rewind() keeps the same order when it
// starts afresh.
StageMoment::~StageMoment() {
    child_.reset();
    session_.reset();
}

// frame_ is the next frame to run, not the last one run. All taps planned for it are replayed
// first, and there may be several. The plan's taps must be in frame order, since only the one at
// nextTap_ is looked at.
void StageMoment::tick() {
    while (nextTap_ < plan_.taps.size() && plan_.taps[nextTap_].frame == frame_) {
        // A refused tap means the replay has parted from the plan, so it throws rather than go on
        // to a different moment.
        if (!child_->replay(plan_.taps[nextTap_].at))
            throw std::runtime_error(plan_.stage + ": a tap of its plan was not taken when replayed at frame " +
                                     std::to_string(frame_));
        ++nextTap_;
    }
    session_->runFrame();
    ++frame_;
}

// Restarts the stage and replays it until `frames` frames have run; a negative count means up to
// the heaviest frame, and 0 stops at the fresh stage.
void StageMoment::rewind(long frames) {
    if (frames < 0) frames = plan_.heaviestFrame;
    if (session_->director.inTransition()) {
        // A fade would hold back the replayed taps: start the game afresh instead.
        child_.reset();
        session_.reset();
        session_ = std::make_unique<ck::headless::Session>(nullptr, assetDir(), findScene(plan_.stage));
        child_ = std::make_unique<EagerChild>(*session_);
    } else {
        // Outside a transition a new scene is enough, and the session and child are kept.
        session_->director.runWithScene(findScene(plan_.stage)());
    }
    // The plan counts from the stage's start, so the frame and the tap position must go back
    // together or the taps would miss their frames.
    frame_ = 1;
    nextTap_ = 0;
    while (framesRun() < frames) tick();
}

// Walks the running scene's nodes in draw order and adds up their particles; a node reporting zero
// or less leaves the sum alone.
long StageMoment::liveParticles() {
    std::vector<ck::Node*> nodes;
    ck::Director::collectInDrawOrder(*director().runningScene(), nodes);
    long live = 0;
    for (const ck::Node* n : nodes)
        if (n->liveParticles() > 0) live += n->liveParticles();
    return live;
}

}  // namespace bench
