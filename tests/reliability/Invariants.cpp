/*
 * Checks a running game against fixed rules, from the trace lines as they are written and from
 * counts of live engine objects. The constructor hooks the session's trace, so onLine runs in the
 * middle of a frame, while afterFrame judges what needs the whole frame: music use and the upper
 * bounds. Both report through fail. The session is held by reference and must outlive the checker,
 * and afterFrame has to follow each frame, or its per-frame notes carry over into the next.
 */
#include "tests/reliability/Invariants.hpp"

#include <nlohmann/json.hpp>

#include "engine/Action.hpp"

namespace reliability {

namespace {
constexpr long kMaxNodes = 4000;
constexpr long kMaxActions = 4000;
constexpr long kMaxTextures = 200;

std::string runningName(ck::Director& d) {
    const ck::Scene* s = d.runningScene();
    return s ? s->name() : "";
}

long countListeners(const ck::Node& n) {
    long total = long(n.touchListeners().size());
    for (const ck::Node* c : n.sortedChildren()) total += countListeners(*c);
    return total;
}
}  // namespace

InvariantChecker::InvariantChecker(ck::headless::Session& session) : session_(session) {
    // The callback captures this, so the checker must stay at one address while hooked; the
    // destructor unhooks it.
    session_.trace.onLine = [this](std::string_view line) { onLine(line); };
    sceneAtFrameStart_ = runningName(session_.director);
    // Lines written before the hook was set are not seen, so a scene already running is counted
    // here.
    if (!sceneAtFrameStart_.empty()) ++entered_[sceneAtFrameStart_];
}

InvariantChecker::~InvariantChecker() { session_.trace.onLine = nullptr; }

InvariantChecker::Counts InvariantChecker::counts() const {
    Counts c;
    c.nodes = ck::Node::liveCount();
    c.actions = ck::Action::liveCount();
    // During a change of scene both can exist and both count; either may be null.
    for (const ck::Scene* s : {session_.director.runningScene(), session_.director.outgoingScene()})
        if (s) c.listeners += countListeners(*s);
    c.textures = long(session_.director.textures().count());
    return c;
}

void InvariantChecker::fail(std::string rule, std::string detail) {
    // The first violation stays, so the reported rule is the one that broke first.
    if (violation_) return;
    violation_ = Violation{std::move(rule), std::move(detail), session_.frameEnd()};
}

void InvariantChecker::onLine(std::string_view line) {
    nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    // The parse does not throw but returns a discarded value, and is_object comes before contains.
    // Later code relies on a numeric t and a string ev.
    if (e.is_discarded() || !e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("ev") ||
        !e["ev"].is_string())
        return fail("malformed trace line", std::string(line));
    const double t = e["t"];
    // Equal times pass: after 2.0, another 2.0 is fine and 1.99 fails.
    if (t + 1e-9 < lastTime_) return fail("trace time goes backwards", std::string(line));
    lastTime_ = t;

    const std::string ev = e["ev"];
    const std::string op = e.value("op", "");
    if (ev == "sound") {
        if (op == "play" && e.value("loop", false)) {
            loops_[e["id"].get<unsigned>()] = Loop{e["file"], session_.director.runningScene()};
            int cooking = 0;
            for (auto& [id, loop] : loops_) cooking += loop.file == "cooking.mp3";
            if (cooking > 1) fail("two cooking loops at once", std::string(line));
        } else if (op == "stop") {
            // Erasing an unknown id does nothing, so stopping a sound that does not loop is
            // harmless here.
            loops_.erase(e["id"].get<unsigned>());
        } else if (op == "stopAll") {
            loops_.clear();
        }
    } else if (ev == "music") {
        // Kept until afterFrame, because the line that shows Home being built may come later in
        // the same frame.
        musicThisFrame_.push_back(std::string(line));
    } else if (ev == "scene") {
        const std::string scene = e["scene"];
        if (op == "replace") {
            if (scene == "Home") homeBuiltThisFrame_ = true;
            // Names the visit for the enter line that follows, for example "Home/0.500000"; the
            // same scene with another fade has its own baseline.
            lastReplaceFade_ = scene + "/" + std::to_string(e["fade"].get<double>());
        }
        if (op == "run" && scene == "Home") homeBuiltThisFrame_ = true;
        if (op == "enter" || op == "run") ++entered_[scene];
        if (op == "enter") {
            const ck::Scene* now = session_.director.runningScene();
            // The owner is compared by address and not dereferenced, so it may be a scene that is
            // already gone.
            for (auto& [id, loop] : loops_)
                if (loop.owner != now)
                    fail("a looping sound outlives its scene", loop.file + " still playing in " + scene);
            // The same visit twice leaves the same counts.
            Counts c = counts();
            // The first visit stores the baseline, and later ones leave it as it is: 120 nodes
            // first and 123 later is a violation.
            auto [it, fresh] = enterCounts_.try_emplace(lastReplaceFade_, c);
            if (!fresh && !it->second.sameScene(c))
                fail("a visit leaves other counts than the last one",
                     lastReplaceFade_ + ": nodes " + std::to_string(it->second.nodes) + " -> " +
                         std::to_string(c.nodes) + ", actions " + std::to_string(it->second.actions) + " -> " +
                         std::to_string(c.actions) + ", listeners " + std::to_string(it->second.listeners) + " -> " +
                         std::to_string(c.listeners));
        }
    }
}

void InvariantChecker::afterFrame() {
    // Music belongs to Home: its build starts it and its switch stops and restarts it.
    if (!musicThisFrame_.empty()) {
        // Home may be running at only one end of the frame, so both ends and a build in between
        // count.
        bool homeRules =
            homeBuiltThisFrame_ || sceneAtFrameStart_ == "Home" || runningName(session_.director) == "Home";
        if (!homeRules) fail("music touched outside Home", musicThisFrame_.front());
    }
    musicThisFrame_.clear();
    homeBuiltThisFrame_ = false;
    sceneAtFrameStart_ = runningName(session_.director);

    Counts c = counts();
    if (c.nodes > kMaxNodes) fail("too many nodes", std::to_string(c.nodes));
    if (c.actions > kMaxActions) fail("too many actions", std::to_string(c.actions));
    if (c.textures > kMaxTextures) fail("too many textures", std::to_string(c.textures));
}

}  // namespace reliability
