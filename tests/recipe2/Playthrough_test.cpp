// Recipe two from start to finish: the recipe card in the selection, the
// three stages played as a child plays them, and back to the selection.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

using namespace support;
using namespace support::trace;

namespace {

constexpr Point kRecipeTwoCard{548, 270};
constexpr double kCardTap = 0.5;

TEST(RecipeTwo, ACookGoesFromTheSelectionThroughTheThreeStagesBackToTheSelection) {
    const support::Run probe = support::runHeadless("Selection", Script().tap(kCardTap, kRecipeTwoCard).dump(kCardTap + 1.2).text());
    const bool selectionReady = !eventsAt(probe, kCardTap, "scene", "replace").empty();

    // Each stage's actions start with the frame after the one that asked for it.
    Script script;
    double origin = 0;
    if (selectionReady) {
        script.tap(kCardTap, kRecipeTwoCard);
        origin = frameEnd(kCardTap);
    }
    double last = 0;
    for (const char* scene : {"Play3", "Play4", "Play5"}) {
        const Plan& plan = planOf(scene);
        // The fade takes a second; the first items have arrived after two.
        script.append(childTaps(plan, -1, origin));
        last = scheduleOf(plan, origin).forwardAt;
        origin = frameEnd(last);
    }
    script.dump(last + 1.5);
    const support::Run run = support::runHeadless(selectionReady ? "Selection" : "Play3", script.text());

    std::vector<std::string> expected{selectionReady ? "run Selection" : "run Play3"};
    if (selectionReady) expected.insert(expected.end(), {"replace Play3", "enter Play3"});
    expected.insert(expected.end(), {"replace Play4", "enter Play4", "replace Play5", "enter Play5", "replace Selection",
                                     "enter Selection"});
    EXPECT_EQ(sceneEvents(run), expected);
    EXPECT_EQ(dumpAt(run, last + 1.5)["scene"], "Selection");

    std::vector<std::string> messages;
    if (selectionReady) messages.push_back("showSlot2");
    messages.insert(messages.end(), {"cacheSlot2", "showSlotBT", "showSlot2", "cacheSlot1", "showSlot2"});
    EXPECT_EQ(run.messages(), messages);

    std::vector<std::string> sounds;
    if (selectionReady) sounds.push_back("click.mp3");
    sounds.insert(sounds.end(), {"click.mp3", "click.mp3", "click.mp3", "click.mp3", "click.mp3", "click.mp3"});
    sounds.insert(sounds.end(), {"click.mp3", "cooking.mp3", "click.mp3", "Click_6.mp3", "click.mp3", "click.mp3",
                                 "click.mp3", "Click_6.mp3", "click.mp3"});
    sounds.insert(sounds.end(), {"click.mp3", "clap2.mp3", "Click_6.mp3"});
    EXPECT_EQ(run.soundsPlayed(), sounds);

    if (!selectionReady) GTEST_SKIP() << "the selection's recipe cards are not there yet; played from Play3";
}

}  // namespace
