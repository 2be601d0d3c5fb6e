#include "tests/support/Headless.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless/Host.hpp"

namespace support {

std::string builtAssets() { return COOKABOO_ASSET_DIR; }
std::string gameBinary() { return COOKABOO_BINARY; }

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

Json Run::dumpAt(double t) const {
    for (const Json& e : all("dump"))
        if (e["t"].get<double>() >= t - 1e-6) return e;
    return Json();
}

namespace {
std::filesystem::path scratchFile(const char* stem) {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           (std::string("cookaboo-") + stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}
}  // namespace

Run runHeadless(const std::string& scene, const std::string& script, const std::string& assets) {
    auto scriptPath = scratchFile("script");
    auto tracePath = scratchFile("trace");
    std::ofstream(scriptPath) << script;
    ck::headless::Options options;
    options.scene = scene;
    options.scriptPath = scriptPath.string();
    options.tracePath = tracePath.string();
    options.assetDir = assets;
    Run run;
    run.status = ck::headless::run(options);
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) run.events.push_back(Json::parse(line));
    std::filesystem::remove(scriptPath);
    std::filesystem::remove(tracePath);
    return run;
}

Process runGame(const std::vector<std::string>& args, const std::string& input) {
    auto inPath = scratchFile("stdin"), outPath = scratchFile("stdout"), errPath = scratchFile("stderr");
    std::ofstream(inPath) << input;
    std::string command = "'" + gameBinary() + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " <'" + inPath.string() + "' >'" + outPath.string() + "' 2>'" + errPath.string() + "'";
    int raw = std::system(command.c_str());
    Process p;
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

std::pair<float, float> centreOf(const Json& node) {
    const Json& b = node["box"];
    return {(b[0].get<float>() + b[2].get<float>()) / 2, (b[1].get<float>() + b[3].get<float>()) / 2};
}

}  // namespace support
