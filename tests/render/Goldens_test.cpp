// What the child sees: the whole-game playthrough's screenshots at chosen
// moments, held against the stored pictures in goldens/ with a small allowed
// difference a pixel. `tools/goldens` stores them anew after a change meant to
// alter the pictures (COOKABOO_RECORD_GOLDENS=1 runs this test to do it).
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/RenderBackend.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "tests/render/Fixture.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

namespace fs = std::filesystem;

struct Moment {
    double at;  // seconds into the playthrough
    const char* what;
};

// A few moments of every scene; "most drawn" marks the stage's busiest dump (particles and nodes
// shown), or one as busy.
// A row a case, laid out by hand.
// clang-format off
const Moment kMoments[] = {
    {2.0, "the fade from the splash to Home"},
    {2.29, "Home, the play button pulsing"},
    {3.32, "the recipe selection"},
    {6.0, "Play: the first hint coming down"},
    {9.0, "Play: the water pours (most drawn)"},
    {16.0, "Play: the spaghetti goes in"},
    {30.0, "Play: the spoon lifts the spaghetti, steam rising"},
    {38.0, "the fade from Play to Play1"},
    {44.0, "Play1: three bowls beside the pot, steam rising"},
    {48.0, "Play1: the spaghetti goes back in (most drawn)"},
    {56.0, "Play1: a bowl tips in"},
    {65.0, "Play2: the spoon serves onto the plate (most drawn)"},
    {80.0, "Play2: the dish on the plate"},
    {94.0, "Play3: the chicken goes into the bowl"},
    {103.0, "Play3: the vinegar pours (most drawn)"},
    {112.0, "Play3: the cornflour goes in"},
    {128.0, "Play3: the salt shakes in"},
    {136.0, "Play4: the oil pours"},
    {150.0, "Play4: the chicken cooks, steam rising"},
    {168.0, "Play4: the pineapple juice pours (most drawn)"},
    {179.0, "Play5: the spoon and the empty plate (most drawn)"},
    {184.0, "Play5: the spoon serves onto the plate"},
    {195.0, "Play5: the dish on the plate"},
    {205.0, "Play6: the water pours (most drawn)"},
    {226.0, "Play6: the rice cooks, steam rising"},
    {240.0, "Play6: the spoon in the rice, steam rising"},
    {258.0, "Play7: the first vegetables go in"},
    {288.0, "Play7: the greens go in"},
    {300.0, "Play7: the soy sauce pours (most drawn)"},
    {308.0, "Play7: the salt shakes in"},
    {319.0, "Play8: the spoon and the empty plate (most drawn)"},
    {324.0, "Play8: the spoon serves onto the plate"},
    {334.0, "Play8: the dish on the plate"},
};
// clang-format on

// A pixel differs when the squared distance of its colours is above this (as SDL's golden-surface
// tests count them), after each side is halved: at most a step of about 3 in each channel.
constexpr int kAllowedSquaredDistance = 27;

std::string fileOf(const Moment& m) {
    char name[32];
    std::snprintf(name, sizeof name, "%07.2f.png", m.at);
    return name;
}

// The playthrough's own script with a screenshot line after the lines of each moment.
std::string scriptWithScreenshots(const fs::path& folder) {
    std::ifstream in(COOKABOO_PLAYTHROUGH_SCRIPT);
    std::string script, line;
    std::size_t next = 0;
    auto shootUntil = [&](double t) {
        for (; next < std::size(kMoments) && kMoments[next].at < t; ++next)
            script += "at " + std::to_string(kMoments[next].at) + " screenshot " +
                      (folder / fileOf(kMoments[next])).string() + "\n";
    };
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string at;
        double t = 0;
        if (words >> at >> t) shootUntil(t);
        script += line + "\n";
    }
    shootUntil(1e9);
    return script;
}

// Half as wide and high, each pixel the rounded mean of four: what is stored, small enough to keep in the tree.
Picture halved(const Picture& in) {
    Picture out{in.width / 2, in.height / 2, {}};
    out.rgb.resize(std::size_t(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += in.rgb[(std::size_t(2 * y + dy) * in.width + 2 * x + dx) * 3 + c];
                out.rgb[(std::size_t(y) * out.width + x) * 3 + c] = std::uint8_t((sum + 2) / 4);
            }
    return out;
}

bool write(const Picture& p, const fs::path& file, std::string& error) {
    ck::Image image{p.width, p.height, {}};
    image.rgba.reserve(p.rgb.size() / 3 * 4);
    for (std::size_t i = 0; i < p.rgb.size(); i += 3)
        image.rgba.insert(image.rgba.end(), {p.rgb[i], p.rgb[i + 1], p.rgb[i + 2], 255});
    return ck::sdl::writePng(image, file.string(), error);
}

// Pixels further apart than allowed; -1 when the sizes differ.
long differingPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    long differing = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) distance += (a.rgb[i + c] - b.rgb[i + c]) * (a.rgb[i + c] - b.rgb[i + c]);
        differing += distance > kAllowedSquaredDistance;
    }
    return differing;
}

TEST(Goldens, ThePlaythroughLooksAsStoredAtEveryChosenMoment) {
    TempDir shots;
    const support::Run run = support::runHeadless("", scriptWithScreenshots(shots.path));
    ASSERT_EQ(run.status, 0);
    const fs::path goldens = COOKABOO_GOLDEN_DIR;
    const char* recording = std::getenv("COOKABOO_RECORD_GOLDENS");
    const bool record = recording && std::string(recording) == "1";
    // Pictures that differ are kept here to be looked at.
    const fs::path differing = fs::temp_directory_path() / "cookaboo-goldens-differing";
    fs::remove_all(differing);
    for (const Moment& m : kMoments) {
        const Picture shot = readPicture(shots.path / fileOf(m));
        ASSERT_EQ(shot.width, 1096) << m.what;
        ASSERT_EQ(shot.height, 640) << m.what;
        const Picture seen = halved(shot);
        std::string error;
        if (record) {
            stbi_write_png_compression_level = 9;  // the stored pictures are kept in the tree
            ASSERT_TRUE(write(seen, goldens / fileOf(m), error)) << error;
            continue;
        }
        const Picture stored = readPicture(goldens / fileOf(m));
        ASSERT_FALSE(stored.rgb.empty()) << "no stored picture " << (goldens / fileOf(m)) << ": tools/goldens makes it";
        const long apart = differingPixels(seen, stored);
        if (apart == 0) continue;
        fs::create_directories(differing);
        write(seen, differing / fileOf(m), error);
        ADD_FAILURE() << "at " << m.at << " s, " << m.what << ": " << apart << " pixels differ from "
                      << (goldens / fileOf(m)).string() << "; what was seen is " << (differing / fileOf(m)).string();
    }
    if (record) std::printf("stored %zu pictures in %s\n", std::size(kMoments), goldens.c_str());
}

}  // namespace
}  // namespace rendertest
