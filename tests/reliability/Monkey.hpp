// A seeded random player: taps on the items of the running scene, taps
// anywhere, back keys (also several in one frame), other keys, and trips to
// the background, while the invariants are checked frame by frame. A failing
// run is cut down to the shortest script that still fails the same way.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Script.hpp"
#include "tests/reliability/Invariants.hpp"

namespace reliability {

struct MonkeyResult {
    double gameSeconds = 0;
    std::map<std::string, int> scenesEntered;
    long taps = 0, keys = 0, backgrounds = 0, sessions = 0;
    std::optional<Violation> violation;
    std::string firstScene;                     // of the failing session; empty: the splash
    std::vector<ck::headless::Command> script;  // of the failing session
};

// Plays for `gameSeconds` of game time in sessions that start from the splash or from
// any scene at random (a quit ends a session; the next starts afresh). With `traceOut`,
// every session's trace goes there, with a dump of the running scene each second.
MonkeyResult runMonkey(std::uint64_t seed, double gameSeconds, const std::string& assetDir,
                       std::FILE* traceOut = nullptr);

// Replays a script in a fresh session; the first violation, if any.
std::optional<Violation> replay(const std::string& firstScene, const std::vector<ck::headless::Command>& script,
                                const std::string& assetDir);

// The shortest sub-script found for which `fails` still holds (chunks taken out, halving in size).
std::vector<ck::headless::Command> shrink(std::vector<ck::headless::Command> script,
                                          const std::function<bool(const std::vector<ck::headless::Command>&)>& fails);
// The shortest sub-script found that, replayed, fails with the same rule.
std::vector<ck::headless::Command> shrink(const std::string& firstScene, std::vector<ck::headless::Command> script,
                                          const std::string& rule, const std::string& assetDir);

// A script as text, one line a command.
std::string toScriptText(const std::vector<ck::headless::Command>& script);

}  // namespace reliability
