// The grown-up gate before every link out of the game, the one rule of every host:
// the product of two numbers from 6 to 9 shown as digits ("7 × 8 = [ ][ ]"),
// answered on number keys. An adult knows it at once without reading; a child of
// the game's age cannot multiply. A wrong answer closes it, and the next gate
// shows a clock before it asks: a minute after one wrong answer, twice as long
// after each one more, up to an hour; one wrong answer is forgotten each hour
// without another. Hosts show it, hand it presses or keys with the time of their
// (monotonic) clock, keep its record between runs, and open the link only when it
// says so; its drawing is a list of plain shapes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.hpp"

namespace ck::gate {

// A filled four-cornered shape in design space, corners counter-clockwise from the bottom left.
struct Patch {
    std::array<Vec2, 4> corners;
    Color color;
};

struct Challenge {
    int first = 0;
    int second = 0;
    int answer() const { return first * second; }
};

// Each number of the question; every product has two digits (36 to 81).
inline constexpr int kSmallestFactor = 6;
inline constexpr int kLargestFactor = 9;
inline constexpr int kAnswerDigits = 2;
// Guessing slowed: the wait after the first, second ... wrong answer the gate remembers. A child
// who keeps guessing meets the last one, an answer an hour; a grown-up's one slip costs the first.
inline constexpr Seconds kWaits[] = {60, 120, 240, 480, 960, 1920, 3600};
inline constexpr int kMostRemembered = int(std::size(kWaits));
// One remembered wrong answer is forgotten for each such stretch without another.
inline constexpr Seconds kForgetOneAfter = 3600;

// A host's clock, in seconds; it may jump back, which the gate counts as no time passed.
using Clock = std::function<Seconds()>;
// The wall clock, in seconds since 1970: it measures what passed between two runs.
using WallClock = std::function<double()>;
double wallSeconds();

// Where a host keeps the gate's record between runs: a file, the page's storage, the phone's preferences.
class GateStore {
public:
    virtual ~GateStore() = default;
    // The record kept last, or empty when there is none.
    virtual std::string read() = 0;
    virtual void write(const std::string& record) = 0;
};

enum class Outcome {
    Nothing,    // the press hit no key, or the gate still waits
    Typed,      // a digit of the answer, more to come
    Cancelled,  // the cross: the gate goes, nothing opens
    Wrong,      // the gate goes, nothing opens
    Passed,     // the gate goes and the link may open
};

class GrownUpGate {
public:
    explicit GrownUpGate(std::uint32_t seed) : random_(seed) {}

    // Puts the gate up before `url` with a new question; while a gate is up a second one does not
    // stack: it returns false and nothing changes.
    bool ask(std::string_view url);
    bool isUp() const { return up_; }
    // How long the gate still shows its clock before it takes an answer (0 when it asks at once);
    // `now` is the host's clock, in seconds, here and below.
    Seconds waitLeft(Seconds now) const;
    const Challenge& challenge() const { return challenge_; }
    // The link asked for last (still there once the gate has passed, for the host to open).
    const std::string& url() const { return url_; }
    // A press at a point of the design space (a key's edge counts): a number key or the cross.
    Outcome press(Vec2 point, Seconds now);
    // Number key `digit` (0 to 9); the answer's last digit decides.
    Outcome key(int digit, Seconds now);
    void cancel();

    // From now on the gate keeps its record in `store`: what it holds is taken up here, at host time
    // `now`, and each wrong or right answer is written at once. A missing or damaged record is no wait.
    void keepIn(GateStore& store, Seconds now, WallClock wall = wallSeconds);
    // The record of the remembered wrong answers and the wait, at wall time `wall` and host time `now`.
    std::string record(double wall, Seconds now) const;
    // Takes up a record written at an earlier wall time: the wall time passed since counts, none when the
    // wall clock reads earlier than the record. False (and nothing changes) for a damaged one.
    bool restore(std::string_view record, double wall, Seconds now);
    // The wrong answers remembered at `now`.
    int remembered(Seconds now) const;

    // Where number key `digit` (0 to 9) and the cross stand.
    static Rect keyBox(int digit);
    static Rect cancelBox();
    // What to draw at `now` while the gate is up, back to front.
    std::vector<Patch> drawing(Seconds now) const;

private:
    void noteWrong(Seconds now);
    void keep(Seconds now);
    // The host's time as the gate counts it: a reading earlier than the one before adds nothing.
    Seconds steady(Seconds now) const;

    std::mt19937 random_;
    bool up_ = false;
    std::string url_;
    Challenge challenge_;
    std::vector<int> typed_;
    int strikes_ = 0;  // wrong answers remembered at lastStrike_
    Seconds lastStrike_ = 0;
    Seconds waitLength_ = 0;
    Seconds waitUntil_ = -std::numeric_limits<Seconds>::infinity();
    // The gate's own clock: the host's readings with every step back left out.
    mutable bool read_ = false;
    mutable Seconds lastReading_ = 0;
    mutable Seconds steadyNow_ = 0;
    GateStore* store_ = nullptr;
    WallClock wall_;
};

// The seed of the gate's questions: COOKABOO_GATE_SEED when the environment names one (tests),
// else a random one.
std::uint32_t gateSeed();

}  // namespace ck::gate
