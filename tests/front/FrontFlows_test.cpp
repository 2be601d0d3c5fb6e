// The front of the game run headless from scripts: the splash hand-over,
// Home's buttons, music switch and quit dialog, and the recipe selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Launch.hpp"
#include "app/StoreLinks.hpp"
#include "tests/support/Headless.hpp"

namespace {

using support::Json;
using Strings = std::vector<std::string>;

// Times of the scene events with this op and scene.
std::vector<double> sceneTimes(const support::Run& run, const std::string& op, const std::string& scene) {
    std::vector<double> times;
    for (const Json& e : run.all("scene", op))
        if (e["scene"] == scene) times.push_back(e["t"].get<double>());
    return times;
}

// The fade lengths of all scene changes, in the order of the trace. Comparing the whole list also
// checks how many changes there were.
std::vector<double> fades(const support::Run& run) {
    std::vector<double> out;
    for (const Json& e : run.all("scene", "replace")) out.push_back(e["fade"].get<double>());
    return out;
}

// Every link opened, in order, so a comparison also catches one opened twice or one too many.
Strings urls(const support::Run& run) {
    Strings out;
    for (const Json& e : run.all("url")) out.push_back(e["url"]);
    return out;
}

Strings musicOps(const support::Run& run) {
    Strings out;
    for (const Json& e : run.all("music")) out.push_back(e["op"]);
    return out;
}

// A node of the dump taken at time t (null json when it is missing).
Json nodeAt(const support::Run& run, double t, const std::string& name) {
    // findNode gives a pointer into the dump, so the dump is kept in a local and the node is
    // copied out before it goes.
    const Json dump = run.dumpAt(t);
    const Json* node = support::findNode(dump, name);
    EXPECT_TRUE(node) << name << " is not in the dump at " << t;
    return node ? *node : Json();
}

bool visibleAt(const support::Run& run, double t, const std::string& name) {
    // A node whose dump has no visible entry counts as hidden.
    return nodeAt(run, t, name).value("visible", false);
}

// --- Splash ----------------------------------------------------------------------

TEST(Splash, HandsOverToHomeAfterOneAndAHalfSecondsThroughAFadeOfPointEight) {
    // An empty scene name starts the game at its splash. The dump at 2.5 s keeps the run going
    // past the end of the fade.
    const support::Run run = support::runHeadless("", "at 2.5 dump\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(sceneTimes(run, "run", "splashScene").size(), 1u);
    ASSERT_EQ(sceneTimes(run, "replace", "Home").size(), 1u);
    EXPECT_NEAR(sceneTimes(run, "replace", "Home")[0], 1.5, 1e-3);
    EXPECT_EQ(fades(run), (std::vector<double>{0.8}));
    ASSERT_EQ(sceneTimes(run, "enter", "Home").size(), 1u);
    // Home is entered when the fade is over: 1.5 + 0.8 = 2.3 s.
    EXPECT_NEAR(sceneTimes(run, "enter", "Home")[0], 2.3, 1e-3);
    // Home is built at the hand-over and asks for its advertisement then.
    ASSERT_FALSE(run.all("message").empty());
    EXPECT_NEAR(run.all("message")[0]["t"].get<double>(), 1.5, 1e-3);
}

TEST(Splash, LaunchStartsTheAdClientAndLogsOnceBeforeTheSplashRuns) {
    const support::Run run = support::runHeadless("", "at 0.1 dump\n");
    // The first three events are read by index below, so the test ends here if there are fewer.
    ASSERT_GE(run.events.size(), 3u);
    EXPECT_EQ(run.events[0]["ev"], "log");
    EXPECT_EQ(run.events[0]["tag"], "main");
    EXPECT_EQ(run.events[1]["ev"], "ad");
    EXPECT_EQ(run.events[1]["op"], "init");
    EXPECT_EQ(run.events[2]["ev"], "scene");
    EXPECT_EQ(run.events[2]["scene"], "splashScene");
    EXPECT_EQ(run.all("log").size(), 1u);
}

TEST(Splash, TapsAndKeysDuringTheSplashChangeNothing) {
    // This script ends at 1.0 s, before the hand-over at 1.5 s, so not even the message Home sends
    // while being built may show up. The second run goes on to 2.0 s to see that the hand-over
    // keeps its time.
    const support::Run run =
        support::runHeadless("", "at 0.5 tap 548 320\nat 0.7 key back\nat 0.9 key 4\nat 1.0 dump\n");
    EXPECT_TRUE(run.soundsPlayed().empty());
    EXPECT_TRUE(run.messages().empty());
    const support::Run later = support::runHeadless("", "at 0.5 tap 548 320\nat 0.7 key back\nat 2.0 dump\n");
    ASSERT_EQ(sceneTimes(later, "replace", "Home").size(), 1u);
    EXPECT_NEAR(sceneTimes(later, "replace", "Home")[0], 1.5, 1e-3);
}

TEST(Splash, GoingToTheBackgroundFreezesTheCountUntilTheGameComesBack) {
    // Half a second has counted before the game goes away at 0.5 s. The remaining second starts at
    // 1.5 s, which puts the hand-over at 2.5 s.
    const support::Run run = support::runHeadless("", "at 0.5 background\nat 1.5 foreground\nat 3.0 dump\n");
    ASSERT_EQ(sceneTimes(run, "replace", "Home").size(), 1u);
    // A second away adds a second to the splash.
    EXPECT_NEAR(sceneTimes(run, "replace", "Home")[0], 2.5, 1e-3);
    // The only music event is Home's own start; coming to the foreground adds none.
    EXPECT_TRUE(musicOps(run) == Strings{"play"});
}

// --- Home: layout ---------------------------------------------------------------

struct Placed {
    // The name under which the node stands in the dump.
    const char* name;
    // The same coordinates the scripts tap at: the play button at 348, 220 is pressed with "tap
    // 348 220".
    float x, y;
    int z;
    // The node's own flag. The dialog's icons and its yes and no items carry true even while
    // quitMenu is hidden.
    bool visible;
    int opacity;
};

// A row a case, laid out by hand.
// clang-format off
const Placed kHomeLayout[] = {
    {"moreGamesButton", 248, 100, 0, true, 255},
    {"rateButton", 448, 100, 0, true, 255},
    {"playButton", 348, 220, 0, true, 255},
    {"titleText", 548, 520, 0, true, 255},
    {"soundOnItem", 1138, 560, 0, true, 255},
    {"soundOffItem", 1138, 560, 0, false, 255},
    {"yesItem", 350, 515, 0, true, 255},
    {"noItem", 680, 515, 0, true, 255},
    {"iconItems[1]", 360, 360, 0, true, 255},
    {"iconItems[2]", 660, 360, 0, true, 255},
    {"iconItems[3]", 360, 200, 0, true, 255},
    {"iconItems[4]", 660, 200, 0, true, 255},
    {"quitMenu", 0, 0, 515, false, 255},
    {"quitPanel", 550, 320, 513, false, 255},
    {"quitShade", 548, 320, 512, false, 200},
};
// clang-format on

TEST(Home, EveryFieldIsNamedAndStandsWhereTheLayoutPutsIt) {
    // The dump is taken at time 0, before the sound switch slides in, so both of its items still
    // stand at x 1138.
    const support::Run run = support::runHeadless("Home", "at 0 dump\n");
    ASSERT_EQ(run.status, 0);
    for (const Placed& p : kHomeLayout) {
        const Json n = nodeAt(run, 0, p.name);
        // The fallbacks differ from every expected value, so a missing entry fails. A fallback of
        // 0 would pass unnoticed for quitMenu, which stands at 0, 0.
        EXPECT_EQ(n.value("x", -1.0f), p.x) << p.name;
        EXPECT_EQ(n.value("y", -1.0f), p.y) << p.name;
        EXPECT_EQ(n.value("z", -1), p.z) << p.name;
        // The opposite of the expected flag is the fallback, for the same reason.
        EXPECT_EQ(n.value("visible", !p.visible), p.visible) << p.name;
        EXPECT_EQ(n.value("opacity", -1), p.opacity) << p.name;
    }
    EXPECT_EQ(nodeAt(run, 0, "playButton").value("picture", ""), "h_play.png");
    EXPECT_EQ(nodeAt(run, 0, "quitShade").value("picture", ""), "e_overlay_black.png");
}

TEST(Home, BuildingAsksForTheHomeAdvertisementAndStartsTheMusic) {
    const support::Run run = support::runHeadless("Home", "at 0.1 dump\n");
    // The whole list is compared, so building Home may send this one message and no other.
    EXPECT_EQ(run.messages(), Strings{"cacheSlot2"});
    ASSERT_EQ(run.all("music").size(), 1u);
    EXPECT_EQ(run.all("music")[0]["file"], "bg_music.mp3");
    EXPECT_EQ(run.all("music")[0]["loop"], true);
}

TEST(Home, ThePlayButtonPulsesAndTheSoundSwitchSlidesInAfterASecond) {
    // At 1.01 s the switch has not left x 1138; by 1.3 s it rests at 978, 160 further left. Both
    // items slide, though one of them is hidden, so that switching later changes the picture in
    // place.
    const support::Run run = support::runHeadless("Home", "at 1.01 dump\nat 1.3 dump\n");
    EXPECT_NEAR(nodeAt(run, 1.01, "playButton").value("sx", 0.0f), 0.9f, 1e-3);
    EXPECT_EQ(nodeAt(run, 1.01, "soundOnItem").value("x", 0.0f), 1138);
    EXPECT_NEAR(nodeAt(run, 1.3, "soundOnItem").value("x", 0.0f), 978, 1e-3);
    EXPECT_NEAR(nodeAt(run, 1.3, "soundOffItem").value("x", 0.0f), 978, 1e-3);
}

// --- Home: buttons ----------------------------------------------------------------

TEST(Home, PlayClicksAndFadesForASecondIntoSelection) {
    // The tap at 0.5 s starts a fade of one second, which is over at 1.5 s. The dump at 2.0 s
    // therefore shows Selection alone.
    const support::Run run = support::runHeadless("Home", "at 0.5 tap 348 220\nat 2.0 dump\n");
    EXPECT_EQ(run.soundsPlayed(), Strings{"Click_6.mp3"});
    ASSERT_EQ(sceneTimes(run, "replace", "Selection").size(), 1u);
    EXPECT_EQ(fades(run), (std::vector<double>{1.0}));
    EXPECT_EQ(run.dumpAt(2.0)["scene"], "Selection");
}

TEST(Home, MoreGamesOpensTheDevelopersPageAndRateOpensTheGamesListing) {
    const support::Run run = support::runHeadless("Home", "at 0.5 tap 248 100\nat 0.7 tap 448 100\n");
    EXPECT_EQ(run.soundsPlayed(), (Strings{"Click_6.mp3", "Click_6.mp3"}));
    // The first message comes from building Home, the other two from the taps, in their order.
    EXPECT_EQ(run.messages(), (Strings{"cacheSlot2", "moreGames", "rateUs"}));
    EXPECT_EQ(urls(run), (Strings{store::developerPage(), store::gameListing()}));
    EXPECT_TRUE(run.all("scene", "replace").empty());
}

// The points lie away from all visible buttons. The one message left is the one Home sends while
// being built.
TEST(Home, ATapOnNoButtonDoesNothing) {
    const support::Run run = support::runHeadless("Home", "at 0.5 tap 900 300\nat 0.6 tap 10 10\n");
    EXPECT_TRUE(run.soundsPlayed().empty());
    EXPECT_EQ(run.messages(), Strings{"cacheSlot2"});
}

TEST(Home, TwoPlayTapsBeforeTheFadeHandOverTwice) {
    // Both taps fall at the same time, before the change of scene takes hold, and each asks for a
    // change of its own.
    const support::Run run = support::runHeadless("Home", "at 0.5 tap 348 220\nat 0.5 tap 348 220\nat 0.6 dump\n");
    EXPECT_EQ(sceneTimes(run, "replace", "Selection").size(), 2u);
}

// --- Home: music switch -------------------------------------------------------------

TEST(Home, TheSoundSwitchTurnsTheMusicOffAndOnAgain) {
    const support::Run run =
        support::runHeadless("Home", "at 1.4 tap 978 560\nat 1.5 dump\nat 1.6 tap 978 560\nat 1.7 dump\n");
    EXPECT_EQ(musicOps(run), (Strings{"play", "stop", "play"}));
    EXPECT_FALSE(visibleAt(run, 1.5, "soundOnItem"));
    EXPECT_TRUE(visibleAt(run, 1.5, "soundOffItem"));
    EXPECT_TRUE(visibleAt(run, 1.7, "soundOnItem"));
    EXPECT_FALSE(visibleAt(run, 1.7, "soundOffItem"));
    // The switch makes no click of its own.
    EXPECT_TRUE(run.soundsPlayed().empty());
}

TEST(Home, TheSoundSwitchCannotBeTappedAtItsRestingPlaceDuringTheFirstSecond) {
    // At 0.5 s the switch still stands at x 1138, so this tap meets nothing and the music plays
    // on.
    const support::Run run = support::runHeadless("Home", "at 0.5 tap 978 560\nat 0.6 dump\n");
    EXPECT_EQ(musicOps(run), Strings{"play"});
    EXPECT_TRUE(visibleAt(run, 0.6, "soundOnItem"));
}

TEST(Home, ComingBackAfterSwitchingTheMusicOffStartsItAgainWithTheSwitchOn) {
    const support::Run run =
        support::runHeadless("Home", "at 1.4 tap 978 560\nat 1.6 tap 348 220\nat 3.0 key back\nat 4.2 dump\n");
    EXPECT_EQ(musicOps(run), (Strings{"play", "stop", "play"}));
    EXPECT_EQ(run.dumpAt(4.2)["scene"], "Home");
    EXPECT_TRUE(visibleAt(run, 4.2, "soundOnItem"));
    EXPECT_FALSE(visibleAt(run, 4.2, "soundOffItem"));
}

// The press comes before the game goes to the background and the release while it is there, so the
// release must not count as a tap on the switch.
TEST(Home, APressOnTheSoundSwitchCutOffByTheBackgroundLeavesItAtRestAndTheMusicPlaying) {
    const support::Run run = support::runHeadless(
        "Home",
        "at 1.3 dump\nat 1.4 press 978 560\nat 1.45 dump\nat 1.5 background\nat 1.6 release 978 560\n"
        "at 1.7 foreground\nat 1.8 dump\n");
    // The picture at rest is read from the run itself, so the test does not depend on its file
    // name.
    const std::string atRest = nodeAt(run, 1.3, "soundOnItem")["picture"];
    // Without this check, a press that missed the item would let the later comparison pass and
    // show nothing.
    EXPECT_NE(nodeAt(run, 1.45, "soundOnItem")["picture"], atRest) << "pressed";
    EXPECT_EQ(nodeAt(run, 1.8, "soundOnItem")["picture"], atRest);
    EXPECT_TRUE(visibleAt(run, 1.8, "soundOnItem"));
    EXPECT_EQ(musicOps(run), Strings{"play"});
}

// --- Home: quit dialog ------------------------------------------------------------------

const char* const kDialog[] = {"quitMenu", "quitPanel", "quitShade"};

TEST(Home, TheBackKeyOpensTheQuitDialogAndASecondOneClosesIt) {
    const support::Run run =
        support::runHeadless("Home", "at 0.5 key back\nat 0.6 dump\nat 1.0 key back\nat 1.1 dump\n");
    // Opening sends showSlot1 and showSlotBT, closing by the key sends hideSlotBT.
    EXPECT_EQ(run.messages(), (Strings{"cacheSlot2", "showSlot1", "showSlotBT", "hideSlotBT"}));
    EXPECT_EQ(run.soundsPlayed(), (Strings{"m_click.mp3", "m_click.mp3"}));
    // The dialog consists of three separate nodes, which have to appear and vanish together.
    for (const char* part : kDialog) {
        EXPECT_TRUE(visibleAt(run, 0.6, part)) << part;
        EXPECT_FALSE(visibleAt(run, 1.1, part)) << part;
    }
    EXPECT_TRUE(run.all("scene", "replace").empty());
}

TEST(Home, AKeyOtherThanBackDoesNothingAtAll) {
    // Key 4 stands for a key without a meaning here. On Home it makes no sound either, unlike on
    // Selection.
    const support::Run run = support::runHeadless("Home", "at 0.5 key 4\nat 0.6 dump\n");
    EXPECT_TRUE(run.soundsPlayed().empty());
    EXPECT_EQ(run.messages(), Strings{"cacheSlot2"});
    EXPECT_FALSE(visibleAt(run, 0.6, "quitMenu"));
}

// The quit dialog's icons and where each stands.
const struct {
    // The icon's number, used in its message "icon1", in its node's name iconItems[1] and for its
    // store link.
    int k;
    // The tap position as script text; it matches the icon's place in kHomeLayout.
    const char* at;
} kIcons[] = {{1, "360 360"}, {2, "660 360"}, {3, "360 200"}, {4, "660 200"}};

TEST(Home, EachIconClosesTheDialogAndOpensItsGamesStorePage) {
    for (const auto& icon : kIcons) {
        // Each icon gets a run of its own, because a tap on one closes the dialog.
        const support::Run run =
            support::runHeadless("Home", "at 0.5 key back\nat 0.7 tap " + std::string(icon.at) + "\nat 0.8 dump\n");
        const std::string name = "icon" + std::to_string(icon.k);
        // Closing the dialog through an icon sends no hideSlotBT, in contrast to the back key.
        EXPECT_EQ(run.messages(), (Strings{"cacheSlot2", "showSlot1", "showSlotBT", name})) << name;
        EXPECT_EQ(urls(run), Strings{store::crossPromoted(icon.k)}) << name;
        // The back key and the dialog's items have different sounds.
        EXPECT_EQ(run.soundsPlayed(), (Strings{"m_click.mp3", "click.mp3"})) << name;
        for (const char* part : kDialog) EXPECT_FALSE(visibleAt(run, 0.8, part)) << name << " " << part;
        EXPECT_TRUE(run.all("scene", "replace").empty()) << name;
    }
}

// The game a picture shows, as its source names it: the title of its SVG.
std::string gameShownBy(const std::string& picture) {
    // The game loads a PNG; its drawing has the same name with the ending .svg.
    const std::filesystem::path svg = std::filesystem::path(COOKABOO_SOURCE_DIR) / "assets" / "pictures" /
                                      std::filesystem::path(picture).replace_extension(".svg");
    std::ifstream in(svg);
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto open = text.find("<title>"), close = text.find("</title>");
    EXPECT_TRUE(open != std::string::npos && close != std::string::npos) << svg << " names no game";
    // "<title>" is 7 characters long. With it at 10 and the closing tag at 22, the title starts at
    // 17 and has 22 - 10 - 7 = 5 characters. If either tag is missing the result is empty, and the
    // caller ends its test on that.
    return open == std::string::npos || close == std::string::npos ? "" : text.substr(open + 7, close - open - 7);
}

TEST(Home, EachIconOpensTheStorePageOfTheGameItsPictureShows) {
    for (const auto& icon : kIcons) {
        const support::Run run =
            support::runHeadless("Home", "at 0.5 key back\nat 0.6 dump\nat 0.7 tap " + std::string(icon.at) + "\n");
        // The picture as Home shows it, the link as the bridge builds it from the store ids.
        const std::string picture = nodeAt(run, 0.6, "iconItems[" + std::to_string(icon.k) + "]").value("picture", "");
        const std::string game = gameShownBy(picture);
        ASSERT_FALSE(game.empty()) << picture;
        // The expected link is built from the title of the drawing and not from
        // store::crossPromoted, so two icons whose pictures or links were swapped would fail here.
        EXPECT_EQ(urls(run), Strings{"http://play.google.com/store/apps/details?id=com.cookaboo." + game})
            << "icon " << icon.k << " shows " << picture;
    }
}

TEST(Home, NoClosesTheDialogWithoutAMessage) {
    const support::Run run =
        support::runHeadless("Home", "at 0.5 key back\nat 0.7 tap 680 515\nat 0.8 dump\nat 1.0 key back\n");
    EXPECT_EQ(run.messages(), (Strings{"cacheSlot2", "showSlot1", "showSlotBT", "showSlot1", "showSlotBT"}));
    EXPECT_FALSE(visibleAt(run, 0.8, "quitMenu"));
}

TEST(Home, YesEndsTheProcessWithStatusZeroWithoutATransitionOrAMessage) {
    // A back key after the end would open the dialog again, with its sound and messages, if anything still ran.
    const support::Run run = support::runHeadless("Home", "at 0.5 key back\nat 0.7 tap 350 515\nat 5.0 key back\n");
    EXPECT_EQ(run.status, 0);
    // The end is an event in the trace, so its status can be checked apart from that of the run.
    ASSERT_EQ(run.all("exit").size(), 1u);
    EXPECT_EQ(run.all("exit")[0]["status"], 0);
    // The back key at 5.0 s would add a third sound.
    EXPECT_EQ(run.soundsPlayed(), (Strings{"m_click.mp3", "click.mp3"}));
    EXPECT_EQ(run.messages(), (Strings{"cacheSlot2", "showSlot1", "showSlotBT"}));
    EXPECT_TRUE(run.all("scene", "replace").empty());
}

TEST(Home, WithTheDialogShownThePlayButtonStillLeadsToSelectionWhereNoItemCoversIt) {
    // The point lies 78 left of the play button's centre and 90 left of the third icon's, so it
    // still meets the button but not the icon that covers much of it.
    const support::Run run = support::runHeadless("Home", "at 0.5 key back\nat 0.7 tap 270 220\n");
    EXPECT_EQ(sceneTimes(run, "replace", "Selection").size(), 1u);
}

TEST(Home, YesRunThroughTheGameBinaryExitsWithStatusZero) {
    // This time the program runs as a process of its own. The "-" arguments make it read the
    // script from its input and write the trace to its output, where the exit event is looked for
    // as plain text.
    const support::Process p = support::runGame({"--headless", "--scene", "Home", "--script", "-", "--trace", "-"},
                                                "at 0.5 key back\nat 0.7 tap 350 515\n");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_NE(p.out.find("\"ev\":\"exit\""), std::string::npos);
}

// --- Selection --------------------------------------------------------------------------

TEST(Selection, TheThreeRecipeButtonsStandSideBySide) {
    const support::Run run = support::runHeadless("Selection", "at 0 dump\n");
    // Selection sends nothing while being built, unlike Home.
    EXPECT_TRUE(run.messages().empty());
    const float xs[] = {248, 548, 848};
    for (int k = 1; k <= 3; ++k) {
        const Json b = nodeAt(run, 0, "recipeButton" + std::to_string(k));
        // Buttons are numbered from 1, the array from 0.
        EXPECT_EQ(b.value("x", 0.0f), xs[k - 1]);
        EXPECT_EQ(b.value("y", 0.0f), 270);
        EXPECT_EQ(b.value("picture", ""), "s_button_" + std::to_string(k) + ".png");
    }
}

TEST(Selection, EachRecipeButtonGrowsClicksAndLeadsToItsFirstStageWithTheHomeAdvertisement) {
    const struct {
        // The button's number, the point to tap and the name of the scene it leads to.
        int k;
        const char* at;
        const char* stage;
    } recipes[] = {{1, "248 270", "Play"}, {2, "548 270", "Play3"}, {3, "848 270", "Play6"}};
    for (const auto& r : recipes) {
        // A stage missing from the scene table ends the test here with its name, before a run is
        // started for it.
        ASSERT_TRUE(findScene(r.stage)) << r.stage << " is in the scene table";
        const support::Run run =
            support::runHeadless("Selection", "at 0.5 tap " + std::string(r.at) + "\nat 0.5 dump\n");
        const std::string button = "recipeButton" + std::to_string(r.k);
        EXPECT_FLOAT_EQ(nodeAt(run, 0.5, button).value("sx", 0.0f), 1.2f) << button;
        ASSERT_FALSE(run.soundsPlayed().empty()) << r.stage;
        EXPECT_EQ(run.soundsPlayed()[0], "click.mp3");
        ASSERT_FALSE(run.messages().empty()) << r.stage;
        // Only the first message is looked at, since the stage may send messages of its own after
        // it.
        EXPECT_EQ(run.messages()[0], "showSlot2");
        ASSERT_EQ(run.all("scene", "replace").size(), 1u) << r.stage;
        EXPECT_EQ(run.all("scene", "replace")[0]["scene"], r.stage);
        EXPECT_EQ(fades(run), (std::vector<double>{1.0}));
        // The advertisement is asked for before the stage is built.
        const std::vector<Json> ads = run.all("ad");
        ASSERT_GE(ads.size(), 2u);
        EXPECT_EQ(ads[1]["op"], "available");
        EXPECT_EQ(ads[1]["placement"], "home");
    }
}

TEST(Selection, ATapBetweenTheButtonsDoesNothingAndMakesNoSound) {
    // 398 is midway between the buttons at 248 and 548. The second point is in line with the
    // middle button but far from it in height.
    const support::Run run = support::runHeadless("Selection", "at 0.5 tap 398 270\nat 0.5 tap 548 600\nat 0.6 dump\n");
    EXPECT_TRUE(run.soundsPlayed().empty());
    EXPECT_TRUE(run.messages().empty());
    EXPECT_TRUE(run.all("scene", "replace").empty());
}

TEST(Selection, ASecondTapBeforeTheFadeSendsShowSlot2AgainAndHandsOverTwice) {
    const support::Run run = support::runHeadless("Selection", "at 0.5 tap 548 270\nat 0.5 tap 548 270\nat 0.6 dump\n");
    const Strings messages = run.messages();
    // showSlot2 is counted rather than the whole list compared, so what the stages send does not
    // matter.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "showSlot2"), 2);
    EXPECT_EQ(run.all("scene", "replace").size(), 2u);
}

TEST(Selection, TheBackKeyLeavesForHomeOnceAndASecondOneOnlyClicks) {
    // Both keys fall at 0.5 s. Each clicks, but only the first sends showSlot1 and starts the
    // fade, which is over at 1.5 s; cacheSlot2 comes from Home being built, once.
    const support::Run run = support::runHeadless("Selection", "at 0.5 key back\nat 0.5 key back\nat 1.7 dump\n");
    EXPECT_EQ(run.soundsPlayed(), (Strings{"click.mp3", "click.mp3"}));
    EXPECT_EQ(run.messages(), (Strings{"showSlot1", "cacheSlot2"}));
    ASSERT_EQ(sceneTimes(run, "replace", "Home").size(), 1u);
    EXPECT_EQ(fades(run), (std::vector<double>{1.0}));
    EXPECT_EQ(run.dumpAt(1.7)["scene"], "Home");
}

TEST(Selection, AnyOtherKeyOnlyClicks) {
    // Here the click belongs to any key press, while leaving belongs to the back key alone.
    const support::Run run = support::runHeadless("Selection", "at 0.5 key 4\nat 0.6 dump\n");
    EXPECT_EQ(run.soundsPlayed(), Strings{"click.mp3"});
    EXPECT_TRUE(run.messages().empty());
    EXPECT_TRUE(run.all("scene", "replace").empty());
}

}  // namespace
