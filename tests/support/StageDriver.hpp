// Plays the cooking stages headless as a child does: each stage's plan (the
// items tapped in turn, where, how long each step holds the stage), the moments
// of the child's taps, the child's scripts, and checks of what a run shows.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Headless.hpp"
#include "tests/support/Script.hpp"

namespace support {

// One step as the child does it: the item tapped, where (unset: a point the
// driver finds, see tapPoint), and how long after the tap the next item is accepted.
struct Step {
    std::string item;
    std::optional<Point> at = std::nullopt;
    double holds = 0;
};

// A stage's steps in order and its forward button; the first item is accepted
// `firstReady` seconds after the stage starts.
struct Plan {
    std::string scene;
    double firstReady = 0;
    std::vector<Step> steps;
    Step forward;
};
const Plan& planOf(const std::string& scene);

// A child taps a hair after its item is ready, so the tap lands in a later frame than the one that readied it.
inline constexpr double kChildReacts = 0.02;
// A stage entered from another one fades in for a second, and takes no input meanwhile.
inline constexpr double kFadeIn = 1.0;

// When the child taps each step and then the forward button, in a stage that
// starts at t0 (entered through a fade when `fadesIn`), and when each step's sequences begin.
struct Schedule {
    std::vector<double> tapAt;    // one per step
    std::vector<double> startAt;  // one per step
    double forwardAt = 0;
    // The start of step k's sequences; k = the number of steps: the frame of the forward tap.
    double startOf(std::size_t k) const;
};
Schedule scheduleOf(const Plan& plan, double t0 = 0, bool fadesIn = false);
// The start of step k (as Schedule::startOf) of a stage run first.
double stepStart(const std::string& scene, int k);

// A moment of a stage as a child plays it from the start: `at` seconds after the
// build (step kFromTheBuild), `at` seconds into step k, or the forward tap (kForwardTap).
inline constexpr int kFromTheBuild = -1, kForwardTap = -2;
double momentOf(const std::string& scene, int step, double at);

// Where the child taps an item of the plan (its forward button, or "homeButton"):
// the step's own point when it has one, else a point inside the item's box in a dump
// of the stage at rest and outside the boxes of the plan's other items.
Point tapPoint(const Plan& plan, const std::string& item);
Point tapPoint(const std::string& scene, const std::string& item);

// The taps of the first `steps` steps, or of all of them and the forward button when negative.
Script childTaps(const Plan& plan, int steps = -1, double t0 = 0, bool fadesIn = false);
Script childTaps(const std::string& scene, int steps = -1, double t0 = 0, bool fadesIn = false);

// The child's first `steps` taps, with a dump at each tap of the plan and at each offset into each step.
Run playedThrough(const std::string& scene, int steps, const std::vector<std::pair<int, std::vector<double>>>& dumps);

// A point inside a node's box in a dump, outside every box of `avoid`, as near its centre as can be.
Point pointInside(const Json& dump, const std::string& name, const std::vector<std::string>& avoid = {});

// Where a node stands (in its parent's space), how it is scaled and turned.
::testing::AssertionResult standsAt(const Json& node, double x, double y);
::testing::AssertionResult scaledTo(const Json& node, double sx, double sy);
::testing::AssertionResult turnedTo(const Json& node, double degrees);

// What a node looks like in the dump taken at `at`; unset fields are not checked.
struct Look {
    double at = 0;
    std::string node;
    std::optional<float> x = {}, y = {}, rot = {}, sx = {}, sy = {};
    std::optional<bool> visible = {};
    // Scales within a thousandth; a pulse caught on its way is only near its turning point.
    float scaleNear = 1e-3f;
};
// Adds a dump line for every moment of `looks`.
Script withDumps(Script script, std::span<const Look> looks);
// Checks every look against its dump: places and turns within a tenth, scales within scaleNear.
void expectLooks(const Run& run, std::span<const Look> looks);

// A tap on `target` at time t, after the taps of `before`, leaves the whole
// run as it would have been without it: the same sounds, messages, scenes and
// nodes, moment by moment (the first touch's ad request aside).
::testing::AssertionResult tapChangesNothing(const std::string& scene, const Script& before, const std::string& target,
                                             double t);

// A tap that must do nothing: on `item` at `point`, after the child has done
// `stepsDone` steps, `after` seconds from the start of step `fromStep` (the
// forward tap counts as the step after the last).
struct Probe {
    std::string name;
    int stepsDone = 0;
    int fromStep = 0;
    double after = 0;
    std::string item;
    Point point;
};
void PrintTo(const Probe& probe, std::ostream* os);
double probeTime(const std::string& scene, const Probe& probe);
// The child's first steps, the probe tap, and dumps just before it and a little later.
Script probeScript(const std::string& scene, const Probe& probe);
// No sound, no scene change, and the item has not moved since the tap.
void expectIgnored(const Run& run, const std::string& scene, const Probe& probe);

}  // namespace support
