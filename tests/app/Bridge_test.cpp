// The message bridge: every name of the vocabulary and what reaches the
// platform for it, the advertisement fallback, and names that nearly match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Exports.hpp"
#include "app/StoreLinks.hpp"
#include "tests/support/Recorder.hpp"

namespace {

using gametest::Json;
using Calls = std::vector<std::string>;

// The platform calls among the events, one short line each; the message notes are left out.
Calls platformCalls(const std::vector<Json>& events) {
    // Event order is kept, so a comparison with an expected list also checks the sequence of
    // calls. An ad event with op "cache" and placement "home" becomes "ad cache home"; its other
    // fields, such as "shown", are dropped, so a test that needs them must read the raw events.
    Calls calls;
    for (const Json& e : events) {
        const std::string ev = e["ev"];
        if (ev == "url") calls.push_back("url " + e["url"].get<std::string>());
        if (ev == "ad") calls.push_back("ad " + e["op"].get<std::string>() + " " + e["placement"].get<std::string>());
    }
    return calls;
}

// GoogleTest builds a new fixture for each test, so an advertisement cached or forced ready in one
// test cannot change another.
class Bridge : public ::testing::Test {
protected:
    // Sends `name` and returns the platform calls it made.
    Calls send(const std::string& name) {
        // Discards what earlier sends left behind, so the result holds this message's calls alone.
        recorder.take();
        privateMessage(&name);
        return platformCalls(recorder.take());
    }
    gametest::Recorder recorder;
};

// An empty `calls` still checks something: the name must reach neither the store nor the
// advertisements.
struct Row {
    const char* name;
    Calls calls;  // with nothing cached beforehand
};

// Must stay above kVocabulary: globals of one source file are initialised in the order they are
// defined, and the icon rows read this string.
const std::string kDetails = "http://play.google.com/store/apps/details?id=";

// A row a case, laid out by hand.
// clang-format off
const Row kVocabulary[] = {
    {"rateUs", {"url market://details?id=" + std::string(store::kPackageId)}},
    {"moreGames", {"url https://play.google.com/store/apps/dev?id=" + std::string(store::kDeveloperId)}},
    {"icon1", {"url " + kDetails + std::string(store::kCrossPromotedIds[0])}},
    {"icon2", {"url " + kDetails + std::string(store::kCrossPromotedIds[1])}},
    {"icon3", {"url " + kDetails + std::string(store::kCrossPromotedIds[2])}},
    {"icon4", {"url " + kDetails + std::string(store::kCrossPromotedIds[3])}},
    {"cacheSlot2", {"ad cache home"}},
    {"showSlot2", {"ad available home", "ad cache home", "ad show gameover"}},
    {"cacheSlot3", {"ad cache gameover"}},
    {"showSlot3", {"ad available gameover", "ad cache gameover", "ad show home"}},
    {"showSlot1", {}},
    {"showSlotBT", {}},
    {"hideSlotBT", {}},
    {"cacheSlot1", {}},
    {"promo", {}},
    {"showSlotB", {}},
    {"hideSlotB", {}},
    {"loadSlotB", {}},
    {"loadBanners", {}},
    {"Vibrate", {}},
};
// clang-format on

TEST(BridgeVocabulary, EachNameMakesExactlyItsPlatformCallsWhenNothingIsCached) {
    for (const Row& row : kVocabulary) {
        // A new recorder for each row keeps the rows independent. With a shared one, the
        // cacheSlot2 row would leave home ready and the showSlot2 row after it would show home
        // instead of falling back to gameover.
        gametest::Recorder fresh;
        const std::string name = row.name;
        privateMessage(&name);
        EXPECT_EQ(platformCalls(fresh.take()), row.calls) << row.name;
    }
}

// Calls privateMessage directly, because send() filters out the message note that this test looks
// for.
TEST_F(Bridge, EveryMessageIsNotedBeforeItActs) {
    const std::string name = "showSlot2";
    privateMessage(&name);
    const std::vector<Json> events = recorder.take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["ev"], "message");
    EXPECT_EQ(events.front()["name"], "showSlot2");
}

TEST_F(Bridge, TheFourIconsOpenFourDifferentStorePages) {
    std::vector<std::string> pages;
    for (const char* icon : {"icon1", "icon2", "icon3", "icon4"}) pages.push_back(send(icon).at(0));
    // std::unique only drops equal neighbours, so the pages are sorted first. For A, B, A the
    // sorted list A, A, B would shrink, and the returned iterator would no longer be the end.
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(std::unique(pages.begin(), pages.end()), pages.end());
}

TEST_F(Bridge, ShowSlot2WithHomeReadyShowsHomeAndCachesNothing) {
    recorder.ads().force("home", true);
    EXPECT_EQ(send("showSlot2"), (Calls{"ad available home", "ad show home"}));
}

TEST_F(Bridge, ShowSlot2AfterCacheSlot2ShowsTheCachedHome) {
    // The result is ignored; what matters is that home stays ready in the same recorder for the
    // next send.
    send("cacheSlot2");
    EXPECT_EQ(send("showSlot2"), (Calls{"ad available home", "ad show home"}));
}

TEST_F(Bridge, ShowSlot2WithoutHomeShowsAReadyGameoverWithoutTestingIt) {
    recorder.ads().force("gameover", true);
    recorder.take();
    const std::string name = "showSlot2";
    privateMessage(&name);
    const std::vector<Json> events = recorder.take();
    EXPECT_EQ(platformCalls(events), (Calls{"ad available home", "ad cache home", "ad show gameover"}));
    // Read from the raw event, since the short lines look the same whether or not the
    // advertisement appeared.
    EXPECT_TRUE(events.back()["shown"].get<bool>());
}

TEST_F(Bridge, ShowSlot3WithGameoverReadyShowsGameoverAndCachesNothing) {
    recorder.ads().force("gameover", true);
    EXPECT_EQ(send("showSlot3"), (Calls{"ad available gameover", "ad show gameover"}));
}

// Matching is exact in case, blanks and line ends, and icon numbers stop at 1 and 4. The single
// event expected is the note itself.
TEST_F(Bridge, NamesThatNearlyMatchAreNotedAndDoNothing) {
    for (const char* name : {"RateUs", "RATEUS", "rateUs ", " rateUs", "showslot2", "ShowSlot2", "showSlot2 ",
                             "cacheslot2", "icon5", "icon0", "icon", "vibrate", "moreGames\n", ""}) {
        recorder.take();
        const std::string message = name;
        privateMessage(&message);
        const std::vector<Json> events = recorder.take();
        ASSERT_EQ(events.size(), 1u) << '"' << name << '"';
        EXPECT_EQ(events[0]["ev"], "message");
    }
}

// Unlike the empty string, which is noted, a null pointer leaves no event at all.
TEST_F(Bridge, ANullMessageDoesNothing) {
    recorder.take();
    privateMessage(nullptr);
    EXPECT_TRUE(recorder.take().empty());
}

TEST_F(Bridge, TheAnalyticsAndHelperHooksDoNothing) {
    recorder.take();
    logScreen();
    LogEvent();
    // "rateUs" would open a store page through privateMessage, so the empty record shows that this
    // hook does not forward to the bridge.
    AllHelper::HandleMessage("rateUs");
    AllHelper::RemoveAtIndex(3);
    EXPECT_TRUE(recorder.take().empty());
}

}  // namespace
