// Test support: run the game headless with a script and read back its trace:
// the dumps and nodes at a moment, the events of a frame, sounds and scenes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/Script.hpp"

namespace support {

using Json = nlohmann::json;

// The built asset folder and game binary of this build.
std::string builtAssets();
std::string gameBinary();

struct Run {
    int status = 0;
    std::vector<Json> events;

    // Events whose "ev" is `ev` (and whose "op" is `op`, when given).
    std::vector<Json> all(std::string_view ev, std::string_view op = {}) const;
    // Names of the messages sent through the bridge, in order.
    std::vector<std::string> messages() const;
    // Files of the sound effects played, in order.
    std::vector<std::string> soundsPlayed() const;
    // The dumps, in order.
    std::vector<Json> dumps() const { return all("dump"); }
    // The first dump at or after time t (seconds), or null json.
    Json dumpAt(double t) const;
};

// Runs the headless host in this process (scene empty: from the splash).
Run runHeadless(const std::string& scene, const std::string& script, const std::string& assets = builtAssets());

struct Process {
    int status = 0;
    std::string out, err;
};
// The shell command that runs the game binary with these arguments (each quoted).
std::string gameCommand(const std::vector<std::string>& args);
// Runs the game binary with these arguments and standard input.
Process runGame(const std::vector<std::string>& args, const std::string& input = {});

// The first node of a dump (or node) with this name, depth first; null if none.
const Json* findNode(const Json& tree, std::string_view name);
// Centre of a node's box (in its parent's space).
Point centreOf(const Json& node);
// Whether a node's box holds p (edges count).
bool holds(const Json& node, Point p);

// Trace times are frame ends cut (not rounded) to the microsecond: never
// later than the frame's end, and less than this much earlier.
inline constexpr double kTraceCut = 1e-6;

// Readers of a run's trace. They stand apart from argument-dependent lookup, so a
// test's own helper of the same name taking a Run stays the one it calls.
namespace trace {

// The dump taken by a `dump` line at t, and a node of it (both throw when missing).
const Json& dumpAt(const Run& run, double t);
const Json& nodeAt(const Run& run, double t, const std::string& name);
// Events (of kind ev, and op, when given) in the frame that handles a line at t.
std::vector<Json> eventsAt(const Run& run, double t, std::string_view ev = {}, std::string_view op = {});
// Files of the effects started, and names of the messages sent, in that frame.
std::vector<std::string> soundsAt(const Run& run, double t);
std::vector<std::string> messagesAt(const Run& run, double t);
// Events (of kind ev, when given) from that frame on.
std::vector<Json> eventsFrom(const Run& run, double t, std::string_view ev = {});
// Sound effects started, as (time, file), in order; the times at which `file` was started.
std::vector<std::pair<double, std::string>> soundsStarted(const Run& run);
std::vector<double> startsOf(const Run& run, const std::string& file);
// The largest number of looping effects playing at once, and how many still play when the run ends.
int mostLoopsAtOnce(const Run& run);
int loopsStillPlaying(const Run& run);
// Scene events as "op scene" ("run Play3", "replace Play4", "enter Play4"), and
// the same without the first scene's "run": the changes alone.
std::vector<std::string> sceneEvents(const Run& run);
std::vector<std::string> sceneChanges(const Run& run);

}  // namespace trace

}  // namespace support
