// The grown-up gate before every link out of the game, the one rule of every host:
// the product of two numbers from 6 to 9 shown as digits ("7 × 8 = [ ][ ]"),
// answered on number keys. An adult knows it at once without reading; a child of
// the game's age cannot multiply. A wrong answer closes it, and three within a
// minute make the next gate show a clock for a minute before it asks. Hosts show
// it, hand it presses or keys with the time of their clock, and open the link only
// when it says so; its drawing is a list of plain shapes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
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
// Guessing slowed: this many wrong answers within the window make the next gate wait.
inline constexpr int kWrongAnswersBeforeWait = 3;
inline constexpr Seconds kWrongAnswerWindow = 60;
inline constexpr Seconds kWait = 60;

// A host's clock, in seconds.
using Clock = std::function<Seconds()>;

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

    // Where number key `digit` (0 to 9) and the cross stand.
    static Rect keyBox(int digit);
    static Rect cancelBox();
    // What to draw at `now` while the gate is up, back to front.
    std::vector<Patch> drawing(Seconds now) const;

private:
    void noteWrong(Seconds now);

    std::mt19937 random_;
    bool up_ = false;
    std::string url_;
    Challenge challenge_;
    std::vector<int> typed_;
    std::vector<Seconds> wrongAt_;  // the latest wrong answers, oldest first
    Seconds waitUntil_ = -std::numeric_limits<Seconds>::infinity();
};

// The seed of the gate's questions: COOKABOO_GATE_SEED when the environment names one (tests),
// else a random one.
std::uint32_t gateSeed();

}  // namespace ck::gate
