// Drives recipe three's stages as a child plays them, and reads their traces.
#include "tests/recipe3/RiceDriver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace rice {

// Turns a table of what the child taps in each stage into scripts, and checks the traces those
// scripts produce. planOf holds, per scene, when the first item is ready, each step's item, tap
// point and length, and the forward button; an unknown scene throws. tapTimes turns a plan into
// tap times, which childTaps and stepStart both use, so scripts and expectations agree on when a
// step begins. Probes and looks work the same way: one moment is used to ask for the dump and
// later to find it.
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

// Returns one time per step and a last one for the forward button. When the stage fades in, the
// first tap waits for the fade and one frame even if the plan would allow it sooner.
std::vector<double> tapTimes(const Plan& plan, double t0, bool faded) {
    std::vector<double> taps;
    double ready = t0 + std::max(plan.firstReady, faded ? kFade + kFrame : 0.0);
    for (const Step& step : plan.steps) {
        taps.push_back(ready + kChildReacts);
        // A step's length counts from the start of the frame holding its tap, not from the tap. In
        // Play6 the rice bag is ready 6.6 s after the frame of the bottle's tap.
        ready = frameStart(taps.back()) + step.length;
    }
    taps.push_back(ready + kChildReacts);
    return taps;
}

// A negative count plays every step and the forward button; otherwise only the first `steps` items
// are tapped, and the count must not exceed the plan's steps.
Script childTaps(const std::string& scene, int steps, double t0, bool faded, Script script) {
    const Plan& plan = planOf(scene);
    const std::vector<double> taps = tapTimes(plan, t0, faded);
    const int count = steps < 0 ? int(plan.steps.size()) : steps;
    for (int k = 0; k < count; ++k) script.tap(taps[k], plan.steps[k].at);
    if (steps < 0) script.tap(taps.back(), plan.forward);
    return script;
}

// k may be one past the last step, which gives the forward button's tap; anything larger throws.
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

// The first dump shares its time with the tap and serves as the state before it. fromStep may name
// a step that was not played, since its start comes from the plan.
Script probeScript(const std::string& scene, const Probe& probe) {
    const double t = probeTime(scene, probe);
    Script script = childTaps(scene, probe.stepsDone);
    return script.dump(t).tap(t, probe.point).dump(t + kLookAgain);
}

// The values are compared exactly, so the probed item has to be at rest on its own for the 0.3 s
// between the dumps.
void expectIgnored(const Trace& run, const std::string& scene, const Probe& probe) {
    const double t = probeTime(scene, probe);
    for (const Json& e : eventsAt(run, t, "sound"))
        ADD_FAILURE() << "the tap played or stopped a sound: " << e.dump();
    EXPECT_TRUE(eventsFrom(run, t, "scene").empty());
    const Json& before = nodeAt(run, t, probe.item);
    const Json& later = nodeAt(run, t + kLookAgain, probe.item);
    for (const char* key : {"x", "y", "rot", "sx", "sy", "visible"}) EXPECT_EQ(before[key], later[key]) << key;
}

// Looks at the same moment share one dump; the times are compared exactly.
Script withDumps(Script script, const std::vector<Seen>& seen) {
    std::vector<double> moments;
    for (const Seen& s : seen)
        if (std::find(moments.begin(), moments.end(), s.at) == moments.end()) moments.push_back(s.at);
    for (double t : moments) script.dump(t);
    return script;
}

// Only the fields set in a look are checked, so a row can test visibility alone.
void expectSeen(const Trace& run, const std::vector<Seen>& seen) {
    constexpr float kNear = 0.1f;
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.node + " at " + std::to_string(s.at));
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

}  // namespace rice
