// Runs the game headless (in this process or as the binary) and reads its trace.
#include "tests/support/Headless.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/headless/Host.hpp"

namespace support {

std::string builtAssets() { return COOKABOO_ASSET_DIR; }
std::string gameBinary() { return COOKABOO_BINARY; }

// An event need not carry an "op"; value() reads a missing one as "", so filtering by op skips
// such an event instead of throwing. The matches are copies and stay valid after the Run is gone.
std::vector<Json> Run::all(std::string_view ev, std::string_view op) const {
    std::vector<Json> out;
    for (const Json& e : events)
        if (e.value("ev", "") == ev && (op.empty() || e.value("op", "") == op)) out.push_back(e);
    return out;
}

std::vector<std::string> Run::messages() const {
    std::vector<std::string> out;
    for (const Json& e : all("message")) out.push_back(e["name"]);
    return out;
}

std::vector<std::string> Run::soundsPlayed() const {
    std::vector<std::string> out;
    for (const Json& e : all("sound", "play")) out.push_back(e["file"]);
    return out;
}

// The microsecond of slack is there because traced times are cut: a dump for 2.5 may be stamped
// 2.499999 and must still match. With no dump in the asked frame this goes on to a later one,
// where trace::dumpAt throws.
Json Run::dumpAt(double t) const {
    for (const Json& e : all("dump"))
        if (e["t"].get<double>() >= t - 1e-6) return e;
    return Json();
}

namespace {
// Only makes up a name; the caller creates and removes the file. The process id keeps test
// processes running side by side apart, and the counter keeps calls within one process apart.
std::filesystem::path scratchFile(const char* stem) {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           (std::string("cookaboo-") + stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}
}  // namespace

Run runHeadless(const std::string& scene, const std::string& script, const std::string& assets) {
    auto scriptPath = scratchFile("script");
    auto tracePath = scratchFile("trace");
    // The unnamed stream is closed at the end of this statement, so the whole script is on disk
    // before the host opens it.
    std::ofstream(scriptPath) << script;
    ck::headless::Options options;
    options.scene = scene;
    options.scriptPath = scriptPath.string();
    options.tracePath = tracePath.string();
    options.assetDir = assets;
    Run run;
    run.status = ck::headless::run(options);
    std::ifstream in(tracePath);
    // The trace holds one JSON value a line, kept in file order, which the readers below rely on.
    // A line that is not JSON makes parse throw.
    for (std::string line; std::getline(in, line);) run.events.push_back(Json::parse(line));
    std::filesystem::remove(scriptPath);
    std::filesystem::remove(tracePath);
    return run;
}

std::string gameCommand(const std::vector<std::string>& args) {
    // The emulator macro is joined to the next literal at compile time, so it has to be a string
    // literal itself. The single quotes keep spaces and $ in a path or argument from being
    // interpreted by the shell.
    std::string command = COOKABOO_EMULATOR " '" + gameBinary() + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    return command;
}

Process runGame(const std::vector<std::string>& args, const std::string& input) {
    auto inPath = scratchFile("stdin"), outPath = scratchFile("stdout"), errPath = scratchFile("stderr");
    std::ofstream(inPath) << input;
    std::string command = gameCommand(args);
    command += " <'" + inPath.string() + "' >'" + outPath.string() + "' 2>'" + errPath.string() + "'";
    // system() waits for the command to end, so both output files are complete when they are read
    // below.
    int raw = std::system(command.c_str());
    Process p;
    // Turns the wait status into one number the way shells do: exit code 3 gives 3, death by
    // signal 11 gives 139.
    p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    auto slurp = [](const std::filesystem::path& f) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    p.out = slurp(outPath);
    p.err = slurp(errPath);
    for (auto& f : {inPath, outPath, errPath}) std::filesystem::remove(f);
    return p;
}

// The name is tested before descending, so a parent wins over a descendant of the same name. A
// dump is entered through "nodes" and a node through "children". The result points into `tree` and
// is valid only while that lives unchanged.
const Json* findNode(const Json& tree, std::string_view name) {
    if (tree.is_array()) {
        for (const Json& n : tree)
            if (const Json* found = findNode(n, name)) return found;
        return nullptr;
    }
    if (!tree.is_object()) return nullptr;
    if (tree.contains("name") && tree["name"] == name) return &tree;
    if (tree.contains("nodes")) return findNode(tree["nodes"], name);
    if (tree.contains("children")) return findNode(tree["children"], name);
    return nullptr;
}

// A box is low x, low y, high x, high y: [10, 20, 30, 60] has its centre at (20, 40).
Point centreOf(const Json& node) {
    const Json& b = node["box"];
    return {(b[0].get<float>() + b[2].get<float>()) / 2, (b[1].get<float>() + b[3].get<float>()) / 2};
}

bool holds(const Json& node, Point p) {
    const Json& b = node["box"];
    return p.x >= b[0].get<float>() && p.x <= b[2].get<float>() && p.y >= b[1].get<float>() && p.y <= b[3].get<float>();
}

namespace {

// The number of the frame a traced time (or a frame end) belongs to; a traced time is at most a microsecond early.
long frameNumber(double frameEndTime) { return std::lround(frameEndTime / kFrame); }
// Rounding to the nearest frame absorbs the cut: a quotient of 89.9999 counts as frame 90, where
// truncating would give 89.
long frameOfEvent(const Json& e) { return frameNumber(e["t"].get<double>()); }
// The frame that handles a script line at t.
long frameOfLine(double t) { return frameNumber(frameEnd(t)); }

std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", t);
    return text;
}

// An empty filter matches everything, including events without that field.
bool isKind(const Json& e, std::string_view ev, std::string_view op) {
    return (ev.empty() || e.value("ev", "") == ev) && (op.empty() || e.value("op", "") == op);
}

// Walks the sound events, keeping the ids of the looping effects playing; `seen` is called after each.
template <class Seen>
std::set<double> walkLoops(const Run& run, Seen seen) {
    std::set<double> playing;
    for (const Json& e : run.all("sound")) {
        const std::string op = e["op"];
        if (op == "play" && e["loop"].get<bool>()) playing.insert(e["id"].get<double>());
        // Stopping an id that is not in the set, such as a one-shot effect's, changes nothing.
        if (op == "stop") playing.erase(e["id"].get<double>());
        if (op == "stopAll") playing.clear();
        seen(playing);
    }
    return playing;
}

}  // namespace

namespace trace {

// Goes through run.events directly because all() returns copies, and a reference into those would
// dangle. The run must outlive the result, so don't pass a temporary.
const Json& dumpAt(const Run& run, double t) {
    for (const Json& e : run.events)
        if (e.value("ev", "") == "dump" && frameOfEvent(e) == frameOfLine(t)) return e;
    throw std::runtime_error("no dump at " + seconds(t));
}

const Json& nodeAt(const Run& run, double t, const std::string& name) {
    const Json* node = findNode(dumpAt(run, t), name);
    if (!node) throw std::runtime_error("no node \"" + name + "\" in the dump at " + seconds(t));
    return *node;
}

// Compares frame numbers, not times, so a line that falls in the middle of a frame still finds
// events stamped with that frame's end. Trace order is kept, and tests that compare whole lists
// depend on it.
std::vector<Json> eventsAt(const Run& run, double t, std::string_view ev, std::string_view op) {
    std::vector<Json> out;
    for (const Json& e : run.events)
        if (frameOfEvent(e) == frameOfLine(t) && isKind(e, ev, op)) out.push_back(e);
    return out;
}

std::vector<std::string> soundsAt(const Run& run, double t) {
    std::vector<std::string> out;
    for (const Json& e : eventsAt(run, t, "sound", "play")) out.push_back(e["file"]);
    return out;
}

std::vector<std::string> messagesAt(const Run& run, double t) {
    std::vector<std::string> out;
    for (const Json& e : eventsAt(run, t, "message")) out.push_back(e["name"]);
    return out;
}

std::vector<Json> eventsFrom(const Run& run, double t, std::string_view ev) {
    std::vector<Json> out;
    for (const Json& e : run.events)
        if (frameOfEvent(e) >= frameOfLine(t) && isKind(e, ev, {})) out.push_back(e);
    return out;
}

std::vector<std::pair<double, std::string>> soundsStarted(const Run& run) {
    std::vector<std::pair<double, std::string>> out;
    for (const Json& e : run.all("sound", "play")) out.emplace_back(e["t"].get<double>(), e["file"].get<std::string>());
    return out;
}

std::vector<double> startsOf(const Run& run, const std::string& file) {
    std::vector<double> out;
    for (const auto& [t, f] : soundsStarted(run))
        if (f == file) out.push_back(t);
    return out;
}

// The peak is taken after every sound event: loops 1 and 2 started, then 1 stopped, gives 2 here
// and 1 from loopsStillPlaying.
int mostLoopsAtOnce(const Run& run) {
    std::size_t most = 0;
    walkLoops(run, [&](const std::set<double>& playing) { most = std::max(most, playing.size()); });
    return int(most);
}

int loopsStillPlaying(const Run& run) {
    return int(walkLoops(run, [](const std::set<double>&) {}).size());
}

std::vector<std::string> sceneEvents(const Run& run) {
    std::vector<std::string> out;
    for (const Json& e : run.all("scene"))
        out.push_back(e["op"].get<std::string>() + " " + e["scene"].get<std::string>());
    return out;
}

std::vector<std::string> sceneChanges(const Run& run) {
    std::vector<std::string> out = sceneEvents(run);
    // The trailing space makes the whole op match: "run Play3", "replace Play4", "enter Play4"
    // leaves the last two.
    std::erase_if(out, [](const std::string& e) { return e.starts_with("run "); });
    return out;
}

}  // namespace trace

}  // namespace support
