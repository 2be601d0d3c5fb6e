// Drives recipe three's stages headless as a child plays them: each stage's
// steps with their tap points and lengths, the moments of the taps, the
// child's scripts, the looks of nodes and the taps that must do nothing.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Headless.hpp"
#include "tests/support/Script.hpp"

namespace rice {

// The shared scripts, frame times and trace readers, used as this recipe's own.
using namespace support;
using namespace support::trace;
using Trace = support::Run;

// A child taps a hair after its item is ready, so the tap lands a frame later.
constexpr double kChildReacts = 0.02;
// A stage entered through a fade takes no input until the fade is over.
constexpr double kFade = 1.0;

// One step as the child does it: the item, where it is tapped, and how long
// after the tap the next item is accepted (for the last step: the forward button).
struct Step {
    std::string item;
    Point at;
    double length = 0;
};
struct Plan {
    double firstReady = 0;  // when the first item is accepted, from the stage's start
    std::vector<Step> steps;
    Point forward;  // the forward button
};
const Plan& planOf(const std::string& scene);

// The moments of a child's taps in a stage that starts at t0 (entered through a
// fade when `faded`): one per step, then the forward button.
std::vector<double> tapTimes(const Plan& plan, double t0 = 0, bool faded = false);
// The taps of the first `steps` steps, or of all of them and the forward button.
Script childTaps(const std::string& scene, int steps = -1, double t0 = 0, bool faded = false, Script script = {});

// What a node looks like in the dump taken at `at`; unset parts are not checked.
struct Seen {
    double at = 0;
    std::string node;
    std::optional<Point> pos = std::nullopt;
    std::optional<bool> visible = std::nullopt;
    std::optional<Point> scale = std::nullopt;
    std::optional<float> rot = std::nullopt;
};
// Adds a dump line for every moment of `seen`.
Script withDumps(Script script, const std::vector<Seen>& seen);
// Checks every row against its dump (positions within a tenth of a point).
void expectSeen(const Trace& run, const std::vector<Seen>& seen);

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
// No click, no scene change, and the item has not moved since the tap.
void expectIgnored(const Trace& run, const std::string& scene, const Probe& probe);
// Start of the sequences of the child's step k (k = the step count: the forward tap).
double stepStart(const std::string& scene, int k, double t0 = 0, bool faded = false);

}  // namespace rice
