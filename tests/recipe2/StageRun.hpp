// Plays recipe two's stages headless as a child does and reads back what
// happened: the stages' plans (items, tap points, how long each step holds
// the stage), the child's scripts, and the looks of nodes at moments of a step.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/Headless.hpp"
#include "tests/support/Script.hpp"

namespace r2 {

// The shared scripts, frame times and trace readers, used as this recipe's own.
using namespace support;
using namespace support::trace;
using Trace = support::Run;

// The child taps one frame after an item is ready, so the tap lands after the frame that readied it.
constexpr double kChildReacts = 0.02;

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

// Files of the effects started in the frame that handles a line at t, and names of the messages sent in it.
std::vector<std::string> soundsAt(const Trace& run, double t);
std::vector<std::string> messagesAt(const Trace& run, double t);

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
