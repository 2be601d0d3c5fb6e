// Drives recipe one's stages as a child plays them, and reads their traces.
#include "tests/recipe1/StageDriver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace r1 {

namespace {
// A tap a hair after the moment its item is ready lands in a later frame than the one that readied it.
constexpr double kChildReacts = 0.02;
// Every stage stands still by then: everything has slid in, nothing has been tapped.
constexpr double kAtRest = 2.5;
}  // namespace

// Gives the script of a stage as data, from which scheduleOf derives times and tapPointsOf derives
// places. Each entry holds the item, its readyAt and its length. Only the first entry's readyAt
// enters the schedule, as later steps become ready when the one before them ends. The forward
// button has to stay last, because forwardAt() takes the last tap.
const Plan& planOf(const std::string& scene) {
    static const std::map<std::string, Plan> plans = {
        {"Play",
         {"Play",
          {{"bottle", 3.0, 6.0}, {"rawPlate", 0, 7.0}, {"spoon", 0, 3.0}, {"potFront", 0, 15.0}, {"nextButton"}}}},
        {"Play1",
         {"Play1",
          {{"garlicPlate", 2.0, 3.0},
           {"chiliPlate", 0, 3.0},
           {"cookedPile", 0, 8.5},
           {"tomatoPlate", 0, 3.0},
           {"spoon", 0, 5.0},
           {"nextButton"}}}},
        {"Play2", {"Play2", {{"potFront", 0, 14.0}, {"garnishPlate", 0, 11.0}, {"nextButton"}}}},
    };
    // An unknown scene throws std::out_of_range here instead of adding an empty plan.
    return plans.at(scene);
}

// Walks the plan and chains the times: each step is tapped 0.02 s after it is ready, and the next
// is ready one length after this one's start. For "Play" from 0 the bottle is tapped at 3.02 and
// the plate 6.02 s after the start of that tap's frame. The plan must have at least one step,
// since front() is read unchecked.
Schedule scheduleOf(const Plan& plan, double t0, bool fadesIn) {
    Schedule s;
    // The later of the two waits wins. "Play" waits 3 s with or without a fade, while "Play2",
    // ready at 0, gets its first tap at 1.02 when it fades in and at 0.02 when it does not.
    double ready = t0 + std::max(plan.steps.front().readyAt, fadesIn ? kFadeIn : 0.0);
    for (const Step& step : plan.steps) {
        const double tap = ready + kChildReacts;
        s.tapAt.push_back(tap);
        // Lengths are counted from the start of the tap's frame rather than from the tap, which
        // keeps the 0.02 s from adding up over the steps.
        s.startAt.push_back(frameStart(tap));
        ready = s.startAt.back() + step.length;
    }
    // The forward button begins no step, so startAt ends up one shorter than tapAt: four starts
    // and five taps for "Play".
    s.startAt.pop_back();
    return s;
}

// Works out the points of a scene from one untouched run and caches them by scene, so later calls
// cost a lookup.
const std::map<std::string, Point>& tapPointsOf(const std::string& scene) {
    static std::map<std::string, std::map<std::string, Point>> cache;
    auto found = cache.find(scene);
    if (found != cache.end()) return found->second;
    Played run = support::runHeadless(scene, Script().dump(kAtRest).text());
    const Json& dump = dumpAt(run, kAtRest);
    // The home button is a target too, so that no other item's point falls inside its box.
    std::vector<std::string> targets{"homeButton"};
    for (const Step& step : planOf(scene).steps) targets.push_back(step.target);
    std::map<std::string, Point> points;
    for (const std::string& target : targets) {
        std::vector<std::string> others;
        for (const std::string& other : targets)
            if (other != target) others.push_back(other);
        points[target] = pointInside(dump, target, others);
    }
    // Returns the entry inside the static cache, not the local map; references into a std::map
    // stay valid when other scenes are added.
    return cache[scene] = points;
}

Point tapPoint(const std::string& scene, const std::string& target) { return tapPointsOf(scene).at(target); }

Script childTaps(const std::string& scene, int steps, double t0, bool fadesIn) {
    const Plan& plan = planOf(scene);
    const Schedule schedule = scheduleOf(plan, t0, fadesIn);
    // A negative count takes the whole plan with its forward button; 4 for "Play" stops after the
    // serve. A count above the plan's size would index past its end.
    const int count = steps < 0 ? int(plan.steps.size()) : steps;
    Script script;
    for (int k = 0; k < count; ++k) script.tap(schedule.tapAt[k], tapPoint(scene, plan.steps[k].target));
    return script;
}

double momentOf(const std::string& scene, int step, double at) {
    const Schedule s = scheduleOf(planOf(scene));
    // Tested before the indexing below, since kForward is 100 and would otherwise be used as a
    // step number.
    if (step == kForward) return s.forwardAt();
    return step < 0 ? at : s.startAt[step] + at;
}

Played playedThrough(const std::string& scene, int steps, const std::vector<std::pair<int, std::vector<double>>>& dumps) {
    const Schedule s = scheduleOf(planOf(scene));
    Script script = childTaps(scene, steps);
    for (const auto& [k, offsets] : dumps)
        for (double offset : offsets) script.dump(s.startAt[k] + offset);
    // Dumps at every tap time of the plan, including taps beyond `steps` that are not made.
    for (double t : s.tapAt) script.dump(t);
    return support::runHeadless(scene, script.text());
}

// Lays a grid of points over the box and returns the one nearest the centre that no avoided box
// holds. A missing target throws, while a missing name in `avoid` is skipped.
Point pointInside(const Json& dump, const std::string& name, const std::vector<std::string>& avoid) {
    const Json* node = support::findNode(dump, name);
    if (!node) throw std::runtime_error("no node \"" + name + "\" to tap");
    std::vector<const Json*> others;
    for (const std::string& other : avoid)
        if (const Json* n = support::findNode(dump, other)) others.push_back(n);
    const Json& b = (*node)["box"];
    const float minX = b[0], minY = b[1], maxX = b[2], maxY = b[3];
    const Point centre = support::centreOf(*node);
    std::vector<Point> candidates;
    // Points start 1 inside the edge and go in steps of 2, staying strictly within the box: a side
    // from 0 to 4 gives 1 and 3. A side of 1 or less gives none, which ends in the throw below.
    for (float x = minX + 1; x < maxX; x += 2)
        for (float y = minY + 1; y < maxY; y += 2) candidates.push_back({x, y});
    std::sort(candidates.begin(), candidates.end(), [&](Point a, Point c) {
        return std::hypot(a.x - centre.x, a.y - centre.y) < std::hypot(c.x - centre.x, c.y - centre.y);
    });
    for (Point p : candidates)
        if (std::none_of(others.begin(), others.end(), [&](const Json* o) { return support::holds(*o, p); })) return p;
    throw std::runtime_error("every point of \"" + name + "\" lies in another item's box");
}

::testing::AssertionResult standsAt(const Json& node, double x, double y) {
    const double nx = node["x"], ny = node["y"];
    if (std::abs(nx - x) < 0.05 && std::abs(ny - y) < 0.05) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << node["name"] << " stands at (" << nx << ", " << ny << "), not (" << x << ", "
                                         << y << ")";
}

::testing::AssertionResult scaledTo(const Json& node, double sx, double sy) {
    const double nx = node["sx"], ny = node["sy"];
    if (std::abs(nx - sx) < 0.005 && std::abs(ny - sy) < 0.005) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << node["name"] << " is scaled (" << nx << ", " << ny << "), not (" << sx
                                         << ", " << sy << ")";
}

::testing::AssertionResult turnedTo(const Json& node, double degrees) {
    const double rot = node["rot"];
    // Angles are compared as plain numbers, so 360 does not count as 0.
    if (std::abs(rot - degrees) < 0.05) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << node["name"] << " is turned " << rot << " degrees, not " << degrees;
}

::testing::AssertionResult tapChangesNothing(const std::string& scene, const Script& before, const std::string& target,
                                             double t) {
    // Both runs share these dumps, the last five seconds after the tap, so an effect that shows up
    // late is still caught.
    Script quiet = Script(before).dump(t).dump(t + 0.5).dump(t + 2.0).dump(t + 5.0);
    const Played without = support::runHeadless(scene, quiet.text());
    std::vector<std::string> others{"homeButton"};
    for (const Step& step : planOf(scene).steps)
        if (step.target != target) others.push_back(step.target);
    // The point comes from a dump at the moment of the tap, not from the stage at rest, since the
    // target may have moved by then.
    const Point p = pointInside(dumpAt(without, t), target, others);
    const Played with = support::runHeadless(scene, Script(quiet).tap(t, p).text());
    auto relevant = [](const Played& run) {
        std::vector<Json> out;
        for (const Json& e : run.events)
            if (!(e.value("ev", "") == "message" && e.value("name", "") == "showSlotBT")) out.push_back(e);
        return out;
    };
    const std::vector<Json> a = relevant(without), b = relevant(with);
    // Runs to the longer of the two lists, so an event added or lost at the end counts as a
    // difference. The first mismatch is reported and ends the comparison.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        auto shown = [](const std::vector<Json>& events, std::size_t k) {
            if (k >= events.size()) return std::string("(nothing)");
            std::string text = events[k].dump();
            return text.size() > 300 ? text.substr(0, 300) + "..." : text;
        };
        return ::testing::AssertionFailure() << "the tap on " << target << " at (" << p.x << ", " << p.y << ") changed event "
                                             << i << ": " << shown(b, i) << " instead of " << shown(a, i);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace r1
