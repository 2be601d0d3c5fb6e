// End to end: the real game binary opens its window on a virtual X display
// (Xvfb), runs a few seconds, and the display shows the splash picture; run
// verbose, it says it started and what the advertisements were asked.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "tests/render/Fixture.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

constexpr Rgb kSplashColour{220, 90, 30};
constexpr int kShots = 40;

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// How much of a screenshot has the splash colour, 0..1 (0 when it cannot be read).
double splashShare(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 3);
    if (!data) return 0;
    long matching = 0;
    for (long i = 0; i < long(w) * h; ++i)
        if (near({data[i * 3], data[i * 3 + 1], data[i * 3 + 2]}, kSplashColour, 12)) ++matching;
    stbi_image_free(data);
    return double(matching) / (double(w) * h);
}

TEST(DesktopWindow, shows_the_splash_picture_on_an_x_display) {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null && command -v import >/dev/null"), 0)
        << "xvfb-run and ImageMagick's import are needed (tools/setup installs them)";
    TempDir assets;
    // The built pictures and sounds let the game run on past the splash, whatever of them exists yet.
    std::error_code ec;
    std::filesystem::copy(support::builtAssets(), assets.path, std::filesystem::copy_options::recursive, ec);
    writeJpg(assets.path / "splash.jpg", 1096, 640, kSplashColour);

    const std::filesystem::path log = assets.path / "game.log";
    std::ostringstream script;
    // The screen is the window's size, so the window (centred, undecorated) covers all of it.
    script << "xvfb-run -a -s '-screen 0 1096x640x24' sh -c '"
           << "\"" << support::gameBinary() << "\" --verbose --assets \"" << assets.path.string() << "\" 2>\""
           << log.string() << "\" & game=$!; "
           << "i=0; while [ $i -lt " << kShots << " ]; do sleep 0.1; import -window root \"" << assets.path.string()
           << "/shot$i.png\" 2>/dev/null; i=$((i+1)); done; "
           << "kill $game 2>/dev/null; wait $game; true'";
    ASSERT_EQ(std::system(script.str().c_str()), 0) << script.str();

    double best = 0;
    for (int i = 0; i < kShots; ++i)
        best = std::max(best, splashShare(assets.path / ("shot" + std::to_string(i) + ".png")));
    const std::string said = slurp(log);
    EXPECT_GT(best, 0.95) << "the game's log:\n" << said;
    // Verbose: the start-up line and the stand-in advertisements' lines.
    EXPECT_NE(said.find("main: Cookaboo native library loaded\n"), std::string::npos) << said;
    EXPECT_NE(said.find("cookaboo ads: init\n"), std::string::npos) << said;
}

// 20 bytes starting "MThd" as the music once hung the game: a line of log a microsecond, and after the window
// closed a process that only SIGKILL ended. SIGTERM closes the window as its close button does.
TEST(DesktopWindow, a_music_file_that_is_no_mp3_says_one_line_and_closing_ends_the_game_even_with_its_audio_stuck) {
    TempDir assets;
    std::error_code ec;
    std::filesystem::copy(support::builtAssets(), assets.path, std::filesystem::copy_options::recursive, ec);
    std::filesystem::remove(assets.path / "bg_music.mp3");
    std::ofstream(assets.path / "bg_music.mp3", std::ios::binary)
        << std::string("MThd\0\0\0\6\0\1\0\1\0\x60MTrk\0\0", 20);
    // Also with the audio thread stuck for good as the mixer closes (a test hook of the mixer's).
    for (const bool stuck : {false, true}) {
        const std::filesystem::path log = assets.path / "game.log", took = assets.path / "took.txt";
        std::ostringstream script;
        script << "xvfb-run -a -s '-screen 0 1096x640x24' sh -c '" << (stuck ? "COOKABOO_TEST_STALL_AUDIO=1 " : "")
               << "SDL_AUDIODRIVER=dummy \"" << support::gameBinary() << "\" --assets \"" << assets.path.string()
               << "\" 2>\"" << log.string() << "\" & game=$!; sleep 3; "
               << "start=$(date +%s%N); kill -TERM $game; i=0; "
               << "while kill -0 $game 2>/dev/null && [ $i -lt 250 ]; do sleep 0.02; i=$((i+1)); done; "
               << "kill -KILL $game 2>/dev/null; wait $game; status=$?; "
               << "echo $status $(( ($(date +%s%N) - start) / 1000000 )) > \"" << took.string() << "\"'";
        ASSERT_EQ(std::system(script.str().c_str()), 0) << script.str();
        int status = -1, ms = -1;
        std::ifstream(took) >> status >> ms;
        // The game ends by itself (its teardown is cut off at 0.8 s), long before the test's SIGKILL at 5 s;
        // how soon is the host's own bound, not timed here (a loaded machine is slower).
        EXPECT_EQ(status, 0) << "stuck: " << stuck << ": the game lived on after its window closed (killed)";
        EXPECT_GE(ms, 0) << "stuck: " << stuck;
        EXPECT_EQ(slurp(log), "cookaboo: cannot play music \"bg_music.mp3\": not an MP3 file\n") << "stuck: " << stuck;
    }
}

// With 140 MB of address space the picture decodes (64 MB) but the window's renderer cannot make its texture:
// drawn without it, Home would show no play button and say nothing.
TEST(DesktopWindow, a_texture_the_renderer_cannot_make_stops_the_game_naming_the_picture) {
    TempDir assets;
    std::error_code ec;
    std::filesystem::copy(support::builtAssets(), assets.path, std::filesystem::copy_options::recursive, ec);
    std::filesystem::remove(assets.path / "h_play.png");
    const int side = 4096;
    const std::vector<std::uint8_t> grey(std::size_t(side) * side, 0x80);
    ASSERT_TRUE(stbi_write_png((assets.path / "h_play.png").c_str(), side, side, 1, grey.data(), side));
    const std::filesystem::path log = assets.path / "game.log";
    std::ostringstream script;
    script << "xvfb-run -a -s '-screen 0 1096x640x24' sh -c 'ulimit -v 143360; SDL_AUDIODRIVER=dummy timeout 10 \""
           << support::gameBinary() << "\" --scene Home --assets \"" << assets.path.string() << "\" 2>\""
           << log.string() << "\"'";
    const int raw = std::system(script.str().c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 3) << script.str();
    EXPECT_EQ(slurp(log),
              "cookaboo: cannot draw picture \"h_play.png\": cannot make a 4096x4096 texture: Out of memory\n");
}

// On a 16000 x 16000 screen, full screen (F11) or a window resized to all of it (no window manager holds it)
// once took 2.0 GB at its peak: every buffer the frame goes through grew with the window. The peak is read
// from the kernel after both, at the renderer the window picks here and at SDL's GL one.
TEST(DesktopWindow, a_window_as_big_as_a_16000_square_screen_stays_within_a_bounded_memory) {
    struct Case {
        std::string renderer;  // SDL_RENDER_DRIVER; empty: the window's own choice
        const char* grow;      // what makes the window as big as the screen
    };
    // A tool resizing the bare X window is left out under GL: the driver sizes its buffer from the X window
    // itself, before the game hears of the resize.
    const Case cases[] = {
        {"", "key --window $win F11"}, {"", "windowsize $win 16000 16000"}, {"opengl", "key --window $win F11"}};
    constexpr long kMostKb = 400 * 1024;
    for (const Case& c : cases) {
        TempDir dir;
        const std::filesystem::path log = dir.path / "game.log", peak = dir.path / "peak.txt";
        std::ostringstream script;
        script << "xvfb-run -a -s '-screen 0 16000x16000x24' sh -c 'SDL_AUDIODRIVER=dummy "
               << (c.renderer.empty() ? "" : "SDL_RENDER_DRIVER=" + c.renderer + " ") << "\"" << support::gameBinary()
               << "\" --assets \"" << support::builtAssets() << "\" 2>\"" << log.string() << "\" & game=$!; "
               << "win=$(timeout 30 xdotool search --sync --pid $game | head -1); sleep 1; xdotool " << c.grow
               << "; sleep 2; "
               << "grep VmHWM /proc/$game/status | tr -dc 0-9 > \"" << peak.string() << "\"; "
               << "kill $game; wait $game'";
        ASSERT_EQ(std::system(script.str().c_str()), 0) << script.str();
        long kb = -1;
        std::ifstream(peak) >> kb;
        const std::string what = c.renderer + " " + c.grow;
        EXPECT_GT(kb, 0) << what;
        EXPECT_LT(kb, kMostKb) << what << ": the window's memory grew with the screen";
        EXPECT_EQ(slurp(log), "") << what;
    }
}

}  // namespace
}  // namespace rendertest
