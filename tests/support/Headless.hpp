// Test support: run the game headless with a script and read back its trace.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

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
// Runs the game binary with these arguments and standard input.
Process runGame(const std::vector<std::string>& args, const std::string& input = {});

// The first node of a dump (or node) with this name, depth first; null if none.
const Json* findNode(const Json& tree, std::string_view name);
// Centre of a node's box (in its parent's space).
std::pair<float, float> centreOf(const Json& node);

}  // namespace support
