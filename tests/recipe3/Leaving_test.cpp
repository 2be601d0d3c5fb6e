// How the three rice stages are left: each button's click, the held sound it
// stops, its message and its target; the back key's guard and held-sound stop;
// and no held sound starting in the very frame a stage is left.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// The trace from the frame of a line at t up to the first scene replacement,
// as short words: "play F", "stop ID", "stopAll", "message M", "replace S".
std::vector<std::string> wordsFrom(const support::Run& run, double t) {
    std::vector<std::string> words;
    for (const Json& e : eventsFrom(run, t)) {
        const std::string ev = e["ev"], op = e.value("op", "");
        if (ev == "sound" && op == "play") words.push_back("play " + e["file"].get<std::string>());
        if (ev == "sound" && op == "stop") words.push_back("stop " + std::to_string(e["id"].get<int>()));
        if (ev == "sound" && op == "stopAll") words.push_back("stopAll");
        if (ev == "message") words.push_back("message " + e["name"].get<std::string>());
        if (ev == "scene" && op == "replace") {
            words.push_back("replace " + e["scene"].get<std::string>());
            break;
        }
    }
    return words;
}

// The id of the first effect `file` started in the run, or 0.
int idOf(const support::Run& run, const std::string& file) {
    for (const Json& e : run.all("sound", "play"))
        if (e["file"] == file) return e["id"].get<int>();
    return 0;
}

// A button tapped after the child has done `stepsDone` steps, `after` seconds
// from the start of step `fromStep`; the held sound it must stop and what the
// tap leads to ("stop HELD" stands for the stop of that sound's id, 0 if none).
struct ButtonExit {
    const char* name;
    std::string scene;
    int stepsDone, fromStep;
    double after;
    Point button;
    std::string held;
    std::vector<std::string> words;
};
void PrintTo(const ButtonExit& x, std::ostream* os) { *os << x.name; }

class Exits : public ::testing::TestWithParam<ButtonExit> {};

TEST_P(Exits, AButtonClicksStopsTheHeldSoundSendsItsMessageAndFadesForASecondToItsTarget) {
    const ButtonExit& x = GetParam();
    const double t = stepStart(x.scene, x.fromStep) + x.after;
    const support::Run run = support::runHeadless(x.scene, childTaps(x.scene, x.stepsDone).tap(t, x.button).text());
    std::vector<std::string> expected = x.words;
    for (std::string& w : expected)
        if (w == "stop HELD") w = "stop " + std::to_string(x.held.empty() ? 0 : idOf(run, x.held));
    EXPECT_EQ(wordsFrom(run, t), expected);
    const std::vector<Json> replaced = run.all("scene", "replace");
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_NEAR(replaced[0]["t"].get<double>(), frameEnd(t), kTraceCut);
    EXPECT_DOUBLE_EQ(replaced[0]["fade"].get<double>(), 1.0);
}

const Point kHome{73, 590}, kForward{1018, 590};

INSTANTIATE_TEST_SUITE_P(
    RiceStages, Exits,
    ::testing::Values(
        // The target is built before the message goes out: Home and Play8 send "cacheSlot2"
        // when built. The home tap is Play6's first touch and sends "showSlotBT" first.
        ButtonExit{"Play6HomeAtRest", "Play6", 0, 0, 0.5, kHome, "",
                   {"message showSlotBT", "play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2",
                    "replace Home"}},
        ButtonExit{"Play6HomeWhileTheRiceCooks", "Play6", 1, 0, 5.0, kHome, "cooking.mp3",
                   {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home"}},
        ButtonExit{"Play6NextWhenDone", "Play6", 4, 4, 0, kForward, "cooking.mp3",
                   {"play Click_6.mp3", "stop HELD", "message showSlot2", "replace Play7"}},
        ButtonExit{"Play7HomeAtRest", "Play7", 0, 0, 0.5, kHome, "",
                   {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Home"}},
        ButtonExit{"Play7HomeWhileItCooks", "Play7", 1, 0, 5.0, kHome, "cooking.mp3",
                   {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Home"}},
        ButtonExit{"Play7NextWhenDone", "Play7", 9, 9, 0, kForward, "cooking.mp3",
                   {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "replace Play8"}},
        ButtonExit{"Play8HomeDuringTheServing", "Play8", 1, 0, 5.0, kHome, "",
                   {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home"}},
        ButtonExit{"Play8HomeDuringTheApplause", "Play8", 1, 1, 0.5, kHome, "clap2.mp3",
                   {"play Click_6.mp3", "stop HELD", "message cacheSlot2", "message showSlot2", "replace Home"}},
        ButtonExit{"Play8ForwardAfterTheApplause", "Play8", 1, 1, 0.02, kForward, "clap2.mp3",
                   {"play Click_6.mp3", "stop HELD", "message showSlot2", "replace Selection"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A moment in a stage while its held sound plays (or, for Play8, after the applause).
struct HeldMoment {
    const char* name;
    std::string scene;
    int stepsDone, fromStep;
    double after;
    std::string held;
};
void PrintTo(const HeldMoment& m, std::ostream* os) { *os << m.name; }

class BackKey : public ::testing::TestWithParam<HeldMoment> {};

TEST_P(BackKey, TwoBackKeysInOneFrameClickTwiceStopTheHeldSoundAndLeaveToHomeOnce) {
    const HeldMoment& m = GetParam();
    const double t = stepStart(m.scene, m.fromStep) + m.after;
    const support::Run run = support::runHeadless(m.scene, childTaps(m.scene, m.stepsDone).back(t).back(t).text());
    const std::string held = "stop " + std::to_string(idOf(run, m.held));
    // Home is built before the replacement is asked for, and sends its "cacheSlot2".
    const std::vector<std::string> words = {"play click.mp3", held, "message showSlot1", "message cacheSlot2",
                                            "replace Home"};
    EXPECT_EQ(wordsFrom(run, t), words);
    int clicks = 0;
    for (const auto& [when, file] : soundsStarted(run))
        clicks += file == "click.mp3" && when >= frameEnd(t) - kTraceCut;
    EXPECT_EQ(clicks, 2);
    const std::vector<std::string> messages = run.messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "showSlot1"), 1);
    EXPECT_EQ(run.all("scene", "replace").size(), 1u);
    EXPECT_NE(idOf(run, m.held), 0);
}

TEST_P(BackKey, AnotherKeyOnlyClicks) {
    const HeldMoment& m = GetParam();
    const double t = stepStart(m.scene, m.fromStep) + m.after;
    const support::Run run = support::runHeadless(m.scene, childTaps(m.scene, m.stepsDone).key(t, 4).text());
    EXPECT_EQ(wordsFrom(run, t), std::vector<std::string>{"play click.mp3"});
    EXPECT_TRUE(run.all("scene", "replace").empty());
}

INSTANTIATE_TEST_SUITE_P(RiceStages, BackKey,
                         ::testing::Values(HeldMoment{"Play6WhileTheRiceCooks", "Play6", 1, 0, 5.0, "cooking.mp3"},
                                           HeldMoment{"Play7WhileItCooks", "Play7", 1, 0, 5.0, "cooking.mp3"},
                                           HeldMoment{"Play8AfterTheApplause", "Play8", 1, 1, 0.5, "clap2.mp3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The moment a stage's held sound starts, and a way out taken in that very frame.
struct LeaveAsItStarts {
    const char* name;
    std::string scene;
    int stepsDone;
    std::string held;
    bool byBackKey;
};
void PrintTo(const LeaveAsItStarts& l, std::ostream* os) { *os << l.name; }

class LeavingAsTheHeldSoundStarts : public ::testing::TestWithParam<LeaveAsItStarts> {};

TEST_P(LeavingAsTheHeldSoundStarts, KeepsItFromStartingSoNothingOutlivesTheStage) {
    const LeaveAsItStarts& l = GetParam();
    const double late = scheduleOf(planOf(l.scene)).forwardAt + 1.0;
    const std::vector<double> starts =
        startsOf(support::runHeadless(l.scene, childTaps(l.scene, l.stepsDone).dump(late).text()), l.held);
    ASSERT_EQ(starts.size(), 1u);
    // Traced times are cut, never late: a line at the start's time is handled in that frame, before its actions.
    const double sameFrame = starts[0];
    Script script = childTaps(l.scene, l.stepsDone);
    if (l.byBackKey) script.back(sameFrame); else script.tap(sameFrame, {73, 590});
    script.dump(late);
    const support::Run run = support::runHeadless(l.scene, script.text());
    EXPECT_TRUE(startsOf(run, l.held).empty());
    ASSERT_EQ(run.all("scene", "replace").size(), 1u);
    EXPECT_EQ(run.all("scene", "replace")[0]["scene"], "Home");
}

INSTANTIATE_TEST_SUITE_P(
    RiceStages, LeavingAsTheHeldSoundStarts,
    ::testing::Values(LeaveAsItStarts{"Play6HomeButton", "Play6", 1, "cooking.mp3", false},
                      LeaveAsItStarts{"Play6BackKey", "Play6", 1, "cooking.mp3", true},
                      LeaveAsItStarts{"Play7HomeButton", "Play7", 1, "cooking.mp3", false},
                      LeaveAsItStarts{"Play7BackKey", "Play7", 1, "cooking.mp3", true},
                      LeaveAsItStarts{"Play8HomeButton", "Play8", 1, "clap2.mp3", false},
                      LeaveAsItStarts{"Play8BackKey", "Play8", 1, "clap2.mp3", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
