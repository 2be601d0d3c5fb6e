// Plays recipe two's stages headless as a child does and reads back what
// happened: the stages' plans (items, tap points, how long each step holds
// the stage), scripts, and readers for dumps, sounds, messages and scenes.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/Headless.hpp"

namespace r2 {

using support::Json;
using Trace = support::Run;

constexpr double kFrame = 1.0 / 60;
// The child taps one frame after an item is ready, so the tap lands after the frame that readied it.
constexpr double kChildReacts = 0.02;

// A script line at t is handled at the start of the frame that ends at
// frameEnd(t); what a tap starts runs from that frame's start, stepStart(t).
double frameEnd(double t);
double stepStart(double t);

struct Point {
    float x = 0, y = 0;
};

// Script lines in time order; lines at the same time keep the order they were added in.
class Script {
public:
    Script& tap(double t, Point p);
    Script& back(double t);
    Script& key(double t, int code);
    Script& dump(double t);
    Script& append(const Script& other);
    std::string text() const;

private:
    Script& line(double t, std::string command);
    std::multimap<double, std::string> lines_;
};

// One step as the child does it: the item, where it is tapped, and how long
// after the tap the next tap is accepted.
struct Step {
    std::string item;
    Point at;
    double holds = 0;
};

// A stage's steps in order and its forward button; the first item is tapped once
// everything has arrived (`firstReady` seconds after the stage starts).
struct Plan {
    std::string scene;
    double firstReady = 0;
    std::vector<Step> steps;
    Step forward;
};
const Plan& planOf(const std::string& scene);

// When the child taps each step (and then the forward button) in a stage
// that starts at t0, and when each step's sequences begin.
struct Schedule {
    std::vector<double> tapAt;
    std::vector<double> startAt;
    double forwardAt = 0;
};
Schedule scheduleOf(const Plan& plan, double t0 = 0);

// The child's taps of the first `steps` steps (every step and the forward button when negative).
Script childPlays(const Plan& plan, int steps = -1, double t0 = 0);

// Readers. dumpAt finds the dump of a `dump` line at t; both fail the test when it is missing.
const Json& dumpAt(const Trace& run, double t);
const Json& nodeAt(const Trace& run, double t, const std::string& name);
// Events (of kind ev, op) in the frame that handles a line at t.
std::vector<Json> eventsAt(const Trace& run, double t, const std::string& ev = {}, const std::string& op = {});
// Files of the effects started in that frame, and names of the messages sent.
std::vector<std::string> soundsAt(const Trace& run, double t);
std::vector<std::string> messagesAt(const Trace& run, double t);
// Times (frame ends) at which `file` was started during the run.
std::vector<double> startsOf(const Trace& run, const std::string& file);
// Scene events as "op scene" ("run Play3", "replace Play4", "enter Play4").
std::vector<std::string> sceneEvents(const Trace& run);

// What a node should look like at a moment of a step; unset fields are not checked.
struct Look {
    int step = 0;       // the step's index in the plan
    double after = 0;   // seconds after that step's sequences began
    const char* node = "";
    std::optional<float> x = {}, y = {}, rot = {}, sx = {}, sy = {};
    std::optional<bool> visible = {};
};
// Plays the whole stage (without the forward button) with a dump at every look's moment.
Trace playWithDumps(const Plan& plan, std::span<const Look> looks);
// Checks every look against the run made by playWithDumps.
void expectLooks(const Plan& plan, const Trace& run, std::span<const Look> looks);

}  // namespace r2
