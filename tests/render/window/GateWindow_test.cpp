// End to end: the real game in its window on a virtual X display (Xvfb), clicked
// with xdotool. The rate button brings up the grown-up gate; Escape closes it;
// their product opens the store listing (handed to a stand-in program that writes
// it down); the sum of its two numbers opens nothing, and the next gate shows its
// clock, in this run and in the next one (the wait is kept in the state folder).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "app/StoreLinks.hpp"
#include "platform/gate/GrownUpGate.hpp"
#include "tests/render/Fixture.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

using ck::gate::GrownUpGate;

constexpr std::uint32_t kSeed = 20261224;
constexpr ck::Vec2 kRateButton{448, 100};
// A plain spot of the gate's panel, between the question and the keys.
constexpr ck::Vec2 kPanelSpot{548, 385};
constexpr Rgb kPanel{255, 245, 219};
// Half-past ten on the clock of the wait: coloured for the first seven eighths of it.
constexpr ck::Vec2 kClockSpot{477, 371};
constexpr Rgb kTimeLeft{158, 209, 245};
// Waits are for the game and the X server to catch up, never a measure of speed.
constexpr auto kPatience = std::chrono::seconds(60);

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The game on its own X display, with the gate's questions fixed by a seed and links handed to a recorder.
class GameOnX {
public:
    // Each run in `dir` keeps the gate's wait in the same state folder there.
    explicit GameOnX(const TempDir& dir) : dir_(dir.path) {
        for (const char* left : {"display", "xauthority", "game.pid"}) std::filesystem::remove(dir_ / left);
        const std::filesystem::path recorder = dir_ / "open-link";
        std::ofstream(recorder) << "#!/bin/sh\necho \"$1\" >> \"" << (dir_ / "opened.txt").string() << "\"\n";
        std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
        // The screen is the window's size, so the window (centred, undecorated) covers all of it.
        const std::string inner =
            "echo \"$DISPLAY\" > '" + (dir_ / "display").string() + "'; echo \"$XAUTHORITY\" > '" +
            (dir_ / "xauthority").string() + "'; XDG_STATE_HOME='" + (dir_ / "state").string() +
            "' COOKABOO_GATE_SEED=" + std::to_string(kSeed) + " COOKABOO_OPEN_LINKS_WITH='" + recorder.string() +
            "' '" + support::gameBinary() + "' --scene Home --assets '" + support::builtAssets() + "' 2>'" +
            (dir_ / "game.log").string() + "' & echo $! > '" + (dir_ / "game.pid").string() + "'; wait";
        const std::string command = "xvfb-run -a -s '-screen 0 1096x640x24' sh -c \"" + escaped(inner) + "\"";
        char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(command.c_str()), nullptr};
        started_ = posix_spawnp(&xvfb_, "sh", nullptr, nullptr, argv, environ) == 0;
    }

    ~GameOnX() {
        if (!started_) return;
        const std::string pid = slurp(dir_ / "game.pid");
        if (!pid.empty()) kill(pid_t(std::stol(pid)), SIGTERM);
        int status = 0;
        waitpid(xvfb_, &status, 0);
    }

    // Waits for the window and points xdotool and import at its display.
    bool ready() {
        if (!started_ || !until([&] { return !slurp(dir_ / "xauthority").empty(); })) return false;
        display_ = "DISPLAY='" + trimmed(slurp(dir_ / "display")) + "' XAUTHORITY='" +
                   trimmed(slurp(dir_ / "xauthority")) + "' ";
        return run("timeout 30 xdotool search --sync --name Cookaboo > /dev/null");
    }

    // A click at a point of the design space (the window fills the screen, y runs down).
    bool click(ck::Vec2 p) {
        return run("xdotool mousemove " + std::to_string(int(p.x)) + " " + std::to_string(640 - int(p.y)) + " click 1");
    }

    // The colour on the screen at a point of the design space.
    Rgb at(ck::Vec2 p) {
        const std::filesystem::path shot = dir_ / "shot.png";
        if (!run("import -window root '" + shot.string() + "' 2>/dev/null")) return {-1, -1, -1};
        int w = 0, h = 0, n = 0;
        stbi_uc* data = stbi_load(shot.c_str(), &w, &h, &n, 3);
        if (!data) return {-1, -1, -1};
        const long i = (long(640 - int(p.y)) * w + long(p.x)) * 3;
        const Rgb c{data[i], data[i + 1], data[i + 2]};
        stbi_image_free(data);
        return c;
    }

    // A key let go on the window (the mouse stays over it, so the key goes to it).
    bool key(const std::string& name) { return run("xdotool key " + name); }

    bool gateShown() { return near(at(kPanelSpot), kPanel, 8); }
    bool clockShown() { return near(at(kClockSpot), kTimeLeft, 8); }
    std::string opened() { return slurp(dir_ / "opened.txt"); }
    std::string log() { return slurp(dir_ / "game.log"); }

    static bool until(const std::function<bool()>& holds) {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (!holds()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }

private:
    bool run(const std::string& command) { return std::system((display_ + command).c_str()) == 0; }
    static std::string trimmed(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
        return s;
    }
    static std::string escaped(const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
            out += c;
        }
        return out;
    }

    std::filesystem::path dir_;
    pid_t xvfb_ = 0;
    bool started_ = false;
    std::string display_;
};

ck::Vec2 keyOf(int digit) {
    const ck::Rect r = GrownUpGate::keyBox(digit);
    return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2};
}

TEST(DesktopWindow,
     the_rate_button_opens_the_store_only_after_a_grown_up_answers_and_a_wrong_answer_waits_past_a_restart) {
    ASSERT_EQ(
        std::system("command -v xvfb-run >/dev/null && command -v import >/dev/null && command -v xdotool >/dev/null"),
        0)
        << "xvfb-run, ImageMagick's import and xdotool are needed (tools/setup installs them)";
    // The same seed gives the same questions: the game's first gate, its second, then its third.
    GrownUpGate probe(kSeed);
    probe.ask("first");
    probe.cancel();
    probe.ask("second");
    const int secondAnswer = probe.challenge().answer();
    probe.cancel();
    probe.ask("third");
    const int thirdSum = probe.challenge().first + probe.challenge().second;

    TempDir dir;
    Rgb home{};
    {
        GameOnX game(dir);
        ASSERT_TRUE(game.ready()) << game.log();
        ASSERT_TRUE(GameOnX::until([&] { return !near(game.at(kPanelSpot), kBlack, 8); })) << "Home is drawn\n"
                                                                                           << game.log();
        home = game.at(kPanelSpot);

        ASSERT_TRUE(game.click(kRateButton));
        ASSERT_TRUE(GameOnX::until([&] { return game.gateShown(); })) << "the gate comes up\n" << game.log();
        ASSERT_TRUE(game.key("Escape"));
        ASSERT_TRUE(GameOnX::until([&] { return near(game.at(kPanelSpot), home, 8); })) << "Escape closes the gate\n"
                                                                                        << game.log();

        ASSERT_TRUE(game.click(kRateButton));
        ASSERT_TRUE(GameOnX::until([&] { return game.gateShown(); })) << "the gate comes up again\n" << game.log();
        ASSERT_TRUE(game.click(keyOf(secondAnswer / 10)) && game.click(keyOf(secondAnswer % 10)));
        ASSERT_TRUE(GameOnX::until([&] { return !game.opened().empty(); })) << "the product opens the link\n"
                                                                            << game.log();
        EXPECT_EQ(game.opened(), store::gameListing() + "\n");
        EXPECT_TRUE(GameOnX::until([&] { return near(game.at(kPanelSpot), home, 8); })) << "the title goes on";

        ASSERT_TRUE(game.click(kRateButton));
        ASSERT_TRUE(GameOnX::until([&] { return game.gateShown(); })) << "a third gate\n" << game.log();
        ASSERT_TRUE(game.click(keyOf(thirdSum / 10)) && game.click(keyOf(thirdSum % 10)));
        ASSERT_TRUE(GameOnX::until([&] { return near(game.at(kPanelSpot), home, 8); })) << "the title is back\n"
                                                                                        << game.log();
        ASSERT_TRUE(game.click(kRateButton));
        ASSERT_TRUE(GameOnX::until([&] { return game.clockShown(); })) << "after the sum, a clock\n" << game.log();
        EXPECT_EQ(game.log().find("gate"), std::string::npos) << game.log();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path / "state" / "cookaboo" / "gate")) << "the wait is kept";

    GameOnX again(dir);
    ASSERT_TRUE(again.ready()) << again.log();
    ASSERT_TRUE(GameOnX::until([&] { return near(again.at(kPanelSpot), home, 8); })) << "Home is drawn again\n"
                                                                                     << again.log();
    ASSERT_TRUE(again.click(kRateButton));
    ASSERT_TRUE(GameOnX::until([&] { return again.clockShown(); })) << "the clock again after the restart\n"
                                                                    << again.log();
    ASSERT_TRUE(again.key("Escape"));
    ASSERT_TRUE(GameOnX::until([&] { return near(again.at(kPanelSpot), home, 8); }))
        << "Escape closes the waiting gate\n"
        << again.log();
    EXPECT_EQ(again.opened(), store::gameListing() + "\n") << "nothing more opened";
    EXPECT_EQ(again.log().find("gate"), std::string::npos) << again.log();
}

}  // namespace
}  // namespace rendertest
