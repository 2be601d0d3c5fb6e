// Plays the cooking stages as a child does, and checks what their runs show.
#include "tests/support/StageDriver.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace support {

using namespace trace;

namespace {
// Every stage stands still by then: everything has slid in, nothing has been tapped.
constexpr double kAtRest = 2.5;
// How long after a probe tap the item is looked at again.
constexpr double kLookAgain = 0.3;
// How near a look's place and turn must be.
constexpr float kNear = 0.1f;

// The plan's items, its forward button and the home button, but `item`.
std::vector<std::string> itemsBut(const Plan& plan, const std::string& item) {
    std::vector<std::string> out{"homeButton"};
    for (const Step& step : plan.steps) out.push_back(step.item);
    out.push_back(plan.forward.item);
    // Removes every occurrence, which matters for an item used in two steps, such as the spoon of
    // Play4: left in the list, its own box would rule out all of its points.
    std::erase(out, item);
    return out;
}

// Runs a stage headless once per process, untouched, and keeps the run for later questions.
// std::map leaves its entries in place as others are added, so a reference into a kept run stays
// good.
const Json& restingDump(const std::string& scene) {
    static std::map<std::string, Run> runs;
    auto found = runs.find(scene);
    if (found == runs.end()) found = runs.emplace(scene, runHeadless(scene, Script().dump(kAtRest).text())).first;
    return dumpAt(found->second, kAtRest);
}
}  // namespace

// Any k at or past the number of steps gives the frame of the forward tap.
double Schedule::startOf(std::size_t k) const { return k < startAt.size() ? startAt[k] : frameStart(forwardAt); }

// Walks the plan, carrying the moment the next item is accepted. Play2 from 0: ready at 0, tap at
// 0.02, which falls in the frame starting at 1/60 = 0.0167; the hold of 14 makes the garnish ready
// at 14.0167, tapped at 14.0367 in the frame starting at 14.0333; the hold of 11 puts the forward
// tap at 25.0533.
Schedule scheduleOf(const Plan& plan, double t0, bool fadesIn) {
    Schedule s;
    // The fade and the stage's own wait run side by side, so the longer one counts, not their sum.
    double ready = t0 + std::max(plan.firstReady, fadesIn ? kFadeIn : 0.0);
    for (const Step& step : plan.steps) {
        const double tap = ready + kChildReacts;
        s.tapAt.push_back(tap);
        s.startAt.push_back(frameStart(tap));
        // The hold is counted from the frame's start, where the step's sequences begin, not from
        // the tap itself.
        ready = s.startAt.back() + step.holds;
    }
    s.forwardAt = ready + kChildReacts;
    return s;
}

double stepStart(const std::string& scene, int k) { return scheduleOf(planOf(scene)).startOf(std::size_t(k)); }

double momentOf(const std::string& scene, int step, double at) {
    const Schedule s = scheduleOf(planOf(scene));
    // The forward tap gives the moment of the tap itself and ignores `at`. Both negative step
    // values must be handled before the index below, whose at() throws for a step the plan lacks.
    if (step == kForwardTap) return s.forwardAt;
    return step == kFromTheBuild ? at : s.startAt.at(std::size_t(step)) + at;
}

Point tapPoint(const Plan& plan, const std::string& item) {
    for (const Step& step : plan.steps)
        if (step.item == item && step.at) return *step.at;
    if (plan.forward.item == item && plan.forward.at) return *plan.forward.at;
    // Searching for a point needs a headless run and a scan of the box, so each result is kept,
    // keyed by scene name and item.
    static std::map<std::pair<std::string, std::string>, Point> found;
    const auto key = std::make_pair(plan.scene, item);
    if (!found.contains(key)) found[key] = pointInside(restingDump(plan.scene), item, itemsBut(plan, item));
    return found[key];
}

Point tapPoint(const std::string& scene, const std::string& item) { return tapPoint(planOf(scene), item); }

Script childTaps(const Plan& plan, int steps, double t0, bool fadesIn) {
    // The schedule covers the whole plan even when few steps are tapped, so the first taps fall at
    // the same moments whatever `steps` is. `steps` must not exceed the plan's steps, as tapAt is
    // indexed unchecked.
    const Schedule schedule = scheduleOf(plan, t0, fadesIn);
    const int count = steps < 0 ? int(plan.steps.size()) : steps;
    Script script;
    for (int k = 0; k < count; ++k) script.tap(schedule.tapAt[k], tapPoint(plan, plan.steps[k].item));
    if (steps < 0) script.tap(schedule.forwardAt, tapPoint(plan, plan.forward.item));
    return script;
}

Script childTaps(const std::string& scene, int steps, double t0, bool fadesIn) {
    return childTaps(planOf(scene), steps, t0, fadesIn);
}

Run playedThrough(const std::string& scene, int steps, const std::vector<std::pair<int, std::vector<double>>>& dumps) {
    const Schedule s = scheduleOf(planOf(scene));
    Script script = childTaps(scene, steps);
    for (const auto& [k, offsets] : dumps)
        for (double offset : offsets) script.dump(s.startAt[k] + offset);
    // Added after the taps, so at an equal time the dump's line follows the tap's. Steps beyond
    // `steps` get their dumps too, though nobody taps then, and the forward dump keeps the run
    // going to the plan's end.
    for (double t : s.tapAt) script.dump(t);
    script.dump(s.forwardAt);
    return runHeadless(scene, script.text());
}

// Tries a grid of points two units apart, nearest the centre first, and takes the first one
// outside the other boxes. Names in `avoid` that the dump lacks are skipped, but a missing target
// throws.
Point pointInside(const Json& dump, const std::string& name, const std::vector<std::string>& avoid) {
    const Json* node = findNode(dump, name);
    if (!node) throw std::runtime_error("no node \"" + name + "\" to tap");
    std::vector<const Json*> others;
    for (const std::string& other : avoid)
        if (const Json* n = findNode(dump, other)) others.push_back(n);
    const Json& b = (*node)["box"];
    const float minX = b[0], minY = b[1], maxX = b[2], maxY = b[3];
    const Point centre = centreOf(*node);
    std::vector<Point> candidates;
    // Starting one unit in keeps the points off the box's edge: a box from 0 to 10 is tried at 1,
    // 3, 5, 7 and 9. A box one unit wide or less gives no candidates and ends in the last throw.
    for (float x = minX + 1; x < maxX; x += 2)
        for (float y = minY + 1; y < maxY; y += 2) candidates.push_back({x, y});
    std::sort(candidates.begin(), candidates.end(), [&](Point a, Point c) {
        return std::hypot(a.x - centre.x, a.y - centre.y) < std::hypot(c.x - centre.x, c.y - centre.y);
    });
    for (Point p : candidates)
        if (std::none_of(others.begin(), others.end(), [&](const Json* o) { return holds(*o, p); })) return p;
    throw std::runtime_error("every point of \"" + name + "\" lies in another item's box");
}

::testing::AssertionResult standsAt(const Json& node, double x, double y) {
    const double nx = node["x"], ny = node["y"];
    if (std::abs(nx - x) < 0.05 && std::abs(ny - y) < 0.05) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << node["name"] << " stands at (" << nx << ", " << ny << "), not (" << x
                                         << ", " << y << ")";
}

::testing::AssertionResult scaledTo(const Json& node, double sx, double sy) {
    const double nx = node["sx"], ny = node["sy"];
    if (std::abs(nx - sx) < 0.005 && std::abs(ny - sy) < 0.005) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << node["name"] << " is scaled (" << nx << ", " << ny << "), not (" << sx
                                         << ", " << sy << ")";
}

::testing::AssertionResult turnedTo(const Json& node, double degrees) {
    const double rot = node["rot"];
    if (std::abs(rot - degrees) < 0.05) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << node["name"] << " is turned " << rot << " degrees, not " << degrees;
}

Script withDumps(Script script, std::span<const Look> looks) {
    std::vector<double> moments;
    // Looks that share a moment share one dump. Times are compared exactly.
    for (const Look& look : looks)
        if (std::find(moments.begin(), moments.end(), look.at) == moments.end()) moments.push_back(look.at);
    for (double t : moments) script.dump(t);
    return script;
}

// The run must hold a dump at each look's moment, as withDumps adds them. Failures do not stop the
// loop, so one run reports all the looks that are off.
void expectLooks(const Run& run, std::span<const Look> looks) {
    for (const Look& look : looks) {
        SCOPED_TRACE(look.node + " at " + std::to_string(look.at));
        const Json& n = nodeAt(run, look.at, look.node);
        // The pairs refer to the look's own optionals; an unset one is skipped below.
        const std::pair<const std::optional<float>&, const char*> near[] = {
            {look.x, "x"}, {look.y, "y"}, {look.rot, "rot"}};
        for (const auto& [expected, key] : near) {
            if (expected) {
                EXPECT_NEAR(n[key].get<float>(), *expected, kNear) << key;
            }
        }
        const std::pair<const std::optional<float>&, const char*> scales[] = {{look.sx, "sx"}, {look.sy, "sy"}};
        for (const auto& [expected, key] : scales) {
            if (expected) {
                EXPECT_NEAR(n[key].get<float>(), *expected, look.scaleNear) << key;
            }
        }
        if (look.visible) {
            EXPECT_EQ(n["visible"].get<bool>(), *look.visible);
        }
    }
}

::testing::AssertionResult tapChangesNothing(const std::string& scene, const Script& before, const std::string& target,
                                             double t) {
    // Both runs carry the same four dumps, so they can be compared event by event, and the last
    // keeps them going five seconds past the tap.
    Script quiet = Script(before).dump(t).dump(t + 0.5).dump(t + 2.0).dump(t + 5.0);
    const Run without = runHeadless(scene, quiet.text());
    // The point comes from the dump at t, not from the stage at rest, because the taps in `before`
    // may have moved the target.
    const Point p = pointInside(dumpAt(without, t), target, itemsBut(planOf(scene), target));
    // The copy already holds the dump at t, so the tap's line comes after it and that dump still
    // shows the stage untouched.
    const Run with = runHeadless(scene, Script(quiet).tap(t, p).text());
    auto relevant = [](const Run& run) {
        std::vector<Json> out;
        for (const Json& e : run.events)
            if (!(e.value("ev", "") == "message" && e.value("name", "") == "showSlotBT")) out.push_back(e);
        return out;
    };
    const std::vector<Json> a = relevant(without), b = relevant(with);
    // Runs to the longer list's end, so an extra or missing last event counts as a change: with 5
    // events without the tap and 6 with it, index 5 is reported against "(nothing)".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        auto shown = [](const std::vector<Json>& events, std::size_t k) {
            if (k >= events.size()) return std::string("(nothing)");
            std::string text = events[k].dump();
            return text.size() > 300 ? text.substr(0, 300) + "..." : text;
        };
        return ::testing::AssertionFailure()
               << "the tap on " << target << " at (" << p.x << ", " << p.y << ") changed event " << i << ": "
               << shown(b, i) << " instead of " << shown(a, i);
    }
    return ::testing::AssertionSuccess();
}

void PrintTo(const Probe& probe, std::ostream* os) { *os << probe.name; }

double probeTime(const std::string& scene, const Probe& probe) {
    return stepStart(scene, probe.fromStep) + probe.after;
}

Script probeScript(const std::string& scene, const Probe& probe) {
    const double t = probeTime(scene, probe);
    // The dump at t is added before the tap, so it shows the item as it was; a dump added after
    // the tap would follow it in the script.
    return childTaps(scene, probe.stepsDone).dump(t).tap(t, probe.point).dump(t + kLookAgain);
}

// Expects a run of probeScript for the same probe, since it reads the dumps at the tap and
// kLookAgain later. Sounds are checked at the tap's moment, scene changes from there to the end.
void expectIgnored(const Run& run, const std::string& scene, const Probe& probe) {
    const double t = probeTime(scene, probe);
    for (const Json& e : eventsAt(run, t, "sound")) ADD_FAILURE() << "the tap played or stopped a sound: " << e.dump();
    EXPECT_TRUE(eventsFrom(run, t, "scene").empty());
    const Json& before = nodeAt(run, t, probe.item);
    const Json& later = nodeAt(run, t + kLookAgain, probe.item);
    // Values are compared exactly, so the item must also be standing still by itself during the
    // probe.
    for (const char* key : {"x", "y", "rot", "sx", "sy", "visible"}) EXPECT_EQ(before[key], later[key]) << key;
}

}  // namespace support
