// End to end, as a phone starts the game: a small program loads the native
// library and calls its SDL_main on a virtual X display (Xvfb). The window
// shows the title scene with its music; while the window is hidden the music
// falls silent, and it comes back with the window. SDL's disk audio driver
// writes what was played, in real time, to a file the test measures. The phone's
// own list of sources, built for the desktop, starts the same way and reaches Home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/render/Fixture.hpp"
#include "tests/render/Screens.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

constexpr int kRate = 44100, kChannels = 2;  // the mixer's output: 16-bit stereo
constexpr double kWindowSeconds = 0.25;
constexpr double kSilent = 1e-4, kLoud = 0.01;  // RMS of full scale
constexpr int kShownSeconds = 3, kHiddenSeconds = 3;
// Past the splash (1.5 s) and its fade (0.8 s), with time to load.
constexpr int kPastTheSplashSeconds = 5;
constexpr int kPatienceSeconds = 20;
constexpr int kFewPixelsOff = 1096 * 640 / 20;  // under 5 % of the screen differs

// RMS (0..1 of full scale) of each quarter second of 16-bit stereo samples.
std::vector<double> loudness(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    const std::size_t perWindow = std::size_t(kRate * kWindowSeconds) * kChannels;
    std::vector<double> out;
    for (std::size_t at = 0; at + perWindow <= samples.size(); at += perWindow) {
        double sum = 0;
        for (std::size_t i = at; i < at + perWindow; ++i) sum += double(samples[i]) * samples[i];
        out.push_back(std::sqrt(sum / double(perWindow)) / 32768.0);
    }
    return out;
}

// The lines of a log, without SDL's own notice that the disk audio driver writes a file.
std::string gameLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string out, line;
    while (std::getline(in, line))
        if (line.rfind("CRITICAL: ", 0) != 0) out += line + "\n";
    return out;
}

TEST(DesktopWindow, the_native_librarys_SDL_main_shows_Home_with_music_that_is_silent_only_while_the_window_is_hidden) {
    ASSERT_EQ(missingDisplayTools(), "");
    TempDir dir;
    const auto shot = dir.path / "home.png", reference = dir.path / "reference.png";
    const auto sound = dir.path / "sound.raw", log = dir.path / "game.log";
    std::ostringstream script;
    script << "xvfb-run -a -s '-screen 0 1096x640x24' sh -c '"
           << "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=\"" << sound.string() << "\" COOKABOO_ASSETS=\""
           << support::builtAssets() << "\" \"" << COOKABOO_LAUNCHER << "\" \"" << COOKABOO_NATIVE_LIBRARY
           << "\" --scene Home 2>\"" << log.string() << "\" & game=$!; "
           << "sleep " << kShownSeconds << "; import -window root \"" << shot.string() << "\"; "
           << "w=$(xdotool search --name \"^Cookaboo$\" | head -n 1); "
           << "xdotool windowunmap $w; sleep " << kHiddenSeconds << "; xdotool windowmap $w; sleep " << kShownSeconds
           << "; kill $game; wait $game'";
    ASSERT_EQ(std::system(script.str().c_str()), 0) << script.str() << "\nthe game's log:\n" << gameLines(log);
    EXPECT_EQ(gameLines(log), "") << "only errors go to stderr";

    const auto headless = support::runGame({"--headless", "--scene", "Home", "--script", "-"},
                                           "at 3 screenshot " + reference.string() + "\nat 3 quit\n");
    ASSERT_EQ(headless.status, 0) << headless.err;
    EXPECT_GT(sameShare(shot, reference), 0.9) << "the window shows the title scene";

    // Loud from the start, one silent stretch as long as the window was hidden, loud again after.
    const std::vector<double> rms = loudness(sound);
    auto firstSilent = std::find_if(rms.begin(), rms.end(), [](double r) { return r < kSilent; });
    auto backAgain = std::find_if(firstSilent, rms.end(), [](double r) { return r >= kLoud; });
    const auto windows = [](auto from, auto to) { return double(std::distance(from, to)) * kWindowSeconds; };
    std::ostringstream all;
    for (double r : rms) all << r << " ";
    EXPECT_TRUE(std::all_of(rms.begin() + 1, firstSilent, [](double r) { return r >= kLoud; })) << all.str();
    EXPECT_GE(windows(rms.begin(), firstSilent), kShownSeconds - 1.0) << all.str();
    EXPECT_NEAR(windows(firstSilent, backAgain), kHiddenSeconds, 1.0) << all.str();
    EXPECT_GE(windows(backAgain, rms.end()), kShownSeconds - 1.5) << all.str();
    EXPECT_TRUE(std::all_of(backAgain, rms.end() - 1, [](double r) { return r >= kLoud; })) << all.str();
}

// The phone's list (the window host compiled as for a phone, the Java services without a Java VM),
// linked with every symbol resolved against Debian's SDL and loaded with RTLD_NOW as SDL's activity
// loads it: its SDL_main starts at the splash, as on a phone, and shows Home after it.
TEST(DesktopWindow, the_phone_librarys_stand_in_loads_with_every_symbol_resolved_and_its_SDL_main_reaches_Home) {
    ASSERT_EQ(missingDisplayTools(), "");
    TempDir dir;
    const auto shot = dir.path / "home.png", reference = dir.path / "reference.png", log = dir.path / "game.log";
    const std::string at = std::to_string(kPastTheSplashSeconds);
    const auto headless = support::runGame({"--headless", "--script", "-"},
                                           "at " + at + " screenshot " + reference.string() + "\nat " + at + " quit\n");
    ASSERT_EQ(headless.status, 0) << headless.err;

    // A loaded machine starts the window late: look again every half second until the screen is
    // mostly the title scene, for at most kPatienceSeconds.
    std::ostringstream script;
    script << "xvfb-run -a -s '-screen 0 1096x640x24' sh -c '"
           << "SDL_AUDIODRIVER=dummy COOKABOO_ASSETS=\"" << support::builtAssets() << "\" \"" << COOKABOO_LAUNCHER
           << "\" \"" << COOKABOO_PHONE_STANDIN_LIBRARY << "\" 2>\"" << log.string() << "\" & game=$!; "
           << "sleep " << kPastTheSplashSeconds << "; tries=" << 2 * kPatienceSeconds << "; "
           << "while import -window root \"" << shot.string() << "\" && [ $tries -gt 0 ]; do "
           << "off=$(compare -metric AE -fuzz 5% \"" << shot.string() << "\" \"" << reference.string()
           << "\" null: 2>&1); [ \"${off%%.*}\" -lt " << kFewPixelsOff << " ] 2>/dev/null && break; "
           << "tries=$((tries-1)); sleep 0.5; done; "
           << "kill $game; wait $game'";
    ASSERT_EQ(std::system(script.str().c_str()), 0) << script.str() << "\nthe game's log:\n" << gameLines(log);
    EXPECT_GT(sameShare(shot, reference), 0.9) << "the screen shows the title scene\nthe game's log:\n"
                                               << gameLines(log);
}

}  // namespace
}  // namespace rendertest
