// The whole-game measurements around the headless host:
//     playthrough script FILE   the eager child plays all three recipes; writes the fixed script
//     playthrough measure FILE  runs a script as the host does, watching resident and texture memory
//     playthrough first-frame   starts the game and draws its first frame in software
// Each prints one JSON object.
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/StagePlan.hpp"
#include "engine/Director.hpp"
#include "platform/headless/Script.hpp"
#include "platform/headless/Session.hpp"
#include "platform/sdl/Offscreen.hpp"

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + quoted(items[i]);
    return out + "]";
}

long residentBytes() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * sysconf(_SC_PAGESIZE);
}

int makeScript(const std::string& file) {
    const bench::Playthrough play = bench::planPlaythrough();
    std::ofstream(file) << bench::scriptText(play);
    std::printf("{\"frames\":%ld,\"game_seconds\":%.3f,\"taps\":%zu,\"scenes\":%s}\n", play.frames,
                double(play.frames) * ck::headless::kFrameSeconds, play.taps.size(), list(play.scenes).c_str());
    return 0;
}

// The host's loop (lines due by a frame's end arrive at its start), with memory read every frame.
int measure(const std::string& file) {
    std::ifstream in(file);
    const bool opened = in.is_open();
    const ck::headless::ParseResult script = ck::headless::parseScript(in);
    if (!opened || script.error) {
        std::fprintf(stderr, "playthrough: cannot use script \"%s\"\n", file.c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    long peak = 0;
    std::size_t texturesAtPeak = 0, texturesMost = 0;
    std::vector<std::string> scenes;
    double gameSeconds = 0;
    {
        ck::headless::Session session(nullptr, bench::assetDir(), nullptr);
        const ck::Scene* seen = nullptr;
        std::size_t next = 0;
        bool quit = false;
        while (!quit && !session.finished() && next < script.commands.size()) {
            while (next < script.commands.size() && script.commands[next].time <= session.frameEnd() + 1e-9) {
                const ck::headless::Command& c = script.commands[next++];
                std::string error;
                if (c.kind == ck::headless::Command::Kind::Quit || !session.deliver(c, error)) quit = true;
                if (quit) break;
            }
            if (quit) break;
            session.runFrame();
            gameSeconds = session.frameEnd() - ck::headless::kFrameSeconds;
            const ck::Scene* running = session.director.runningScene();
            if (running && running != seen && !session.director.inTransition()) {
                seen = running;
                scenes.push_back(running->name());
            }
            const std::size_t textures = session.director.textures().decodedBytes();
            texturesMost = std::max(texturesMost, textures);
            const long resident = residentBytes();
            if (resident > peak) peak = resident, texturesAtPeak = textures;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("{\"game_seconds\":%.3f,\"wall_seconds\":%.4f,\"peak_rss_bytes\":%ld,\"texture_bytes_at_peak\":%zu,"
                "\"texture_bytes_most\":%zu,\"scenes\":%s}\n",
                gameSeconds, wall, peak, texturesAtPeak, texturesMost, list(scenes).c_str());
    return 0;
}

// The moment is printed on CLOCK_MONOTONIC, so the starting process can subtract its own.
int firstFrame() {
    ck::headless::Session session(nullptr, bench::assetDir(), nullptr);
    const ck::Size design = session.director.view().designSize();
    ck::Image image;
    std::string error;
    if (!ck::sdl::renderOffscreen(session.director, int(design.width), int(design.height), image, error)) {
        std::fprintf(stderr, "playthrough: %s\n", error.c_str());
        return 1;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("{\"first_frame_monotonic_ns\":%lld,\"scene\":%s}\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
                quoted(session.director.runningScene() ? session.director.runningScene()->name() : "").c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "script" && argc > 2) return makeScript(argv[2]);
    if (mode == "measure" && argc > 2) return measure(argv[2]);
    if (mode == "first-frame") return firstFrame();
    std::fprintf(stderr, "usage: playthrough script FILE | measure FILE | first-frame\n");
    return 2;
}
