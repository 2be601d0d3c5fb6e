// The eager child: each frame it tries the items of the running scene, topmost
// first and the least tapped first, and stops at the first that takes the tap (a
// sound starts or the scene asks for the next one). Wrong taps do nothing in a stage.
#include "bench/EagerChild.hpp"

#include <algorithm>

#include "engine/Director.hpp"
#include "engine/Node.hpp"

namespace bench {

namespace {
bool has(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

bool neverTapped(const std::string& name) {
    return std::find(std::begin(kNeverTapped), std::end(kNeverTapped), name) != std::end(kNeverTapped);
}
}  // namespace

EagerChild::EagerChild(ck::headless::Session& session, std::vector<RouteRow> route)
    : session_(session), route_(std::move(route)) {
    session_.trace.onLine = [this](std::string_view line) {
        if (has(line, "\"ev\":\"sound\"") && has(line, "\"op\":\"play\"")) sawPlay_ = true;
        if (has(line, "\"ev\":\"scene\"") && has(line, "\"op\":\"replace\"")) {
            sawReplace_ = true;
            leaving_ = true;
        }
    };
}

EagerChild::~EagerChild() { session_.trace.onLine = nullptr; }

void EagerChild::noteScene() {
    const ck::Scene* running = session_.director.runningScene();
    if (running == scene_) return;
    scene_ = running;
    leaving_ = false;
    routeTapped_ = false;
    routeItem_ = {};
    taken_.clear();
    lastTaken_.clear();
    if (!running) return;
    const int visit = visits_[running->name()]++;
    int rowsSeen = 0;
    for (const RouteRow& row : route_) {
        if (row.scene != running->name()) continue;
        if (rowsSeen++ == visit) routeItem_ = row.item;
    }
    if (rowsSeen > 0 && routeItem_.empty()) routeEnded_ = true;
}

std::vector<EagerChild::Candidate> EagerChild::candidates() const {
    std::vector<ck::Node*> nodes;
    ck::Director::collectInDrawOrder(*session_.director.runningScene(), nodes);
    std::vector<Candidate> out;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const ck::Node& n = **it;
        if (n.name().empty() || neverTapped(n.name()) || !n.isVisibleInTree()) continue;
        if (n.contentSize().width <= 0 || n.contentSize().height <= 0) continue;
        if (!routeItem_.empty() && n.name() != routeItem_) continue;
        // Stages test a tap against the item's box as their own code sees it.
        const ck::Rect box = n.boundingBox();
        out.push_back({n.name(), {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2}});
    }
    // The least tapped first, so an item that always takes a tap cannot hold the child.
    std::stable_sort(out.begin(), out.end(), [this](const Candidate& a, const Candidate& b) {
        auto count = [this](const std::string& name) {
            auto found = taken_.find(name);
            return found == taken_.end() ? 0 : found->second;
        };
        return count(a.name) < count(b.name);
    });
    return out;
}

bool EagerChild::tap(ck::Vec2 at) {
    sawPlay_ = sawReplace_ = false;
    ck::headless::Command command;
    command.kind = ck::headless::Command::Kind::Tap;
    command.point = at;
    std::string error;
    session_.deliver(command, error);
    return sawPlay_ || sawReplace_;
}

bool EagerChild::act() {
    noteScene();
    ck::Director& director = session_.director;
    if (!director.runningScene() || director.inTransition() || leaving_ || routeEnded_ || routeTapped_) return false;
    const long frame = session_.frame();
    for (const Candidate& c : candidates()) {
        auto last = lastTaken_.find(c.name);
        if (last != lastTaken_.end() && frame - last->second < kItemRestFrames) continue;
        if (!tap(c.at)) continue;
        taps_.push_back({frame, c.at});
        ++taken_[c.name];
        lastTaken_[c.name] = frame;
        if (!routeItem_.empty()) routeTapped_ = true;
        return true;
    }
    return false;
}

bool EagerChild::replay(ck::Vec2 at) {
    noteScene();
    return tap(at);
}

bool EagerChild::sceneLeaving() const { return leaving_; }

}  // namespace bench
