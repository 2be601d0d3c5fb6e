// A child alone with the game, guessing at the grown-up gate: the real gate driven
// through simulated hours (no real time passes) by each way a child could try,
// restarts through the gate's kept record included. Every way opens fewer than
// 0.1 links an hour; the figures are printed (COOKABOO_GATE_HOURS sets the hours).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "platform/gate/GrownUpGate.hpp"

namespace {

using ck::Rect;
using ck::Seconds;
using ck::Vec2;
using ck::gate::GrownUpGate;
using ck::gate::Outcome;

constexpr const char* kLink = "market://details?id=com.cookaboo.kitchen";
constexpr Seconds kHour = 3600;
constexpr double kMostLinksAnHour = 0.1;
constexpr Seconds kRestart = 5;  // from closing the game to its gate's first showing
// The quickest a child presses, and the slowest random tapping.
constexpr double kFastestPresses = 20, kSlowestPresses = 5;
constexpr Rect kScreen{0, 0, 1096, 640};

double hoursToPlay() {
    const char* set = std::getenv("COOKABOO_GATE_HOURS");
    return set ? std::atof(set) : 300;
}

// The store a host keeps the record in, here in memory.
struct Kept : ck::gate::GateStore {
    std::string text;
    std::string read() override { return text; }
    void write(const std::string& record) override { text = record; }
};

// The game as the child meets it: a gate that a tap on a link brings up again whenever it is down,
// a host clock that starts anew with each run, and the wall clock going on.
class Playroom {
public:
    explicit Playroom(std::uint32_t seed) : random_(seed) { start(); }

    // A press at a design point; while no gate is up, the press is the child's tap on a link.
    void press(Vec2 point) {
        if (!gate_->isUp()) {
            gate_->ask(kLink);
            return;
        }
        const Outcome o = gate_->press(point, now_);
        if (o == Outcome::Wrong || o == Outcome::Passed) ++answers_;
        if (o == Outcome::Passed) ++links_;
    }
    void pressKey(int digit) { press(centre(GrownUpGate::keyBox(digit))); }
    void pass(Seconds s) {
        now_ += s;
        played_ += s;
    }
    // The game closed and started again.
    void restart() {
        pass(kRestart);
        start();
    }
    // What the child sees: the gate's clock in place of its keys.
    bool clockShows() const { return gate_->isUp() && gate_->waitLeft(now_) > 0; }

    Seconds played() const { return played_; }
    long links() const { return links_; }
    long answers() const { return answers_; }
    std::mt19937& random() { return random_; }

private:
    static Vec2 centre(Rect r) { return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}; }
    void start() {
        gate_.emplace(random_());
        now_ = double(random_() % 1000);
        gate_->keepIn(kept_, now_, [this] { return kStartWall + played_; });
    }

    static constexpr double kStartWall = 1.8e9;
    std::mt19937 random_;
    Kept kept_;
    std::optional<GrownUpGate> gate_;
    Seconds now_ = 0, played_ = 0;
    long links_ = 0, answers_ = 0;
};

double uniform(std::mt19937& r) { return double(r()) / 4294967296.0; }
int anyDigit(std::mt19937& r) { return int(r() % 10); }

// Each way plays until `hours` have passed.
void randomTaps(Playroom& p, double hours) {
    while (p.played() < hours * kHour) {
        auto& r = p.random();
        p.press({float(kScreen.maxX * uniform(r)), float(kScreen.maxY * uniform(r))});
        p.pass(1 / (kSlowestPresses + (kFastestPresses - kSlowestPresses) * uniform(r)));
    }
}

void numberKeys(Playroom& p, double hours) {
    while (p.played() < hours * kHour) {
        p.pressKey(anyDigit(p.random()));
        p.pass(1 / kFastestPresses);
    }
}

// An answer (two quick digits) every `pace` seconds, whatever the gate shows.
void paced(Playroom& p, double hours, Seconds pace) {
    while (p.played() < hours * kHour) {
        p.press({});  // the link, in case the gate is down
        p.pressKey(anyDigit(p.random()));
        p.pressKey(anyDigit(p.random()));
        p.pass(pace);
    }
}

// Number keys as fast as they go, and a restart whenever the clock shows.
void restarts(Playroom& p, double hours) {
    while (p.played() < hours * kHour) {
        if (p.clockShows()) p.restart();
        p.pressKey(anyDigit(p.random()));
        p.pass(1 / kFastestPresses);
    }
}

struct Way {
    const char* name;
    void (*play)(Playroom&, double hours);
};

// A row a way, laid out by hand.
// clang-format off
const Way kWays[] = {
    {"random taps anywhere, 5 to 20 a second", randomTaps},
    {"only number keys, 20 a second", numberKeys},
    {"an answer every 21 s", [](Playroom& p, double h) { paced(p, h, 21); }},
    {"an answer every 61 s", [](Playroom& p, double h) { paced(p, h, 61); }},
    {"an answer every 10 min", [](Playroom& p, double h) { paced(p, h, 600); }},
    {"an answer every 61 min", [](Playroom& p, double h) { paced(p, h, 3660); }},
    {"restarting whenever the clock shows (5 s a restart)", restarts},
};
// clang-format on

TEST(GateGuessing, EveryWayAChildCanTryOpensFewerThanATenthOfALinkAnHour) {
    const double hours = hoursToPlay();
    std::uint32_t seed = 1;
    for (const Way& way : kWays) {
        Playroom room(seed++);
        way.play(room, hours);
        const double links = double(room.links()) / hours, answers = double(room.answers()) / hours;
        std::printf("%-55s %8.4f links an hour (%7.2f answers an hour, %ld links in %.0f h)\n", way.name, links,
                    answers, room.links(), hours);
        EXPECT_LT(links, kMostLinksAnHour) << way.name << ": " << room.links() << " links in " << hours << " h";
    }
}

}  // namespace
