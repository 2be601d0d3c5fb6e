// The game binary: the desktop window by default, or the headless host with --headless.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/Texture.hpp"
#include "platform/MemoryUse.hpp"
#include "platform/desktop/Desktop.hpp"
#include "platform/headless/Host.hpp"

namespace {

std::string defaultAssetDir(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return (exe.parent_path() / "assets").string();
}

int usage(const std::string& problem) {
    std::cerr << "cookaboo: " << problem << "\n"
              << "usage: cookaboo [--headless] [--scene NAME] [--script FILE|-] [--trace FILE|-] [--assets DIR]"
                 " [--density 1|2|3]\n";
    return 2;
}

// The picture sets that are drawn: 1, 2 or 3 pixels a design point; 0 for anything else.
int parseDensity(const std::string& text) {
    for (int d = ck::kLowestDensity; d <= ck::kHighestDensity; ++d)
        if (text == std::to_string(d)) return d;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ck::returnLargeBuffersWhenFreed();
    bool headless = false, densityGiven = false;
    ck::headless::Options options;
    options.assetDir = defaultAssetDir(argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--density") {
            std::string text;
            if (!value(text)) return usage(arg + " needs a value");
            densityGiven = true;
            if (!(options.density = parseDensity(text)))
                return usage("--density is 1, 2 or 3 (pixels a design point), not \"" + text + "\"");
        } else if (arg == "--scene" || arg == "--script" || arg == "--trace" || arg == "--assets") {
            std::string& out = arg == "--scene"    ? options.scene
                               : arg == "--script" ? options.scriptPath
                               : arg == "--trace"  ? options.tracePath
                                                   : options.assetDir;
            if (!value(out)) return usage(arg + " needs a value");
        } else {
            return usage("unknown option \"" + arg + "\"");
        }
    }
    if (headless) return ck::headless::run(options);
    if (densityGiven) return usage("--density is for --headless; a window draws at its screen's density");
    return ck::desktop::run(options.assetDir, options.scene);
}
