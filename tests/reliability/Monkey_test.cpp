// Hours of random play: no crash, no stray looping sound, no music outside
// Home's rules, bounded and repeatable object counts, a well-formed trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "tests/reliability/Monkey.hpp"
#include "tests/support/Headless.hpp"

namespace {

// Game minutes per seed; the sanitizer build asks for fewer through the environment.
double minutesPerSeed() {
    // The value is in minutes and may be a fraction such as 0.5; atof turns text that holds no
    // number into 0.
    const char* v = std::getenv("COOKABOO_MONKEY_MINUTES");
    return v ? std::atof(v) : 10.0;
}

class MonkeyTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTest, RandomPlayKeepsEveryInvariant) {
    const std::uint64_t seed = GetParam();
    // runMonkey is given seconds, so the default 10 minutes go in as 600.
    auto result = reliability::runMonkey(seed, minutesPerSeed() * 60, support::builtAssets());
    std::cout << "seed " << seed << ": " << result.gameSeconds << " game seconds, " << result.sessions << " sessions, "
              << result.taps << " taps, " << result.keys << " keys, " << result.backgrounds
              << " trips to the background; scenes entered:";
    for (auto& [name, n] : result.scenesEntered) std::cout << " " << name << " " << n;
    std::cout << "\n";
    if (result.violation) {
        // shrink gets the broken rule but not its time or detail, as both can shift once lines are
        // dropped. An empty firstScene is passed on as it is; only the printed --scene argument
        // names splashScene in its place.
        auto shortest =
            reliability::shrink(result.firstScene, result.script, result.violation->rule, support::builtAssets());
        ADD_FAILURE() << "seed " << seed << ": " << result.violation->rule << " at " << result.violation->time
                      << " s: " << result.violation->detail << "\nshortest script that reproduces it ("
                      << shortest.size() << " lines, run with --scene "
                      << (result.firstScene.empty() ? "splashScene" : result.firstScene) << "):\n"
                      << reliability::toScriptText(shortest);
    }
}

// Twelve seeds of ten game minutes: two hours of play per run.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range<std::uint64_t>(1, 13));

// Here a predicate on the script decides whether the fault is still there, so the shrinking is
// tested apart from the game.
TEST(MonkeyShrink, ShrinkingKeepsWhatTheFaultNeedsAndDropsTheRest) {
    using ck::headless::Command;
    // Of 40 commands, numbers 7 and 23 become trips to the background, which leaves 38 taps to
    // drop.
    std::vector<Command> script(40, Command{Command::Kind::Tap});
    script[7].kind = script[23].kind = Command::Kind::Background;
    // The fault needs both trips to the background.
    auto needsBoth = [](const std::vector<Command>& s) {
        // A shortened script that loses either trip counts 1 and no longer shows the fault, so
        // both must survive.
        return std::count_if(s.begin(), s.end(), [](auto& c) { return c.kind == Command::Kind::Background; }) == 2;
    };
    auto shortest = reliability::shrink(script, needsBoth);
    ASSERT_EQ(shortest.size(), 2u);
    EXPECT_EQ(shortest[0].kind, Command::Kind::Background);
}

TEST(MonkeyShrink, AReplayedScriptRoundTripsThroughItsText) {
    using ck::headless::Command;
    Command tap{Command::Kind::Tap};
    // 61/60 has no finite decimal form, so writing it as text has to round it.
    tap.time = 61.0 / 60;
    tap.point = {348, 220};
    Command back{Command::Kind::Key};
    back.time = 62.0 / 60;
    back.keyCode = ck::headless::kBackKey;
    auto parsed = ck::headless::parseScript(reliability::toScriptText({tap, back}));
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.commands.size(), 2u);
    // The time must not come back rounded up past the frame: 1.016667 * 60 is 61.00002, which ceil
    // makes 62, while 1.016666 gives 60.99996 and still 61.
    EXPECT_EQ(std::lround(std::ceil(parsed.commands[0].time * 60)), 61) << "same frame";
    EXPECT_EQ(parsed.commands[0].point, tap.point);
    EXPECT_EQ(parsed.commands[1].keyCode, ck::headless::kBackKey);
}

}  // namespace
