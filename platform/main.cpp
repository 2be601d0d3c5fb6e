// The game binary: a small launcher of the window game (the code the phone's
// SDL_main runs), or of the headless host with --headless.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/Shown.hpp"
#include "engine/Texture.hpp"
#include "platform/MemoryUse.hpp"
#include "platform/headless/Host.hpp"
#ifndef COOKABOO_HEADLESS_ONLY
#include "platform/DesktopWindowServices.hpp"
#include "platform/window/WindowHost.hpp"
#endif

namespace {

// COOKABOO_ASSETS, else the folder beside the executable.
std::string defaultAssetDir(const char* argv0) {
    // A variable set to nothing counts as unset.
    if (const char* named = std::getenv("COOKABOO_ASSETS"); named && *named) return named;
    std::error_code ec;
    // canonical follows symbolic links, so the assets are sought beside the real binary, not
    // beside a link to it.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return (exe.parent_path() / "assets").string();
}

constexpr const char* kUsage =
    "usage: cookaboo [--headless] [--scene NAME] [--script FILE|-] [--trace FILE|-] [--assets DIR] "
    "[--density 1|2|3] [--help]\n";

// Returns the exit status, so a caller can report and leave in one statement.
int usage(const std::string& problem) {
    std::cerr << "cookaboo: " << problem << "\n" << kUsage;
    return 2;
}

// The scans in main use this to step over values, so `--script --help` names a script called
// "--help" and does not ask for help. An option that takes a value but is missing here would have
// that value read as an option.
bool takesValue(const std::string& arg) {
    return arg == "--scene" || arg == "--script" || arg == "--trace" || arg == "--assets" || arg == "--density";
}

// The picture sets that are drawn: 1, 2 or 3 pixels a design point; 0 for anything else.
int parseDensity(const std::string& text) {
    // The whole text must match, so "2x" and "02" both give 0.
    for (int d = ck::kLowestDensity; d <= ck::kHighestDensity; ++d)
        if (text == std::to_string(d)) return d;
    return 0;
}

int runHeadless(int argc, char** argv) {
    ck::headless::Options options;
    options.assetDir = defaultAssetDir(argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Advances the loop's own i, so the value is not then read as an option. At the end of the
        // arguments it returns false and leaves `out` as it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            continue;
        } else if (arg == "--density") {
            std::string text;
            if (!value(text)) return usage(arg + " needs a value");
            // Stores the density and tests it at once: 0 is the parser's refusal.
            if (!(options.density = parseDensity(text)))
                return usage("--density is 1, 2 or 3 (pixels a design point), not " + ck::shown(text));
        } else if (takesValue(arg)) {
            // The last case can only be --assets, since takesValue admits five names and --density
            // is handled above. A repeated option overwrites the earlier value, as --assets does
            // the default folder.
            std::string& out = arg == "--scene"    ? options.scene
                               : arg == "--script" ? options.scriptPath
                               : arg == "--trace"  ? options.tracePath
                                                   : options.assetDir;
            if (!value(out)) return usage(arg + " needs a value");
            // An empty value would quietly mean "not given".
            if (out.empty()) return usage(arg + " is empty: give it a value or leave it out");
        } else {
            return usage("unknown option " + ck::shown(arg));
        }
    }
    return ck::headless::run(options);
}

}  // namespace

int main(int argc, char** argv) {
    ck::returnLargeBuffersWhenFreed();
    bool densityGiven = false;
    // Help is looked for before anything else is judged, so it is shown even beside an unknown
    // option.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (takesValue(argv[i])) {
            ++i;
        }
    // --headless counts wherever it stands; runHeadless then reads all the arguments again from
    // the start.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--headless") return runHeadless(argc, argv);
        // Only remembered here, because --headless may still follow, as in `--density 2
        // --headless`.
        densityGiven = densityGiven || std::string(argv[i]) == "--density";
        if (takesValue(argv[i])) ++i;
    }
    if (densityGiven) return usage("--density is for --headless; a window draws at its screen's density");
#ifdef COOKABOO_HEADLESS_ONLY
    std::cerr << "cookaboo: this build has no window (it was built without SDL); use --headless\n";
    return 2;
#else
    return ck::window::runFromArgs(argc, argv, &ck::DesktopWindowServices::make);
#endif
}
