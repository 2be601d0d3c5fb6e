// The grown-up gate's own rules, as every host that shows it relies on them:
// the sum, the keys, what a press sequence leads to, no stacking, the drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gate/GrownUpGate.hpp"

namespace {

using ck::Rect;
using ck::Vec2;
using ck::gate::GrownUpGate;
using ck::gate::Outcome;

// Drives a GrownUpGate the way a host does: ask() puts up a sum for a link, press() takes points
// on the panel and reports an Outcome, and the tests read isUp(), url(), challenge() and drawing()
// to see where the gate stands. Presses are mostly aimed at the centres of boxes the gate itself
// publishes, so they follow its layout. The digits are worked out from the gate's own answer, so
// no test depends on which sum a seed brings up.
constexpr const char* kLink = "market://details?id=com.cookaboo.kitchen";

Vec2 centre(Rect r) { return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}; }
Vec2 key(int digit) { return centre(GrownUpGate::keyBox(digit)); }

// The presses that type n on the keys, tens first.
std::vector<Vec2> typing(int n) { return {key(n / 10), key(n % 10)}; }

TEST(GrownUpGate, AsksASumOfTwoTwoDigitNumbersWhoseAnswerHasTwoDigits) {
    // A run of 200 seeds checks the range widely. With both numbers in 11 to 39 the sum lies
    // between 22 and 78, which is why typing() can count on two digits.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        GrownUpGate gate(seed);
        ASSERT_TRUE(gate.ask(kLink));
        const auto& c = gate.challenge();
        EXPECT_TRUE(c.first >= 11 && c.first <= 39 && c.second >= 11 && c.second <= 39) << c.first << "+" << c.second;
        EXPECT_TRUE(c.answer() >= 10 && c.answer() <= 99);
    }
}

TEST(GrownUpGate, APressSequenceLeadsToWhatTheTableSays) {
    struct Row {
        const char* what;
        std::vector<Vec2> (*presses)(int answer);
        std::vector<Outcome> outcomes;
        bool upAfter;
    };
    // Each row builds its presses from the answer. The wrong digits add one and wrap by % 10, so
    // they differ from the right ones for any sum: 49 gives 4 then 0, or 5 then 9.
    const Row rows[] = {
        {"the right answer passes", [](int a) { return typing(a); }, {Outcome::Typed, Outcome::Passed}, false},
        {"a wrong last digit", [](int a) { return std::vector<Vec2>{key(a / 10), key((a + 1) % 10)}; },
         {Outcome::Typed, Outcome::Wrong}, false},
        {"a wrong first digit", [](int a) { return std::vector<Vec2>{key((a / 10 + 1) % 10), key(a % 10)}; },
         {Outcome::Typed, Outcome::Wrong}, false},
        {"the cross", [](int) { return std::vector<Vec2>{centre(GrownUpGate::cancelBox())}; }, {Outcome::Cancelled}, false},
        {"the cross after a digit", [](int a) { return std::vector<Vec2>{key(a / 10), centre(GrownUpGate::cancelBox())}; },
         {Outcome::Typed, Outcome::Cancelled}, false},
        {"presses beside the keys", [](int) { return std::vector<Vec2>{{548, 255}, {20, 20}, {548, 600}}; },
         {Outcome::Nothing, Outcome::Nothing, Outcome::Nothing}, true},
        {"a key's very edge", [](int a) {
             // The corner itself must count as a press on the key.
             const Rect r = GrownUpGate::keyBox(a / 10);
             return std::vector<Vec2>{{r.minX, r.maxY}, key(a % 10)};
         }, {Outcome::Typed, Outcome::Passed}, false},
        {"presses after it has passed", [](int a) { auto p = typing(a); p.push_back(key(1)); return p; },
         {Outcome::Typed, Outcome::Passed, Outcome::Nothing}, false},
    };
    for (const Row& row : rows) {
        GrownUpGate gate(7);
        gate.ask(kLink);
        std::vector<Outcome> outcomes;
        for (Vec2 p : row.presses(gate.challenge().answer())) outcomes.push_back(gate.press(p));
        // Comparing the whole list also checks that a wrong first digit is reported only with the
        // second press.
        EXPECT_EQ(outcomes, row.outcomes) << row.what;
        EXPECT_EQ(gate.isUp(), row.upAfter) << row.what;
        EXPECT_EQ(gate.url(), kLink) << row.what;
    }
}

TEST(GrownUpGate, AGateAskedWhileAnotherIsUpDoesNotStack) {
    GrownUpGate gate(3);
    ASSERT_TRUE(gate.ask(kLink));
    // A copy, so the check below compares the sum before the second ask() with the one after it.
    const auto first = gate.challenge();
    EXPECT_FALSE(gate.ask("https://play.google.com/store/apps/dev?id=1"));
    EXPECT_EQ(gate.url(), kLink);
    EXPECT_EQ(gate.challenge().answer(), first.answer());
    // The one gate is answered once, and then a new one may come.
    for (Vec2 p : typing(first.answer())) gate.press(p);
    EXPECT_FALSE(gate.isUp());
    EXPECT_TRUE(gate.ask("https://play.google.com/store/apps/dev?id=1"));
}

TEST(GrownUpGate, TheKeysAndTheCrossStandApartOnThePanel) {
    std::vector<Rect> boxes{GrownUpGate::cancelBox()};
    for (int d = 0; d <= 9; ++d) boxes.push_back(GrownUpGate::keyBox(d));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].width(), 56) << "big enough for a finger";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect a = boxes[i], b = boxes[j];
            // The comparisons are strict: boxes that merely share an edge fail, since a press on
            // that edge would belong to both.
            EXPECT_TRUE(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) << i << " and " << j;
        }
    }
}

TEST(GrownUpGate, IsDrawnOnlyWhileUpAndShowsWhatWasTyped) {
    GrownUpGate gate(5);
    EXPECT_TRUE(gate.drawing().empty());
    gate.ask(kLink);
    const auto asked = gate.drawing();
    ASSERT_FALSE(asked.empty());
    // The first shape shades the whole screen; every key is drawn where it is pressed.
    EXPECT_EQ(asked.front().corners[0], (Vec2{0, 0}));
    EXPECT_EQ(asked.front().corners[2], (Vec2{1096, 640}));
    for (int d = 0; d <= 9; ++d) {
        const Rect r = GrownUpGate::keyBox(d);
        bool drawn = false;
        // Corners 0 and 2 are diagonally opposite, so matching both fixes the key's rectangle
        // wherever it comes in the list.
        for (const auto& p : asked) drawn = drawn || (p.corners[0] == Vec2{r.minX, r.minY} && p.corners[2] == Vec2{r.maxX, r.maxY});
        EXPECT_TRUE(drawn) << "key " << d;
    }
    // One digit leaves the gate up, so the drawing can be compared before cancel() clears it.
    gate.press(key(gate.challenge().answer() / 10));
    EXPECT_GT(gate.drawing().size(), asked.size()) << "the typed digit shows in its box";
    gate.cancel();
    EXPECT_TRUE(gate.drawing().empty());
}

}  // namespace
