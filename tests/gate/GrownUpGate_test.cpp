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
    // The names stand in the order of the enumerators' values, since the outcome is cast to an
    // index. An outcome added or moved in the enum needs the same change here, or a message shows
    // the wrong name or reads past the array.
    constexpr const char* kNames[] = {"Nothing", "Typed", "Cancelled", "Wrong", "Passed"};
    *out << kNames[int(o)];
}
}  // namespace ck::gate

namespace {

constexpr const char* kLink = "market://details?id=com.cookaboo.kitchen";
// There are sixteen pairs to meet, so 2000 seeds give about 125 a pair if they come up evenly.
constexpr std::uint32_t kSeeds = 2000;
constexpr Seconds kStart = 1000;

Vec2 centre(Rect r) { return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}; }
// The point comes from the gate's own box, so the tests go on pressing the right digit when the
// layout moves.
Vec2 key(int digit) { return centre(GrownUpGate::keyBox(digit)); }

// The presses that type n on the keys, tens first.
std::vector<Vec2> typing(int n) { return {key(n / 10), key(n % 10)}; }

// Types n at `now` and says what the last key came to.
Outcome answer(GrownUpGate& gate, int n, Seconds now) {
    // The tens key's outcome is overwritten by the units key's: for 36 the caller learns what the
    // 6 led to, not that the 3 was typed.
    Outcome last = Outcome::Nothing;
    // n must lie from 0 to 99, as n / 10 has to be a digit with a key of its own.
    for (Vec2 p : typing(n)) last = gate.press(p, now);
    return last;
}

// Key 5 stands for all ten. It counts as drawn when some shape has the box's least corner first
// and its greatest corner third, compared exactly, so the drawing must carry the very figures of
// keyBox.
bool drawsKeys(const GrownUpGate& gate, Seconds now) {
    const Rect r = GrownUpGate::keyBox(5);
    for (const auto& p : gate.drawing(now))
        if (p.corners[0] == Vec2{r.minX, r.minY} && p.corners[2] == Vec2{r.maxX, r.maxY}) return true;
    return false;
}

TEST(GrownUpGate, AsksEveryProductFromSixTimesSixToNineTimesNineAndOnlyTheProductPasses) {
    struct Row {
        const char* what;
        // Whatever is typed fits two keys: the sums run from 12 to 18, the products from 36 to 81,
        // and 81 with its tens digit raised is 91. No sum equals its product either, so the wrong
        // rows are wrong for every pair.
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
            // Each row needs a gate of its own, because an answer closes the gate and a wrong one
            // leaves a wait that would swallow the next row's keys.
            GrownUpGate gate(seed);
            ASSERT_TRUE(gate.ask(kLink));
            const auto c = gate.challenge();
            ASSERT_TRUE(c.first >= 6 && c.first <= 9 && c.second >= 6 && c.second <= 9) << c.first << " x " << c.second;
            asked.insert({c.first, c.second});
            EXPECT_EQ(answer(gate, row.typed(c.first, c.second), kStart), row.outcome)
                << row.what << " of " << c.first << " x " << c.second;
        }
    }
    // The order counts, so 6 x 7 and 7 x 6 are two pairs.
    std::set<std::pair<int, int>> every;
    for (int a = 6; a <= 9; ++a)
        for (int b = 6; b <= 9; ++b) every.insert({a, b});
    EXPECT_EQ(asked, every) << "every pair asked over " << kSeeds << " seeds";
}

TEST(GrownUpGate, APressSequenceLeadsToWhatTheTableSays) {
    struct Row {
        const char* what;
        // The presses are built from the answer because the question is known only once the gate
        // is up. With 49, the wrong last digit types 4 and 0, and the wrong first digit types 5
        // and 9.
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
             // A corner of the box still counts as on the key, so the edges belong to it. The test
             // that the keys stand apart relies on this.
             const Rect r = GrownUpGate::keyBox(a / 10);
             return std::vector<Vec2>{{r.minX, r.maxY}, key(a % 10)};
         }, {Outcome::Typed, Outcome::Passed}, false},
        {"presses after it has passed", [](int a) { auto p = typing(a); p.push_back(key(1)); return p; },
         {Outcome::Typed, Outcome::Passed, Outcome::Nothing}, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        // A fresh gate remembers no wrong answer, so no wait comes between the presses, which all
        // fall at the same moment.
        GrownUpGate gate(7);
        gate.ask(kLink);
        std::vector<Outcome> outcomes;
        // The answer is read once, before the first press, so the sequence stays the same while
        // the gate changes under it.
        for (Vec2 p : row.presses(gate.challenge().answer())) outcomes.push_back(gate.press(p, kStart));
        EXPECT_EQ(outcomes, row.outcomes) << row.what;
        EXPECT_EQ(gate.isUp(), row.upAfter) << row.what;
        // The link can still be read after the gate has closed, so a host may act on the outcome
        // first and fetch the link afterwards.
        EXPECT_EQ(gate.url(), kLink) << row.what;
    }
}

// What the gate's answers came to, each at a time after kStart.
struct Answered {
    Seconds at;
    bool right;
};

// The times must leave room for the waits between: a key pressed during a wait gives Nothing, and
// the check on the outcome fails. A fatal failure here ends only this function, and the calling
// test goes on.
void answerAll(GrownUpGate& gate, const std::vector<Answered>& answers, const char* what) {
    for (const Answered& a : answers) {
        // This succeeds only if the answer before closed its gate. It does not need the wait to be
        // over, since a gate may come up while waiting.
        ASSERT_TRUE(gate.ask(kLink)) << what;
        // One above the product is at most 82, which still fits the two keys.
        const int typed = gate.challenge().answer() + (a.right ? 0 : 1);
        ASSERT_EQ(answer(gate, typed, kStart + a.at), a.right ? Outcome::Passed : Outcome::Wrong)
            << what << ", the answer at " << a.at << " s";
    }
}

TEST(GrownUpGate, EachRememberedWrongAnswerDoublesTheWaitUpToAnHourAndOneIsForgottenEachHour) {
    struct Row {
        const char* what;
        std::vector<Answered> answers;
        // Counted from kStart like the answers' times. The wait is read at this moment, which may
        // be that of the last answer itself.
        Seconds askAt;
        Seconds waitLeft;
    };
    // With n wrong answers remembered the wait is 60 s doubled n - 1 times: 60, 120, 240, 480,
    // 960, 1920. The seventh would be 3840 and is held at 3600. In the long rows each answer falls
    // just as the wait before it ends: 60 + 120 = 180, 180 + 240 = 420, and so on to 3780. For the
    // forgetting, the hour runs from the latest wrong answer: two remembered at 60 are one at
    // 3660, so a slip then makes two again and costs 120, while at 3659 it makes three and costs
    // 240.
    constexpr bool W = false, R = true;
    // A row a case, laid out by hand.
    // clang-format off
    const Row rows[] = {
        {"a grown-up asked at once", {}, 0, 0},
        {"one slip costs a minute", {{0, W}}, 1, 59},
        {"and no more", {{0, W}}, 60, 0},
        {"the slip then the product", {{0, W}, {60, R}}, 61, 0},
        {"two wrong answers: two minutes", {{0, W}, {60, W}}, 61, 119},
        {"three: four minutes", {{0, W}, {60, W}, {180, W}}, 180, 240},
        {"the seventh: an hour", {{0, W}, {60, W}, {180, W}, {420, W}, {900, W}, {1860, W}, {3780, W}}, 3780, 3600},
        {"the eighth an hour after: an hour still",
         {{0, W}, {60, W}, {180, W}, {420, W}, {900, W}, {1860, W}, {3780, W}, {7380, W}}, 7380, 3600},
        {"one of two forgotten after an hour without another", {{0, W}, {60, W}, {3660, W}}, 3660, 120},
        {"not before the hour", {{0, W}, {60, W}, {3659, W}}, 3659, 240},
        {"both forgotten after two hours", {{0, W}, {60, W}, {7260, W}}, 7260, 60},
        {"the product forgets them all", {{0, W}, {60, W}, {180, W}, {420, R}, {421, W}}, 421, 60},
    };
    // clang-format on
    for (const Row& row : rows) {
        GrownUpGate gate(11);
        answerAll(gate, row.answers, row.what);
        // The gate is brought up again so that the wait is read as a host would read it, with the
        // gate showing.
        ASSERT_TRUE(gate.ask(kLink)) << row.what;
        EXPECT_DOUBLE_EQ(gate.waitLeft(kStart + row.askAt), row.waitLeft) << row.what;
    }
}

// The readings build on one another, so their order is part of the test: each one tells the gate
// how far the clock has come since the one before.
TEST(GrownUpGate, AClockThatGoesBackCountsAsNoTimePassedWithinARun) {
    constexpr Seconds kMonth = 30 * 24 * 3600;
    GrownUpGate gate(17);
    answerAll(gate, {{0, false}}, "one slip");
    EXPECT_DOUBLE_EQ(gate.waitLeft(kStart + 20), 40);
    // Stepped back a month: neither a month's wait nor none, but the 40 s left.
    EXPECT_DOUBLE_EQ(gate.waitLeft(kStart - kMonth), 40);
    // Time counts on from the stepped-back reading: 30 s after it, 30 of the 40 s are gone.
    EXPECT_DOUBLE_EQ(gate.waitLeft(kStart - kMonth + 30), 10);
    EXPECT_DOUBLE_EQ(gate.waitLeft(kStart - kMonth + 40), 0);
}

// A store in memory, as a host's file or storage.
struct Kept : ck::gate::GateStore {
    std::string text;
    // Counting the writes tells a record saved at each answer from one saved once at the end.
    int writes = 0;
    std::string read() override { return text; }
    void write(const std::string& record) override {
        text = record;
        ++writes;
    }
};

constexpr double kWall = 1.8e9;  // a wall time in 2027

TEST(GrownUpGate, ARestartTakesUpTheWaitLeftByTheWallClockAndNeverMoreThanItsLength) {
    struct Row {
        const char* what;
        Seconds wallLater;  // the second run's wall time after the last wrong answer's
        Seconds waitLeft;
        Seconds nextWait;  // after one more wrong answer once it asks
    };
    constexpr Seconds kMonth = 30 * 24 * 3600;
    // A row a case, laid out by hand.
    // clang-format off
    const Row rows[] = {
        {"restarted at once", 0, 120, 240},
        {"restarted 5 s later", 5, 115, 240},
        {"restarted after the wait", 200, 0, 240},
        {"the wall clock a month back: the wait as it was left", -kMonth, 120, 240},
        {"the wall clock a second back", -1, 120, 240},
        {"an hour later, one forgotten", 3600 + 60, 0, 120},
        {"a day later, all forgotten", 86400, 0, 60},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The store stands outside the first gate's block, so the record outlives that gate as a
        // file outlives a run.
        Kept kept;
        {
            GrownUpGate first(19);
            // The wall clock stands still here while the host clock moves on 60 s, so the last
            // wrong answer falls at kWall exactly and wallLater can be added to it.
            first.keepIn(kept, kStart, [] { return kWall; });
            // Two wrong answers leave a wait of 120 s, from which each row starts.
            answerAll(first, {{0, false}, {60, false}}, row.what);
        }
        EXPECT_EQ(kept.writes, 2) << row.what << ": each wrong answer is written at once";
        // The next run's host clock starts anew.
        GrownUpGate second(23);
        const double wall = kWall + row.wallLater;
        // The host clock now begins at 0 instead of kStart, so only the wall clock can tell how
        // long the game was closed.
        second.keepIn(kept, 0, [wall] { return wall; });
        EXPECT_DOUBLE_EQ(second.waitLeft(0), row.waitLeft) << row.what;
        ASSERT_TRUE(second.ask(kLink));
        // The new host clock reads 0 at the start, so the wait left is also the first moment at
        // which the gate takes keys.
        const Seconds asks = row.waitLeft;
        EXPECT_EQ(answer(second, second.challenge().answer() + 1, asks), Outcome::Wrong) << row.what;
        // The next wait shows how many wrong answers came through the restart: 240 means two were
        // still remembered, 120 one and 60 none.
        EXPECT_DOUBLE_EQ(second.waitLeft(asks), row.nextWait) << row.what;
    }
}

TEST(GrownUpGate, AMissingOrDamagedRecordIsNoWaitAndTheNextAnswerWritesAGoodOne) {
    Kept good;
    {
        GrownUpGate gate(29);
        gate.keepIn(good, kStart, [] { return kWall; });
        answerAll(gate, {{0, false}}, "a slip");
    }
    const std::string line = good.text;
    // With an empty line the cut-short row below would only repeat the empty one.
    ASSERT_FALSE(line.empty());
    // The rows are refused for different reasons: text cut short, a number too many or out of
    // range, another notation, a doubled space. The last holds a zero byte, and only a string
    // built with a length reaches past it.
    const std::string damaged[] = {
        "",
        "\n",
        "garbage",
        line.substr(0, line.size() / 2),
        "cookaboo-gate 2 1 0 60000 60000 1800000000000\n",
        "cookaboo-gate 1 1 0 60000 60000 1800000000000 7\n",
        "cookaboo-gate 1 1 0 60000 90000 1800000000000\n",
        "cookaboo-gate 1 1 0 999999999999 999999999999 1800000000000\n",
        "cookaboo-gate 1 8 0 60000 60000 1800000000000\n",
        "cookaboo-gate 1 -1 0 60000 60000 1800000000000\n",
        "cookaboo-gate 1 1 0 60000 -5 1800000000000\n",
        "cookaboo-gate 1 1 0 60000 6e4 1800000000000\n",
        "cookaboo-gate 1 1 0 60000 60000 99999999999999999999999\n",
        "cookaboo-gate 1  1 0 60000 60000 1800000000000\n",
        std::string("cookaboo-gate 1 1 0 60000\0 60000 1800000000000\n", 46),
    };
    for (const std::string& text : damaged) {
        Kept kept;
        // The text has to be in the store before keepIn, which is where the gate takes it up.
        kept.text = text;
        GrownUpGate gate(31);
        gate.keepIn(kept, 0, [] { return kWall; });
        EXPECT_DOUBLE_EQ(gate.waitLeft(0), 0) << "\"" << text << "\"";
        EXPECT_EQ(gate.remembered(0), 0) << "\"" << text << "\"";
        ASSERT_TRUE(gate.ask(kLink));
        EXPECT_EQ(answer(gate, gate.challenge().answer(), 0), Outcome::Passed) << "\"" << text << "\"";
        // A right answer writes the record too, so the damaged text has been replaced by one that
        // restore accepts.
        EXPECT_TRUE(gate.restore(kept.text, kWall, 0)) << "written anew: \"" << kept.text << "\"";
    }
    // The good line itself is taken up.
    GrownUpGate gate(37);
    EXPECT_TRUE(gate.restore(line, kWall + 10, 0));
    // The slip cost 60 s and the wall clock has moved on 10.
    EXPECT_DOUBLE_EQ(gate.waitLeft(0), 50);
}

TEST(GrownUpGate, AWaitingGateShowsItsClockTakesNoKeyAndAsksWhenTheMinuteIsOver) {
    GrownUpGate gate(13);
    answerAll(gate, {{0, false}}, "one slip");
    gate.ask(kLink);
    // The question must stay the same through the wait, as this answer is typed both during it and
    // after it.
    const int right = gate.challenge().answer();
    const Seconds during = kStart + 30, over = kStart + 61;
    EXPECT_FALSE(drawsKeys(gate, during)) << "a clock instead of the keys";
    // Both keys are dropped, not stored up: a digit kept from here would spoil the answer typed
    // after the wait.
    EXPECT_EQ(answer(gate, right, during), Outcome::Nothing) << "the right answer does nothing yet";
    EXPECT_TRUE(gate.isUp());
    EXPECT_TRUE(drawsKeys(gate, over));
    EXPECT_EQ(answer(gate, right, over), Outcome::Passed);

    gate.ask(kLink);
    // The right answer has cleared the slip, so this gate is asking and not waiting.
    gate.press(centre(GrownUpGate::cancelBox()), kStart + 63);
    EXPECT_FALSE(gate.isUp()) << "the cross closes a gate";
}

TEST(GrownUpGate, AGateAskedWhileAnotherIsUpDoesNotStack) {
    GrownUpGate gate(3);
    ASSERT_TRUE(gate.ask(kLink));
    const auto first = gate.challenge();
    // The refused call must leave the link and the question of the gate that is up as they were,
    // or a pass would open a link that nobody was asked about.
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
    // The cross comes first, so box i holds digit i - 1, as the messages below have it. At this
    // scale a key must be at least 82.2 units wide and 85.3 high.
    std::vector<Rect> boxes{GrownUpGate::cancelBox()};
    for (int d = 0; d <= 9; ++d) boxes.push_back(GrownUpGate::keyBox(d));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(boxes[i].width() * kDpAcross, kThumb) << "key " << i - 1;
            EXPECT_GE(boxes[i].height() * kDpUp, kThumb) << "key " << i - 1;
        }
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect a = boxes[i], b = boxes[j];
            // Boxes that merely touch fail as well: edges count as part of a key, so a press on a
            // shared edge would belong to two.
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
    // Only the tens digit is typed, since a second one would close the gate and leave nothing
    // drawn.
    gate.press(key(gate.challenge().answer() / 10), kStart);
    EXPECT_GT(gate.drawing(kStart).size(), asked.size()) << "the typed digit shows in its box";
    gate.cancel();
    EXPECT_TRUE(gate.drawing(kStart).empty());
}

}  // namespace
