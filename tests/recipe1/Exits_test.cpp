// How recipe one's stages are left: the home and forward buttons (their
// sound, the held sound stopped, the message, the target), the back key and
// its guard, and no held sound that starts on the way out.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// The id of the last `file` started before t, or 0.
double lastIdOf(const support::Run& run, const std::string& file, double t) {
    // Later matches overwrite earlier ones, so the loop ends with the newest id, and 0 means
    // nothing matched. The cutoff a millisecond before frameEnd(t) leaves out plays traced in the
    // frame of t itself. The id tells what was started, not what still sounds: Play1's loop is
    // silenced by a stopAll before the forward button shows, yet the stage is still expected to
    // stop that id.
    double id = 0;
    for (const Json& e : run.all("sound", "play"))
        if (e["file"] == file && e["t"].get<double>() < frameEnd(t) - 1e-3) id = e["id"];
    return id;
}

// What a frame and the next one did that matters for leaving: sounds, the ad requests of a leave, scene changes.
std::vector<std::string> leaveEvents(const support::Run& run, double t) {
    std::vector<std::string> out;
    for (const Json& e : run.events) {
        const double et = e["t"];
        // What happens in the frame holding t is traced at frameEnd(t), and the next frame's
        // events kFrame later. The window covers both stamps, with a millisecond of slack on
        // either side for rounding.
        if (et < frameEnd(t) - 1e-3 || et > frameEnd(t) + kFrame + 1e-3) continue;
        const std::string ev = e["ev"];
        if (ev == "sound" && e["op"] == "play") out.push_back("play " + e["file"].get<std::string>());
        // The id goes through int so that it prints as "stop 7" and not "stop 7.000000"; the
        // expected strings are built the same way. The fade further down keeps its six decimals
        // and is matched with std::to_string(1.0).
        if (ev == "sound" && e["op"] == "stop") out.push_back("stop " + std::to_string(int(e["id"].get<double>())));
        if (ev == "message" && (e["name"] == "showSlot1" || e["name"] == "showSlot2"))
            out.push_back("message " + e["name"].get<std::string>());
        if (ev == "scene" && e["op"] == "replace")
            out.push_back("replace " + e["scene"].get<std::string>() + " " + std::to_string(e["fade"].get<double>()));
    }
    return out;
}

// --- The buttons -------------------------------------------------------------

struct ButtonExit {
    const char* what;
    const char* scene;
    // How many of the child's taps come before the leave. Where `step` is a plain number this is
    // step + 1, so the moment is counted from the step that the last of those taps began.
    int stepsTaken;
    const char* button;
    int step;
    double at;
    const char* heldFile;  // "": the stage holds no sound yet
    const char* message;   // "": none
    // Play2's home button sends its message after the scene change, Play's before it. The events
    // are compared in order, so the row has to say which.
    bool messageAfterChange;
    const char* target;
};
void PrintTo(const ButtonExit& c, std::ostream* os) { *os << c.what; }

class StageButton : public ::testing::TestWithParam<ButtonExit> {};

// The comparison covers order as well as content. For PlayHomeDuringTheOpening the expected list
// is "play Click_6.mp3", "stop 0", "message showSlot2", "replace Home 1.000000": with no held
// sound yet, the stage still sends a stop, with id 0.
TEST_P(StageButton, ClicksStopsTheHeldSoundSendsItsMessageAndFadesToItsTarget) {
    const ButtonExit& c = GetParam();
    const double t = momentOf(c.scene, c.step, c.at);
    const support::Run run = support::runHeadless(
        c.scene, childTaps(c.scene, c.stepsTaken).tap(t, tapPoint(c.scene, c.button)).dump(t + 1.5).text());
    const int held = int(std::string(c.heldFile).empty() ? 0 : lastIdOf(run, c.heldFile, t));
    // Without this check a sound that never started would give id 0, and the test would go on to
    // expect "stop 0" and could pass for the wrong reason.
    if (*c.heldFile) {
        ASSERT_NE(held, 0) << "the held sound should be playing by then";
    }
    const std::string change = std::string("replace ") + c.target + " " + std::to_string(1.0);
    std::vector<std::string> expected{"play Click_6.mp3", "stop " + std::to_string(held)};
    const std::string message = std::string("message ") + c.message;
    if (*c.message && !c.messageAfterChange) expected.push_back(message);
    expected.push_back(change);
    if (*c.message && c.messageAfterChange) expected.push_back(message);
    EXPECT_EQ(leaveEvents(run, t), expected);

    // The last scene entered must be the target, one second of fade after the leave, give or take
    // two frames. The dump at t + 1.5 comes half a second later still, so it already shows the new
    // scene.
    const std::vector<Json> entered = run.all("scene", "enter");
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back()["scene"], c.target);
    EXPECT_NEAR(entered.back()["t"].get<double>(), frameEnd(t) + 1.0, 2 * kFrame);
    EXPECT_EQ(dumpAt(run, t + 1.5)["scene"], c.target);
    // Nothing the stage played outlives it.
    for (const auto& [when, file] : soundsStarted(run)) EXPECT_LE(when, frameEnd(t) + 1e-3) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Spaghetti, StageButton,
    ::testing::Values(
        ButtonExit{"PlayHomeDuringTheOpening", "Play", 0, "homeButton", -1, 1.5, "", "showSlot2", false, "Home"},
        ButtonExit{"PlayHomeWhileTheCookingLoopPlays", "Play", 2, "homeButton", 1, 3.0, "cooking.mp3", "showSlot2",
                   false, "Home"},
        ButtonExit{"PlayNextOnceTheDishIsReady", "Play", 4, "nextButton", kForwardTap, 0, "cooking.mp3", "showSlot2",
                   false, "Play1"},
        ButtonExit{"Play1HomeDuringTheOpening", "Play1", 0, "homeButton", -1, 1.0, "", "", false, "Home"},
        ButtonExit{"Play1HomeWhileTheCookingLoopPlays", "Play1", 3, "homeButton", 2, 4.0, "cooking.mp3", "", false,
                   "Home"},
        ButtonExit{"Play1NextOnceShown", "Play1", 5, "nextButton", kForwardTap, 0, "cooking.mp3", "", false, "Play2"},
        ButtonExit{"Play2HomeDuringTheServe", "Play2", 1, "homeButton", 0, 5.0, "", "showSlot2", true, "Home"},
        ButtonExit{"Play2HomeDuringTheApplause", "Play2", 2, "homeButton", 1, 11.5, "clap2.mp3", "showSlot2", true,
                   "Home"},
        ButtonExit{"Play2ForwardDuringTheApplause", "Play2", 2, "nextButton", kForwardTap, 0, "clap2.mp3", "", false,
                   "Selection"}),
    [](const auto& info) { return std::string(info.param.what); });

// --- The back key --------------------------------------------------------------

struct BackKey {
    const char* scene;
    int stepsTaken;
    int step;
    double at;
    const char* heldFile;
    const char* click;
    bool clicksOnOtherKeys;
};
void PrintTo(const BackKey& c, std::ostream* os) { *os << c.scene; }

class StageBackKey : public ::testing::TestWithParam<BackKey> {};

TEST_P(StageBackKey, LeavesOnceForHomeStoppingTheHeldSoundEvenMidStep) {
    const BackKey& c = GetParam();
    const double t = momentOf(c.scene, c.step, c.at);
    // Both presses land at the same moment. The first one leaves; the second gets its click but no
    // further stop, message or change, which is the lone click closing the expected list. Running
    // to t + 3 goes well past the one-second fade, so a late second change would be counted too.
    const support::Run run =
        support::runHeadless(c.scene, childTaps(c.scene, c.stepsTaken).back(t).back(t).keepRunningUntil(t + 3).text());
    const double held = lastIdOf(run, c.heldFile, t);
    ASSERT_NE(held, 0);
    const std::vector<std::string> expected{std::string("play ") + c.click, "stop " + std::to_string(int(held)),
                                            "message showSlot1", "replace Home " + std::to_string(1.0),
                                            std::string("play ") + c.click};
    EXPECT_EQ(leaveEvents(run, t), expected);
    EXPECT_EQ(run.all("scene", "replace").size(), 1u);
    for (const auto& [when, file] : soundsStarted(run)) EXPECT_LE(when, frameEnd(t) + 1e-3) << file;
}

TEST_P(StageBackKey, AnswersAnyOtherKeyWithItsClickAloneOrNothing) {
    const BackKey& c = GetParam();
    const double t = momentOf(c.scene, c.step, c.at);
    const support::Run run =
        support::runHeadless(c.scene, childTaps(c.scene, c.stepsTaken).key(t, 5).keepRunningUntil(t + 3).text());
    const std::vector<std::string> expected =
        c.clicksOnOtherKeys ? std::vector<std::string>{"play click.mp3"} : std::vector<std::string>{};
    EXPECT_EQ(leaveEvents(run, t), expected);
    EXPECT_TRUE(run.all("scene", "replace").empty());
}

// Cases are named by scene alone, which works while each scene has one row. A second row for the
// same scene would repeat a name, and GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Spaghetti, StageBackKey,
                         ::testing::Values(BackKey{"Play", 2, 1, 3.0, "cooking.mp3", "m_click.mp3", false},
                                           BackKey{"Play1", 3, 2, 4.0, "cooking.mp3", "click.mp3", true},
                                           BackKey{"Play2", 2, 1, 11.5, "clap2.mp3", "click.mp3", true}),
                         [](const auto& info) { return std::string(info.param.scene); });

// --- No held sound on the way out ----------------------------------------------

struct LateSound {
    const char* what;
    const char* scene;
    int stepsTaken;
    const char* heldFile;
    bool byBackKey;
};
void PrintTo(const LateSound& c, std::ostream* os) { *os << c.what; }

class StageOnItsWayOut : public ::testing::TestWithParam<LateSound> {};

// A step that ends in the very frame the child leaves would start the held sound after the leave
// had stopped it, and it would play on in the next scene; a stage on its way out starts none.
TEST_P(StageOnItsWayOut, StartsNoHeldSoundInTheFrameItIsLeft) {
    // Two runs share the same taps. The first is left alone and tells when the held sound starts;
    // the second leaves at that very time and must trace no start at all. This relies on the same
    // taps giving the same frame times in both runs.
    const LateSound& c = GetParam();
    const Script taps = childTaps(c.scene, c.stepsTaken);
    const double end = scheduleOf(planOf(c.scene)).forwardAt;
    const std::vector<double> starts =
        startsOf(support::runHeadless(c.scene, Script(taps).keepRunningUntil(end).text()), c.heldFile);
    ASSERT_FALSE(starts.empty());
    // Traced times are cut, never late: a line at the start's time lands in that very frame.
    const double t = starts.front();
    Script leave = taps;
    if (c.byBackKey)
        leave.back(t);
    else
        leave.tap(t, tapPoint(c.scene, "homeButton"));
    const support::Run run = support::runHeadless(c.scene, leave.keepRunningUntil(end).text());
    EXPECT_TRUE(startsOf(run, c.heldFile).empty());
    const std::vector<Json> changes = run.all("scene", "replace");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["scene"], "Home");
    // Shows that the leave did land in the frame where the sound would have started. An earlier
    // leave would also give silence, but would prove nothing about the two meeting.
    EXPECT_NEAR(changes[0]["t"].get<double>(), starts.front(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Spaghetti, StageOnItsWayOut,
    ::testing::Values(LateSound{"PlayHomeAsThePourEnds", "Play", 1, "cooking.mp3", false},
                      LateSound{"PlayBackKeyAsThePourEnds", "Play", 1, "cooking.mp3", true},
                      LateSound{"Play1HomeAsTheGarlicStepEnds", "Play1", 1, "cooking.mp3", false},
                      LateSound{"Play1BackKeyAsTheGarlicStepEnds", "Play1", 1, "cooking.mp3", true},
                      LateSound{"Play2HomeAsTheApplauseWouldStart", "Play2", 2, "clap2.mp3", false},
                      LateSound{"Play2BackKeyAsTheApplauseWouldStart", "Play2", 2, "clap2.mp3", true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
