// The pacing of interstitials: the rule as a table of request times against
// the ones shown, and the rule between the bridge and the headless stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AdPacing.hpp"
#include "tests/support/Headless.hpp"

namespace {

using support::Json;

struct Case {
    const char* what;
    std::vector<double> requests;  // times of play of the show requests, in order
    std::vector<bool> shown;       // which of them reach the client
};

// A row a case, laid out by hand.
// clang-format off
const Case kCases[] = {
    {"nothing in the first minute", {0, 10, 59.9}, {false, false, false}},
    {"the first at the minute itself", {60}, {true}},
    {"a held request does not start the gap", {30, 61, 62}, {false, true, false}},
    {"two minutes of quiet after each one shown", {61, 120, 180.9, 181}, {true, false, false, true}},
    {"one of three in one frame", {200, 200, 200}, {true, false, false}},
    {"held requests between do not move the gap", {70, 100, 150, 189.9, 190}, {true, false, false, false, true}},
    {"one every two minutes when asked often", {60, 120, 180, 240, 300, 360, 420},
     {true, false, true, false, true, false, true}},
    {"a long quiet spell changes nothing", {65, 1000, 1001, 1120}, {true, true, false, true}},
};
// clang-format on

TEST(AdPacing, LetsThroughOnlyTheShowsTheTableAllows) {
    static_assert(pacing::kQuietStart == 60 && pacing::kShortestGap == 120, "the table is written for these numbers");
    for (const Case& c : kCases) {
        pacing::AdPacing rule;
        std::vector<bool> shown;
        for (double t : c.requests) shown.push_back(rule.allows(t));
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

// The show events of a run: placement, whether shown, whether held.
std::vector<std::string> shows(const support::Run& run) {
    std::vector<std::string> out;
    for (const Json& e : run.all("ad", "show"))
        out.push_back(e["placement"].get<std::string>() + (e["shown"].get<bool>() ? " shown" : " not shown") +
                      (e.value("held", false) ? " held" : ""));
    return out;
}

TEST(AdPacing, AThreeFingerTapOnTheSelectionAfterAMinuteShowsOneInterstitial) {
    const support::Run run = support::runHeadless(
        "Selection", "at 61 ads home ready\nat 61 tap 248 270\nat 61 tap 548 270\nat 61 tap 848 270\n");
    // Every request of the bridge is traced (each chosen stage caches "home" again as it is built);
    // the two held back never reached the stand-in.
    EXPECT_EQ(shows(run), (std::vector<std::string>{"home shown", "home not shown held", "home not shown held"}));
}

TEST(AdPacing, AShowHeldInTheFirstMinuteLeavesTheCachedAdvertisementReady) {
    const support::Run run =
        support::runHeadless("Selection", "at 1 ads home ready\nat 1 tap 248 270\nat 1 tap 548 270\n");
    EXPECT_EQ(shows(run), (std::vector<std::string>{"home not shown held", "home not shown held"}));
    const std::vector<Json> asked = run.all("ad", "available");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1]["result"].get<bool>()) << "the held show consumed nothing";
}

struct BackgroundCase {
    const char* what;
    std::string script;  // before the show, asked for by a recipe button at `tapAt`
    double tapAt;
    const char* show;
};

TEST(AdPacing, TimeInTheBackgroundIsNoTimeOfPlay) {
    // A row a case, laid out by hand.
    // clang-format off
    const BackgroundCase cases[] = {
        {"a minute of play, never away", "", 61, "home shown"},
        {"thirty seconds of play and seventy away", "at 30 background\nat 100 foreground\n", 101,
         "home not shown held"},
        {"five seconds away in sixty-five of play", "at 5 background\nat 10 foreground\n", 70, "home shown"},
        {"away twice for most of two minutes",
         "at 20 background\nat 70 foreground\nat 80 background\nat 130 foreground\n", 131, "home not shown held"},
    };
    // clang-format on
    for (const BackgroundCase& c : cases) {
        const std::string tap = "at " + std::to_string(c.tapAt);
        const support::Run run =
            support::runHeadless("Selection", c.script + tap + " ads home ready\n" + tap + " tap 248 270\n");
        EXPECT_EQ(shows(run), std::vector<std::string>{c.show}) << c.what;
    }
}

}  // namespace
