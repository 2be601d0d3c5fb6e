// The grown-up gate before every link out of the game: a sum of two numbers
// shown as digits, answered on number keys. A small child cannot do it, an adult
// does it at once, and it needs no reading. Hosts show it, hand it presses and
// open the link only when it says so; its drawing is a list of plain shapes.
#pragma once

#include <array>
#include <cstdint>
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
    int answer() const { return first + second; }
};

enum class Outcome {
    Nothing,    // the press hit no key
    Typed,      // a digit of the answer, more to come
    Cancelled,  // the cross: the gate goes, nothing opens
    Wrong,      // the gate goes, nothing opens
    Passed,     // the gate goes and the link may open
};

class GrownUpGate {
public:
    explicit GrownUpGate(std::uint32_t seed) : random_(seed) {}

    // Puts the gate up before `url` with a new sum; while a gate is up a second one does not
    // stack: it returns false and nothing changes.
    bool ask(std::string_view url);
    bool isUp() const { return up_; }
    const Challenge& challenge() const { return challenge_; }
    // The link asked for last (still there once the gate has passed, for the host to open).
    const std::string& url() const { return url_; }
    // A press at a point of the design space (a key's edge counts). The answer's last digit decides.
    Outcome press(Vec2 point);
    void cancel();

    // Where number key `digit` (0 to 9) and the cross stand.
    static Rect keyBox(int digit);
    static Rect cancelBox();
    // What to draw while the gate is up, back to front.
    std::vector<Patch> drawing() const;

private:
    std::mt19937 random_;
    bool up_ = false;
    std::string url_;
    Challenge challenge_;
    std::vector<int> typed_;
};

}  // namespace ck::gate
