// The grown-up gate's own rules, as every host that shows it relies on them:
// the question, the keys, what a press sequence leads to, the wait after wrong
// answers, no stacking, the drawing.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gate/GrownUpGate.hpp"

namespace {

using ck::Rect;
using ck::Seconds;
using ck::Vec2;
using ck::gate::GrownUpGate;
using ck::gate::Outcome;

}  // namespace

namespace ck::gate {
// Outcomes by name in a failure's message.
void PrintTo(Outcome o, std::ostream* out) {
    constexpr const char* kNames[] = {"Nothing", "Typed", "Cancelled", "Wrong", "Passed"};
    *out << kNames[int(o)];
}
}  // namespace ck::gate

namespace {

constexpr const char* kLink = "market://details?id=com.cookaboo.kitchen";
constexpr std::uint32_t kSeeds = 2000;
constexpr Seconds kStart = 1000;

Vec2 centre(Rect r) { return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}; }
Vec2 key(int digit) { return centre(GrownUpGate::keyBox(digit)); }

// The presses that type n on the keys, tens first.
std::vector<Vec2> typing(int n) { return {key(n / 10), key(n % 10)}; }

// Types n at `now` and says what the last key came to.
Outcome answer(GrownUpGate& gate, int n, Seconds now) {
    Outcome last = Outcome::Nothing;
    for (Vec2 p : typing(n)) last = gate.press(p, now);
    return last;
}

bool drawsKeys(const GrownUpGate& gate, Seconds now) {
    const Rect r = GrownUpGate::keyBox(5);
    for (const auto& p : gate.drawing(now))
        if (p.corners[0] == Vec2{r.minX, r.minY} && p.corners[2] == Vec2{r.maxX, r.maxY}) return true;
    return false;
}

TEST(GrownUpGate, AsksEveryProductFromSixTimesSixToNineTimesNineAndOnlyTheProductPasses) {
    struct Row {
        const char* what;
        int (*typed)(int first, int second);
        Outcome outcome;
    };
    // A row a case, laid out by hand.
    // clang-format off
    const Row rows[] = {
        {"the product", [](int a, int b) { return a * b; }, Outcome::Passed},
        {"the sum", [](int a, int b) { return a + b; }, Outcome::Wrong},
        {"one above the product", [](int a, int b) { return a * b + 1; }, Outcome::Wrong},
        {"one below the product", [](int a, int b) { return a * b - 1; }, Outcome::Wrong},
        {"the product with a wrong tens digit", [](int a, int b) { return (a * b + 10) % 100; }, Outcome::Wrong},
    };
    // clang-format on
    std::set<std::pair<int, int>> asked;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        for (const Row& row : rows) {
            GrownUpGate gate(seed);
            ASSERT_TRUE(gate.ask(kLink));
            const auto c = gate.challenge();
            ASSERT_TRUE(c.first >= 6 && c.first <= 9 && c.second >= 6 && c.second <= 9) << c.first << " x " << c.second;
            asked.insert({c.first, c.second});
            EXPECT_EQ(answer(gate, row.typed(c.first, c.second), kStart), row.outcome)
                << row.what << " of " << c.first << " x " << c.second;
        }
    }
    std::set<std::pair<int, int>> every;
    for (int a = 6; a <= 9; ++a)
        for (int b = 6; b <= 9; ++b) every.insert({a, b});
    EXPECT_EQ(asked, every) << "every pair asked over " << kSeeds << " seeds";
}

TEST(GrownUpGate, APressSequenceLeadsToWhatTheTableSays) {
    struct Row {
        const char* what;
        std::vector<Vec2> (*presses)(int answer);
        std::vector<Outcome> outcomes;
        bool upAfter;
    };
    // A row a case, laid out by hand.
    // clang-format off
    const Row rows[] = {
        {"the right answer passes", [](int a) { return typing(a); }, {Outcome::Typed, Outcome::Passed}, false},
        {"a wrong last digit", [](int a) { return std::vector<Vec2>{key(a / 10), key((a + 1) % 10)}; },
         {Outcome::Typed, Outcome::Wrong}, false},
        {"a wrong first digit", [](int a) { return std::vector<Vec2>{key((a / 10 + 1) % 10), key(a % 10)}; },
         {Outcome::Typed, Outcome::Wrong}, false},
        {"the cross", [](int) { return std::vector<Vec2>{centre(GrownUpGate::cancelBox())}; },
         {Outcome::Cancelled}, false},
        {"the cross after a digit",
         [](int a) { return std::vector<Vec2>{key(a / 10), centre(GrownUpGate::cancelBox())}; },
         {Outcome::Typed, Outcome::Cancelled}, false},
        {"presses beside the keys", [](int) { return std::vector<Vec2>{{548, 240}, {20, 20}, {548, 620}}; },
         {Outcome::Nothing, Outcome::Nothing, Outcome::Nothing}, true},
        {"a key's very edge", [](int a) {
             const Rect r = GrownUpGate::keyBox(a / 10);
             return std::vector<Vec2>{{r.minX, r.maxY}, key(a % 10)};
         }, {Outcome::Typed, Outcome::Passed}, false},
        {"presses after it has passed", [](int a) { auto p = typing(a); p.push_back(key(1)); return p; },
         {Outcome::Typed, Outcome::Passed, Outcome::Nothing}, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        GrownUpGate gate(7);
        gate.ask(kLink);
        std::vector<Outcome> outcomes;
        for (Vec2 p : row.presses(gate.challenge().answer())) outcomes.push_back(gate.press(p, kStart));
        EXPECT_EQ(outcomes, row.outcomes) << row.what;
        EXPECT_EQ(gate.isUp(), row.upAfter) << row.what;
        EXPECT_EQ(gate.url(), kLink) << row.what;
    }
}

TEST(GrownUpGate, ThreeWrongAnswersWithinAMinuteMakeTheNextGateWaitAMinute) {
    struct Row {
        const char* what;
        std::vector<Seconds> wrongAt;  // after kStart
        Seconds askAt;
        Seconds waitLeft;
    };
    // A row a case, laid out by hand.
    // clang-format off
    const Row rows[] = {
        {"one wrong answer", {0}, 1, 0},
        {"two wrong answers", {0, 5}, 6, 0},
        {"three in twenty seconds", {0, 10, 20}, 21, 59},
        {"three in exactly a minute", {0, 30, 60}, 60, 60},
        {"three over more than a minute", {0, 40, 70}, 71, 0},
        {"the third asked again after the wait", {0, 10, 20}, 80, 0},
        {"one wrong answer after a wait", {0, 1, 2, 62}, 63, 0},
        {"three more after a wait", {0, 1, 2, 62, 63, 64}, 70, 54},
    };
    // clang-format on
    for (const Row& row : rows) {
        GrownUpGate gate(11);
        for (Seconds at : row.wrongAt) {
            gate.ask(kLink);
            ASSERT_EQ(answer(gate, gate.challenge().answer() + 1, kStart + at), Outcome::Wrong) << row.what;
        }
        ASSERT_TRUE(gate.ask(kLink)) << row.what;
        EXPECT_DOUBLE_EQ(gate.waitLeft(kStart + row.askAt), row.waitLeft) << row.what;
    }
}

TEST(GrownUpGate, AWaitingGateShowsItsClockTakesNoKeyAndAsksWhenTheMinuteIsOver) {
    GrownUpGate gate(13);
    for (Seconds at : {0.0, 1.0, 2.0}) {
        gate.ask(kLink);
        answer(gate, gate.challenge().answer() + 1, kStart + at);
    }
    gate.ask(kLink);
    const int right = gate.challenge().answer();
    const Seconds during = kStart + 30, over = kStart + 62;
    EXPECT_FALSE(drawsKeys(gate, during)) << "a clock instead of the keys";
    EXPECT_EQ(answer(gate, right, during), Outcome::Nothing) << "the right answer does nothing yet";
    EXPECT_TRUE(gate.isUp());
    EXPECT_TRUE(drawsKeys(gate, over));
    EXPECT_EQ(answer(gate, right, over), Outcome::Passed);

    gate.ask(kLink);
    gate.press(centre(GrownUpGate::cancelBox()), kStart + 63);
    EXPECT_FALSE(gate.isUp()) << "the cross closes a gate";
}

TEST(GrownUpGate, AGateAskedWhileAnotherIsUpDoesNotStack) {
    GrownUpGate gate(3);
    ASSERT_TRUE(gate.ask(kLink));
    const auto first = gate.challenge();
    EXPECT_FALSE(gate.ask("https://play.google.com/store/apps/dev?id=1"));
    EXPECT_EQ(gate.url(), kLink);
    EXPECT_EQ(gate.challenge().answer(), first.answer());
    // The one gate is answered once, and then a new one may come.
    answer(gate, first.answer(), kStart);
    EXPECT_FALSE(gate.isUp());
    EXPECT_TRUE(gate.ask("https://play.google.com/store/apps/dev?id=1"));
}

TEST(GrownUpGate, TheKeysAndTheCrossStandApartAndFitAThumbOnTheSmallestPhone) {
    // The design space stretched over a landscape phone of 640 x 360 dp; a tap target is 48 dp.
    constexpr float kDpAcross = 640.0f / 1096, kDpUp = 360.0f / 640, kThumb = 48;
    std::vector<Rect> boxes{GrownUpGate::cancelBox()};
    for (int d = 0; d <= 9; ++d) boxes.push_back(GrownUpGate::keyBox(d));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(boxes[i].width() * kDpAcross, kThumb) << "key " << i - 1;
            EXPECT_GE(boxes[i].height() * kDpUp, kThumb) << "key " << i - 1;
        }
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect a = boxes[i], b = boxes[j];
            EXPECT_TRUE(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) << i << " and " << j;
        }
    }
}

TEST(GrownUpGate, IsDrawnOnlyWhileUpAndShowsWhatWasTyped) {
    GrownUpGate gate(5);
    EXPECT_TRUE(gate.drawing(kStart).empty());
    gate.ask(kLink);
    const auto asked = gate.drawing(kStart);
    ASSERT_FALSE(asked.empty());
    // The first shape shades the whole screen; every key is drawn where it is pressed.
    EXPECT_EQ(asked.front().corners[0], (Vec2{0, 0}));
    EXPECT_EQ(asked.front().corners[2], (Vec2{1096, 640}));
    for (int d = 0; d <= 9; ++d) {
        const Rect r = GrownUpGate::keyBox(d);
        bool drawn = false;
        for (const auto& p : asked)
            drawn = drawn || (p.corners[0] == Vec2{r.minX, r.minY} && p.corners[2] == Vec2{r.maxX, r.maxY});
        EXPECT_TRUE(drawn) << "key " << d;
    }
    gate.press(key(gate.challenge().answer() / 10), kStart);
    EXPECT_GT(gate.drawing(kStart).size(), asked.size()) << "the typed digit shows in its box";
    gate.cancel();
    EXPECT_TRUE(gate.drawing(kStart).empty());
}

}  // namespace
