// What every cooking stage shares, one table over all nine: leaving by the home
// button, the forward button and the back key (their clicks, the held sound
// stopped, the messages, the target and the 1 s fade), other keys, no held
// sound starting in the frame a stage is left, and the first touch's banner ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/Launch.hpp"
#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// The stages, as the app's scene table lists them.
std::vector<std::string> stages() {
    std::vector<std::string> names;
    for (const SceneEntry& e : sceneTable())
        if (e.name.starts_with("Play")) names.emplace_back(e.name);
    return names;
}
// The one stage that keeps no held sound: its ways out stop nothing.
const std::string kWithoutHeldSound = "Play3";

// A moment of a stage the child has played `stepsDone` steps of: `at` seconds
// from the build (kFromTheBuild), into step `step`, or after the forward tap's moment (kForwardTap).
struct Moment {
    int stepsDone = 0;
    int step = kFromTheBuild;
    double at = 0;
};
double timeOf(const std::string& scene, const Moment& m) {
    if (m.step == kForwardTap) return momentOf(scene, kForwardTap, 0) + m.at;
    return momentOf(scene, m.step, m.at);
}

// The id of the last start of `file` before the frame of t, or 0.
int heldIdOf(const support::Run& run, const std::string& file, double t) {
    int id = 0;
    for (const Json& e : run.all("sound", "play"))
        if (e["file"] == file && e["t"].get<double>() < frameEnd(t) - kTraceCut) id = e["id"].get<int>();
    return id;
}

// What the frame that handles a line at t did, as short words: "play F", "stop ID", "stopAll",
// "message M", "replace S FADE".
std::vector<std::string> wordsAt(const support::Run& run, double t) {
    std::vector<std::string> words;
    for (const Json& e : eventsAt(run, t)) {
        const std::string ev = e["ev"], op = e.value("op", "");
        if (ev == "sound" && op == "play") words.push_back("play " + e["file"].get<std::string>());
        if (ev == "sound" && op == "stop") words.push_back("stop " + std::to_string(e["id"].get<int>()));
        if (ev == "sound" && op == "stopAll") words.push_back("stopAll");
        if (ev == "message") words.push_back("message " + e["name"].get<std::string>());
        if (ev == "scene" && op == "replace") {
            std::ostringstream fade;
            fade << e["fade"].get<double>();
            words.push_back("replace " + e["scene"].get<std::string>() + " " + fade.str());
        }
    }
    return words;
}

// "stop HELD" in an expected list stands for the stop of the held sound's id (0 if none has started).
std::vector<std::string> withHeldId(std::vector<std::string> words, int held) {
    for (std::string& w : words)
        if (w == "stop HELD") w = "stop " + std::to_string(held);
    return words;
}

// Nothing the stage played outlives it: no effect starts after the frame it was left in.
void expectNothingStartsAfter(const support::Run& run, double t) {
    for (const auto& [when, file] : soundsStarted(run)) EXPECT_LE(when, frameEnd(t) + kTraceCut) << file;
}

// --- The buttons -------------------------------------------------------------

struct ButtonExit {
    const char* name;
    const char* scene;
    Moment when;
    const char* button;  // "homeButton", or the stage's forward button
    const char* held;    // the held sound's file ("": the stage keeps none)
    std::vector<std::string> words;
};
void PrintTo(const ButtonExit& c, std::ostream* os) { *os << c.name; }

class StageButton : public ::testing::TestWithParam<ButtonExit> {};

TEST_P(StageButton, ClicksStopsTheHeldSoundSendsItsMessagesAndFadesForASecondToItsTarget) {
    const ButtonExit& c = GetParam();
    const double t = timeOf(c.scene, c.when);
    const Script taps = childTaps(c.scene, c.when.stepsDone).tap(t, tapPoint(c.scene, c.button));
    const support::Run run = runHeadless(c.scene, Script(taps).keepRunningUntil(t + 1.5).text());
    const int held = *c.held ? heldIdOf(run, c.held, t) : 0;
    EXPECT_EQ(wordsAt(run, t), withHeldId(c.words, held));
    const std::vector<Json> replaced = run.all("scene", "replace");
    ASSERT_EQ(replaced.size(), 1u);
    const std::vector<Json> entered = run.all("scene", "enter");
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back()["scene"], replaced[0]["scene"]);
    EXPECT_NEAR(entered.back()["t"].get<double>(), frameEnd(t) + 1.0, 2 * kFrame);
    expectNothingStartsAfter(run, t);
}

// A row a case, laid out by hand.
// clang-format off
const ButtonExit kButtonExits[] = {
    // The first touch of a recipe's first stage asks for the banner ad first. Home and Play8 send
    // "cacheSlot2" when built, Play5 "cacheSlot1": the target is built before the stage's own message.
    ButtonExit{"PlayHomeDuringTheOpening", "Play", {0, kFromTheBuild, 1.5}, "homeButton", "",
               {"message showSlotBT", "play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2",
                "replace Home 1"}},
    ButtonExit{"PlayHomeWhileTheCookingLoopPlays", "Play", {2, 1, 3.0}, "homeButton", "cooking.mp3",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"PlayNextOnceTheDishIsReady", "Play", {4, kForwardTap, 0}, "nextButton", "cooking.mp3",
               {"play Click_6.mp3", "stop HELD", "message showSlot2", "replace Play1 1"}},
    ButtonExit{"Play1HomeDuringTheOpening", "Play1", {0, kFromTheBuild, 1.0}, "homeButton", "",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Home 1"}},
    ButtonExit{"Play1HomeWhileTheCookingLoopPlays", "Play1", {3, 2, 4.0}, "homeButton", "cooking.mp3",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Home 1"}},
    ButtonExit{"Play1NextOnceShown", "Play1", {5, kForwardTap, 0}, "nextButton", "cooking.mp3",
               {"play Click_6.mp3", "stop HELD", "replace Play2 1"}},
    // Play2's home button sends its message once the fade has started.
    ButtonExit{"Play2HomeDuringTheServe", "Play2", {1, 0, 5.0}, "homeButton", "",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Home 1", "message showSlot2"}},
    ButtonExit{"Play2HomeDuringTheApplause", "Play2", {2, 1, 11.5}, "homeButton", "clap2.mp3",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Home 1", "message showSlot2"}},
    ButtonExit{"Play2ForwardDuringTheApplause", "Play2", {2, kForwardTap, 0}, "nextButton", "clap2.mp3",
               {"play Click_6.mp3", "stop HELD", "replace Selection 1"}},
    // Play3 keeps no held sound, and its buttons click "click.mp3".
    ButtonExit{"Play3HomeAtTheStartItsFirstTouch", "Play3", {0, kFromTheBuild, 0.5}, "homeButton", "",
               {"message showSlotBT", "play click.mp3", "message cacheSlot2", "message showSlot2",
                "replace Home 1"}},
    ButtonExit{"Play3HomeWhileTheChickenStepRuns", "Play3", {1, 0, 0.5}, "homeButton", "",
               {"play click.mp3", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"Play3NextAfterTheSalt", "Play3", {5, 4, 6.52}, "nextButton", "",
               {"play click.mp3", "message showSlot2", "replace Play4 1"}},
    ButtonExit{"Play4HomeBeforeTheCookingLoop", "Play4", {0, kFromTheBuild, 0.5}, "homeButton", "",
               {"play click.mp3", "stop HELD", "message cacheSlot2", "replace Home 1"}},
    ButtonExit{"Play4HomeWhileTheCookingLoopPlays", "Play4", {2, 1, 0.5}, "homeButton", "cooking.mp3",
               {"play click.mp3", "stop HELD", "message cacheSlot2", "replace Home 1"}},
    ButtonExit{"Play4NextAfterTheSecondStir", "Play4", {7, 6, 5.02}, "nextButton", "cooking.mp3",
               {"play click.mp3", "stop HELD", "message cacheSlot1", "replace Play5 1"}},
    ButtonExit{"Play5HomeWhileWaitingToServe", "Play5", {0, kFromTheBuild, 0.5}, "homeButton", "",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"Play5HomeWhileServing", "Play5", {1, 0, 5.0}, "homeButton", "",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"Play5HomeWhileWaitingForTheApplause", "Play5", {1, 0, 20.0}, "homeButton", "",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"Play5HomeAfterTheApplause", "Play5", {1, 0, 23.0}, "homeButton", "clap2.mp3",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"Play5ForwardAfterTheApplause", "Play5", {1, 0, 22.52}, "forwardButton", "clap2.mp3",
               {"play Click_6.mp3", "stop HELD", "message showSlot2", "replace Selection 1"}},
    ButtonExit{"Play6HomeAtRestItsFirstTouch", "Play6", {0, kFromTheBuild, 0.5}, "homeButton", "",
               {"message showSlotBT", "play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2",
                "replace Home 1"}},
    ButtonExit{"Play6HomeWhileTheRiceCooks", "Play6", {1, 0, 5.0}, "homeButton", "cooking.mp3",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"Play6NextWhenDone", "Play6", {4, kForwardTap, 0}, "nextButton", "cooking.mp3",
               {"play Click_6.mp3", "stop HELD", "message showSlot2", "replace Play7 1"}},
    ButtonExit{"Play7HomeAtRest", "Play7", {0, kFromTheBuild, 0.5}, "homeButton", "",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Home 1"}},
    ButtonExit{"Play7HomeWhileItCooks", "Play7", {1, 0, 5.0}, "homeButton", "cooking.mp3",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Home 1"}},
    ButtonExit{"Play7NextWhenDone", "Play7", {9, kForwardTap, 0}, "nextButton", "cooking.mp3",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Play8 1"}},
    ButtonExit{"Play8HomeDuringTheServing", "Play8", {1, 0, 5.0}, "homeButton", "",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"Play8HomeDuringTheApplause", "Play8", {1, kForwardTap, 0.5}, "homeButton", "clap2.mp3",
               {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home 1"}},
    ButtonExit{"Play8ForwardAfterTheApplause", "Play8", {1, kForwardTap, 0.02}, "nextButton", "clap2.mp3",
               {"play Click_6.mp3", "stop HELD", "message showSlot2", "replace Selection 1"}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(EveryStage, StageButton, ::testing::ValuesIn(kButtonExits),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The back key and the other keys ----------------------------------------------

struct KeyMoment {
    const char* name;
    const char* scene;
    Moment when;
    const char* held;   // "": the stage keeps no held sound
    const char* click;  // the back key's click
    bool otherKeysClick;
};
void PrintTo(const KeyMoment& c, std::ostream* os) { *os << c.name; }

class StageKeys : public ::testing::TestWithParam<KeyMoment> {};

TEST_P(StageKeys, TwoBackKeysInOneFrameClickTwiceStopTheHeldSoundAndLeaveForHomeOnceEvenMidStep) {
    const KeyMoment& c = GetParam();
    const double t = timeOf(c.scene, c.when);
    const support::Run run =
        runHeadless(c.scene, childTaps(c.scene, c.when.stepsDone).back(t).back(t).keepRunningUntil(t + 1.5).text());
    std::vector<std::string> expected = {std::string("play ") + c.click};
    if (c.scene != kWithoutHeldSound) expected.push_back("stop HELD");
    expected.insert(expected.end(),
                    {"message showSlot1", "message cacheSlot2", "replace Home 1", std::string("play ") + c.click});
    const int held = *c.held ? heldIdOf(run, c.held, t) : 0;
    if (*c.held) {
        EXPECT_NE(held, 0) << "the held sound should be playing by then";
    }
    EXPECT_EQ(wordsAt(run, t), withHeldId(expected, held));
    const std::vector<std::string> messages = run.messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "showSlot1"), 1);
    EXPECT_EQ(run.all("scene", "replace").size(), 1u);
    EXPECT_EQ(dumpAt(run, t + 1.5)["scene"], "Home");
    expectNothingStartsAfter(run, t);
}

TEST_P(StageKeys, AnswersAnyOtherKeyWithItsClickAloneOrNothing) {
    const KeyMoment& c = GetParam();
    const double t = timeOf(c.scene, c.when);
    const support::Run run =
        runHeadless(c.scene, childTaps(c.scene, c.when.stepsDone).key(t, 5).keepRunningUntil(t + 1).text());
    const std::vector<std::string> expected =
        c.otherKeysClick ? std::vector<std::string>{"play click.mp3"} : std::vector<std::string>{};
    EXPECT_EQ(wordsAt(run, t), expected);
    EXPECT_TRUE(run.all("scene", "replace").empty());
}

// A row a case, laid out by hand.
// clang-format off
const KeyMoment kKeyMoments[] = {
    KeyMoment{"PlayWhileTheCookingLoopPlays", "Play", {2, 1, 3.0}, "cooking.mp3", "m_click.mp3", false},
    KeyMoment{"Play1WhileTheCookingLoopPlays", "Play1", {3, 2, 4.0}, "cooking.mp3", "click.mp3", true},
    KeyMoment{"Play2DuringTheApplause", "Play2", {2, 1, 11.5}, "clap2.mp3", "click.mp3", true},
    KeyMoment{"Play3AtTheStart", "Play3", {0, kFromTheBuild, 0.5}, "", "click.mp3", true},
    KeyMoment{"Play3WhileTheChickenStepRuns", "Play3", {1, 0, 0.5}, "", "click.mp3", true},
    KeyMoment{"Play4BeforeTheCookingLoop", "Play4", {0, kFromTheBuild, 0.5}, "", "click.mp3", true},
    KeyMoment{"Play4WhileTheCookingLoopPlays", "Play4", {2, 1, 0.5}, "cooking.mp3", "click.mp3", true},
    KeyMoment{"Play5BeforeTheApplause", "Play5", {1, 0, 5.0}, "", "click.mp3", true},
    KeyMoment{"Play5AfterTheApplause", "Play5", {1, 0, 23.0}, "clap2.mp3", "click.mp3", true},
    KeyMoment{"Play6WhileTheRiceCooks", "Play6", {1, 0, 5.0}, "cooking.mp3", "click.mp3", true},
    KeyMoment{"Play7WhileItCooks", "Play7", {1, 0, 5.0}, "cooking.mp3", "click.mp3", true},
    KeyMoment{"Play8AfterTheApplause", "Play8", {1, kForwardTap, 0.5}, "clap2.mp3", "click.mp3", true},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(EveryStage, StageKeys, ::testing::ValuesIn(kKeyMoments),
                         [](const auto& info) { return std::string(info.param.name); });

// --- No held sound on the way out ----------------------------------------------

struct LateSound {
    const char* scene;
    int stepsDone;  // the held sound is due during the last of these steps
    const char* held;
};
void PrintTo(const LateSound& c, std::ostream* os) { *os << c.scene; }

class StageLeftAsItsHeldSoundIsDue : public ::testing::TestWithParam<LateSound> {
protected:
    // Leaves by the home button or the back key in the very frame the held sound would start.
    void leaveAsItStarts(bool byBackKey) {
        const LateSound& c = GetParam();
        const double late = scheduleOf(planOf(c.scene)).forwardAt + 1.0;
        const std::vector<double> starts =
            startsOf(runHeadless(c.scene, childTaps(c.scene, c.stepsDone).keepRunningUntil(late).text()), c.held);
        ASSERT_FALSE(starts.empty());
        // Traced times are cut, never late: a line at the start's time is handled in that frame, before its actions.
        const double t = starts.front();
        Script leave = childTaps(c.scene, c.stepsDone);
        if (byBackKey)
            leave.back(t);
        else
            leave.tap(t, tapPoint(c.scene, "homeButton"));
        const support::Run run = runHeadless(c.scene, leave.keepRunningUntil(late).text());
        EXPECT_TRUE(startsOf(run, c.held).empty());
        const std::vector<Json> changes = run.all("scene", "replace");
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0]["scene"], "Home");
        EXPECT_NEAR(changes[0]["t"].get<double>(), t, 1e-3);
    }
};

// A step that ends in the very frame the child leaves would start the held sound after the leave
// had stopped it, and it would play on in the next scene; a stage on its way out starts none.
TEST_P(StageLeftAsItsHeldSoundIsDue, ByTheHomeButtonNeverStartsIt) { leaveAsItStarts(false); }
TEST_P(StageLeftAsItsHeldSoundIsDue, ByTheBackKeyNeverStartsIt) { leaveAsItStarts(true); }

// Every stage but Play3, which keeps no held sound.
// A row a case, laid out by hand.
// clang-format off
const LateSound kLateSounds[] = {
    {"Play", 1, "cooking.mp3"},  {"Play1", 1, "cooking.mp3"}, {"Play2", 2, "clap2.mp3"}, {"Play4", 1, "cooking.mp3"},
    {"Play5", 1, "clap2.mp3"},   {"Play6", 1, "cooking.mp3"}, {"Play7", 1, "cooking.mp3"}, {"Play8", 1, "clap2.mp3"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(EveryStageWithAHeldSound, StageLeftAsItsHeldSoundIsDue, ::testing::ValuesIn(kLateSounds),
                         [](const auto& info) { return std::string(info.param.scene); });

// --- The first touch's banner ad -------------------------------------------------

struct FirstTouch {
    const char* scene;
    bool asksForTheBanner;  // the first stage of each recipe
};
void PrintTo(const FirstTouch& c, std::ostream* os) { *os << c.scene; }

class StageFirstTouch : public ::testing::TestWithParam<FirstTouch> {};

TEST_P(StageFirstTouch, AsksForTheBannerAdOnceWhereverItLandsInARecipesFirstStageAndNeverInTheOthers) {
    const FirstTouch& c = GetParam();
    // On nothing the stage tests, then on a corner, then the whole stage played.
    const Point nowhere{600, 632}, corner{10, 10};
    const support::Run run =
        runHeadless(c.scene, Script().tap(0.5, nowhere).tap(1.0, corner).append(childTaps(c.scene)).text());
    std::vector<double> sent;
    for (const Json& e : run.all("message"))
        if (e["name"] == "showSlotBT") sent.push_back(e["t"]);
    if (!c.asksForTheBanner) {
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(wordsAt(run, 0.5).empty());
        return;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0], frameEnd(0.5), kTraceCut);
    EXPECT_EQ(wordsAt(run, 0.5), std::vector<std::string>{"message showSlotBT"}) << "no sound, nothing else";
}

// A row a case, laid out by hand.
// clang-format off
const FirstTouch kFirstTouches[] = {
    {"Play", true},   {"Play1", false}, {"Play2", false}, {"Play3", true},  {"Play4", false},
    {"Play5", false}, {"Play6", true},  {"Play7", false}, {"Play8", false},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(EveryStage, StageFirstTouch, ::testing::ValuesIn(kFirstTouches),
                         [](const auto& info) { return std::string(info.param.scene); });

// Every stage has its home, forward and key cases, its first touch, and (but Play3) its held-sound case.
TEST(EveryStage, IsInEveryTable) {
    for (const std::string& s : stages()) {
        SCOPED_TRACE(s);
        bool home = false, forward = false, keys = false, late = false, touch = false;
        for (const ButtonExit& c : kButtonExits)
            (std::string(c.button) == "homeButton" ? home : forward) |= c.scene == s;
        for (const KeyMoment& c : kKeyMoments) keys |= c.scene == s;
        for (const LateSound& c : kLateSounds) late |= c.scene == s;
        for (const FirstTouch& c : kFirstTouches) touch |= c.scene == s;
        EXPECT_TRUE(home);
        EXPECT_TRUE(forward);
        EXPECT_TRUE(keys);
        EXPECT_EQ(late, s != kWithoutHeldSound);
        EXPECT_TRUE(touch);
    }
}

}  // namespace
