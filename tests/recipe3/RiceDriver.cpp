// Drives recipe three's stages as a child plays them, and reads their traces.
#include "tests/recipe3/RiceDriver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace rice {

namespace {
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}
}  // namespace

// Times go into scripts with six decimals; the host hands a line over once a frame's end reaches it.
double frameEnd(double t) { return std::ceil(std::stod(number(t)) / kFrame - 1e-6) * kFrame; }
double frameStart(double t) { return frameEnd(t) - kFrame; }

Script& Script::line(double t, const std::string& command) {
    lines_.emplace(t, "at " + number(t) + " " + command);
    return *this;
}
Script& Script::tap(double t, Point p) { return line(t, "tap " + number(p.x) + " " + number(p.y)); }
Script& Script::key(double t, int code) { return line(t, code == 6 ? "key back" : "key " + std::to_string(code)); }
Script& Script::dump(double t) { return line(t, "dump"); }
std::string Script::text() const {
    std::string out;
    for (const auto& [t, l] : lines_) out += l + "\n";
    return out;
}

const Plan& planOf(const std::string& scene) {
    // Tap points lie inside the item's box at rest and outside the boxes tested before it
    // (the spoon above the pot's rim, the pot left of the spoon, a plate below its heap).
    static const std::map<std::string, Plan> plans = {
        {"Play6",
         {2.0,
          {{"bottle", {713, 220}, 6.6},
           {"riceBag", {853, 180}, 9.8},
           {"spoon", {283, 380}, 3.0},
           {"potFront", {170, 230}, 22.4}},
          {1018, 590}}},
        {"Play7",
         {0,
          {{"ricePlate", {803, 165}, 9.8},
           {"carrotPlate", {483, 75}, 9.8},
           {"potatoPlate", {643, 75}, 9.8},
           {"peaPlate", {793, 68}, 9.8},
           {"capsicumPlate", {943, 72}, 9.8},
           {"spoon", {283, 380}, 3.0},
           {"soyBottle", {483, 250}, 6.8},
           {"saltShaker", {553, 220}, 6.8},
           {"secondSpoon", {283, 380}, 6.0}},
          {1018, 590}}},
        {"Play8", {0, {{"potFront", {170, 230}, 19.5}}, {1018, 590}}},
    };
    return plans.at(scene);
}

std::vector<double> tapTimes(const Plan& plan, double t0, bool faded) {
    std::vector<double> taps;
    double ready = t0 + std::max(plan.firstReady, faded ? kFade + kFrame : 0.0);
    for (const Step& step : plan.steps) {
        taps.push_back(ready + kChildReacts);
        ready = frameStart(taps.back()) + step.length;
    }
    taps.push_back(ready + kChildReacts);
    return taps;
}

Script childTaps(const std::string& scene, int steps, double t0, bool faded, Script script) {
    const Plan& plan = planOf(scene);
    const std::vector<double> taps = tapTimes(plan, t0, faded);
    const int count = steps < 0 ? int(plan.steps.size()) : steps;
    for (int k = 0; k < count; ++k) script.tap(taps[k], plan.steps[k].at);
    if (steps < 0) script.tap(taps.back(), plan.forward);
    return script;
}

double stepStart(const std::string& scene, int k, double t0, bool faded) {
    return frameStart(tapTimes(planOf(scene), t0, faded).at(std::size_t(k)));
}

void PrintTo(const Probe& probe, std::ostream* os) { *os << probe.name; }

double probeTime(const std::string& scene, const Probe& probe) {
    return stepStart(scene, probe.fromStep) + probe.after;
}

namespace {
// How long after a probe tap the item is looked at again.
constexpr double kLookAgain = 0.3;
}  // namespace

Script probeScript(const std::string& scene, const Probe& probe) {
    const double t = probeTime(scene, probe);
    Script script = childTaps(scene, probe.stepsDone);
    return script.dump(t).tap(t, probe.point).dump(t + kLookAgain);
}

void expectIgnored(const Trace& run, const std::string& scene, const Probe& probe) {
    const double t = probeTime(scene, probe);
    for (const Json& e : eventsFrom(run, t)) {
        if (e["t"].get<double>() > frameEnd(t) + kTraceRounding) break;
        if (e.value("ev", "") == "sound") ADD_FAILURE() << "the tap played or stopped a sound: " << e.dump();
    }
    EXPECT_TRUE(eventsFrom(run, t, "scene").empty());
    const Json& before = nodeAt(run, t, probe.item);
    const Json& later = nodeAt(run, t + kLookAgain, probe.item);
    for (const char* key : {"x", "y", "rot", "sx", "sy", "visible"}) EXPECT_EQ(before[key], later[key]) << key;
}

const Json& dumpAt(const Trace& run, double t) {
    for (const Json& e : run.events)
        if (e.value("ev", "") == "dump" && std::abs(e["t"].get<double>() - frameEnd(t)) < kTraceRounding) return e;
    throw std::runtime_error("no dump at " + number(t));
}

const Json& nodeAt(const Trace& run, double t, const std::string& name) {
    const Json* node = support::findNode(dumpAt(run, t), name);
    if (!node) throw std::runtime_error("no node \"" + name + "\" in the dump at " + number(t));
    return *node;
}

Point centreOf(const Json& node) {
    auto [x, y] = support::centreOf(node);
    return {x, y};
}

bool holds(const Json& node, Point p) {
    const Json& b = node["box"];
    return p.x >= b[0].get<float>() && p.x <= b[2].get<float>() && p.y >= b[1].get<float>() && p.y <= b[3].get<float>();
}

Script withDumps(Script script, const std::vector<Seen>& seen) {
    std::vector<double> moments;
    for (const Seen& s : seen)
        if (std::find(moments.begin(), moments.end(), s.at) == moments.end()) moments.push_back(s.at);
    for (double t : moments) script.dump(t);
    return script;
}

void expectSeen(const Trace& run, const std::vector<Seen>& seen) {
    constexpr float kNear = 0.1f;
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.node + " at " + number(s.at));
        const Json& n = nodeAt(run, s.at, s.node);
        if (s.pos) {
            EXPECT_NEAR(n["x"].get<float>(), s.pos->x, kNear);
            EXPECT_NEAR(n["y"].get<float>(), s.pos->y, kNear);
        }
        if (s.visible) {
            EXPECT_EQ(n["visible"].get<bool>(), *s.visible);
        }
        if (s.scale) {
            EXPECT_NEAR(n["sx"].get<float>(), s.scale->x, 1e-3);
            EXPECT_NEAR(n["sy"].get<float>(), s.scale->y, 1e-3);
        }
        if (s.rot) {
            EXPECT_NEAR(n["rot"].get<float>(), *s.rot, kNear);
        }
    }
}

std::vector<std::pair<double, std::string>> soundsStarted(const Trace& run) {
    std::vector<std::pair<double, std::string>> out;
    for (const Json& e : run.all("sound", "play")) out.emplace_back(e["t"].get<double>(), e["file"].get<std::string>());
    return out;
}

std::vector<double> startsOf(const Trace& run, const std::string& file) {
    std::vector<double> out;
    for (const auto& [t, f] : soundsStarted(run))
        if (f == file) out.push_back(t);
    return out;
}

std::vector<Json> eventsFrom(const Trace& run, double t, const std::string& ev) {
    std::vector<Json> out;
    for (const Json& e : run.events)
        if (e["t"].get<double>() >= frameEnd(t) - kTraceRounding && (ev.empty() || e.value("ev", "") == ev))
            out.push_back(e);
    return out;
}

std::vector<std::pair<std::string, std::string>> sceneChanges(const Trace& run) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Json& e : run.all("scene"))
        if (e["op"] != "run") out.emplace_back(e["op"].get<std::string>(), e["scene"].get<std::string>());
    return out;
}

}  // namespace rice
