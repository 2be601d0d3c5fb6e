// Drives recipe one's stages headless as a child plays them: the tap points
// (from dumps), the moments each step is accepted, the child's scripts, and
// checks of where a node stands; scripts and trace readers are the shared ones.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Headless.hpp"
#include "tests/support/Script.hpp"

namespace r1 {

// The shared scripts, frame times and trace readers, used as this recipe's own.
using namespace support;
using namespace support::trace;
using Played = support::Run;  // a headless run and its trace

// One step of a stage as the child does it: the item tapped, when it is
// first accepted (seconds after the stage starts; 0: as soon as the stage
// runs), and how long after the tap the next item is accepted.
struct Step {
    std::string target;
    double readyAt = 0;
    double length = 0;
};

// The stage's steps in order, its forward button being the last tap.
struct Plan {
    std::string scene;
    std::vector<Step> steps;
};
const Plan& planOf(const std::string& scene);

// A stage entered from another one fades in for a second, and takes no input meanwhile.
constexpr double kFadeIn = 1.0;

// When each tap of the plan happens for a stage that starts at t0 (faded in
// from the stage before, or run first), and when each step begins.
struct Schedule {
    std::vector<double> tapAt;    // one per step, then the forward button
    std::vector<double> startAt;  // the start of each step's sequences
    double forwardAt() const { return tapAt.back(); }
};
Schedule scheduleOf(const Plan& plan, double t0 = 0, bool fadesIn = false);

// A moment of a stage as a child plays it from the start: `at` seconds after the
// build (step -1), `at` seconds into step k, or the forward tap (step kForward).
constexpr int kForward = 100;
double momentOf(const std::string& scene, int step, double at);

// Where the child taps each item of the stage (and its buttons): inside the
// item's box in a dump of the stage at rest, and outside the boxes of the
// other items it tests, so the tap reaches the item it means.
const std::map<std::string, Point>& tapPointsOf(const std::string& scene);
Point tapPoint(const std::string& scene, const std::string& target);

// The taps of the first `steps` steps (all of them and the forward button when negative).
Script childTaps(const std::string& scene, int steps = -1, double t0 = 0, bool fadesIn = false);

// The child's first `steps` taps, with a dump at each tap and at each offset into each step.
Played playedThrough(const std::string& scene, int steps, const std::vector<std::pair<int, std::vector<double>>>& dumps);

// A point inside a node's box in a dump, outside every box of `avoid`.
Point pointInside(const Json& dump, const std::string& name, const std::vector<std::string>& avoid = {});

// Where a node stands (in its parent's space), how it is scaled and turned.
::testing::AssertionResult standsAt(const Json& node, double x, double y);
::testing::AssertionResult scaledTo(const Json& node, double sx, double sy);
::testing::AssertionResult turnedTo(const Json& node, double degrees);

// A tap on `target` at time t, after the taps of `before`, leaves the whole
// run as it would have been without it: the same sounds, messages, scenes and
// nodes, moment by moment (the first touch's ad request aside).
::testing::AssertionResult tapChangesNothing(const std::string& scene, const Script& before, const std::string& target,
                                             double t);

}  // namespace r1
