// The whole-game measurements around the headless host:
//     playthrough script FILE   the eager child plays all three recipes; writes the fixed script
//     playthrough measure FILE  runs a script as the host does, watching resident and texture memory
//     playthrough drawn N K FILE  the same with the pictures at density N, every K-th frame drawn at N x the design
//     size playthrough first-frame   starts the game and draws its first frame in software
// Each prints one JSON object.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/SoftwareTarget.hpp"
#include "bench/StagePlan.hpp"
#include "engine/Director.hpp"
#include "platform/MemoryUse.hpp"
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

bool readScript(const std::string& file, ck::headless::ParseResult& script) {
    std::ifstream in(file);
    const bool opened = in.is_open();
    script = ck::headless::parseScript(in);
    if (opened && !script.error) return true;
    std::fprintf(stderr, "playthrough: cannot use script \"%s\"\n", file.c_str());
    return false;
}

// What a run of the script saw: memory read after every frame.
struct Watched {
    long peak = 0;
    std::size_t texturesAtPeak = 0, texturesMost = 0;
    std::vector<std::string> scenes;
    double gameSeconds = 0, wallSeconds = 0;
};

// The host's loop (lines due by a frame's end arrive at its start) with the pictures of `density`;
// `afterFrame` runs after each frame, before memory is read.
template <class AfterFrame>
Watched runScript(const ck::headless::ParseResult& script, int density, AfterFrame afterFrame) {
    const auto start = std::chrono::steady_clock::now();
    Watched w;
    {
        ck::headless::Session session(nullptr, bench::assetDir(), nullptr, density);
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
            afterFrame(session);
            w.gameSeconds = session.frameEnd() - ck::headless::kFrameSeconds;
            const ck::Scene* running = session.director.runningScene();
            if (running && running != seen && !session.director.inTransition()) {
                seen = running;
                w.scenes.push_back(running->name());
            }
            const std::size_t textures = session.director.textures().decodedBytes();
            w.texturesMost = std::max(w.texturesMost, textures);
            const long resident = residentBytes();
            if (resident > w.peak) w.peak = resident, w.texturesAtPeak = textures;
        }
    }
    w.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return w;
}

void printWatched(const Watched& w, const std::string& more) {
    std::printf(
        "{\"game_seconds\":%.3f,\"wall_seconds\":%.4f,\"peak_rss_bytes\":%ld,\"texture_bytes_at_peak\":%zu,"
        "\"texture_bytes_most\":%zu,\"scenes\":%s%s}\n",
        w.gameSeconds, w.wallSeconds, w.peak, w.texturesAtPeak, w.texturesMost, list(w.scenes).c_str(), more.c_str());
}

int measure(const std::string& file) {
    ck::headless::ParseResult script;
    if (!readScript(file, script)) return 2;
    printWatched(runScript(script, 1, [](ck::headless::Session&) {}), "");
    return 0;
}

// The playthrough drawn as a screen of `density` would show it: every `every`-th frame, and the first
// of each scene on its own, drawn in software at density times the design size by one renderer, each draw timed.
int drawn(int density, int every, const std::string& file) {
    ck::headless::ParseResult script;
    if (!readScript(file, script) || density < 1 || density > 3 || every < 1) return 2;
    std::unique_ptr<bench::SoftwareTarget> target;
    std::vector<double> drawMs;
    long frame = 0;
    bool fading = false;
    const Watched w = runScript(script, density, [&](ck::headless::Session& session) {
        if (!target) {
            const ck::Size design = session.director.view().designSize();
            target = std::make_unique<bench::SoftwareTarget>(int(design.width) * density, int(design.height) * density);
        }
        // As in a window, the first frame a scene runs alone is drawn, where the renderer lets the last one's pictures
        // go.
        const bool settled = fading && !session.director.inTransition();
        fading = session.director.inTransition();
        if (frame++ % every != 0 && !settled) return;
        const auto start = std::chrono::steady_clock::now();
        target->renderer().drawFrame(session.director);
        target->finish();
        drawMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
    std::sort(drawMs.begin(), drawMs.end());
    auto at = [&](double q) { return drawMs.empty() ? 0.0 : drawMs[std::size_t(q * double(drawMs.size() - 1))]; };
    char more[160];
    std::snprintf(more, sizeof more, ",\"frames_drawn\":%zu,\"draw_ms_median\":%.3f,\"draw_ms_p95\":%.3f",
                  drawMs.size(), at(0.5), at(0.95));
    printWatched(w, more);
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
    std::printf("{\"first_frame_monotonic_ns\":%lld,\"scene\":%s}\n",
                (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
                quoted(session.director.runningScene() ? session.director.runningScene()->name() : "").c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ck::returnLargeBuffersWhenFreed();  // as the game does
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "script" && argc > 2) return makeScript(argv[2]);
    if (mode == "measure" && argc > 2) return measure(argv[2]);
    if (mode == "drawn" && argc > 4) return drawn(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    if (mode == "first-frame") return firstFrame();
    std::fprintf(stderr, "usage: playthrough script FILE | measure FILE | drawn DENSITY EVERY FILE | first-frame\n");
    return 2;
}
