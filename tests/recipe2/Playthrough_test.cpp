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
    // Each stage's actions start with the frame after the one that asked for it.
    Script script;
    script.tap(kCardTap, kRecipeTwoCard);
    double origin = frameEnd(kCardTap);
    double last = 0;
    for (const char* scene : {"Play3", "Play4", "Play5"}) {
        const Plan& plan = planOf(scene);
        // The fade takes a second; the first items have arrived after two.
        script.append(childTaps(plan, -1, origin));
        last = scheduleOf(plan, origin).forwardAt;
        origin = frameEnd(last);
    }
    script.dump(last + 1.5);
    const support::Run run = support::runHeadless("Selection", script.text());

    EXPECT_EQ(sceneEvents(run),
              (std::vector<std::string>{"run Selection", "replace Play3", "enter Play3", "replace Play4", "enter Play4",
                                        "replace Play5", "enter Play5", "replace Selection", "enter Selection"}));
    EXPECT_EQ(dumpAt(run, last + 1.5)["scene"], "Selection");

    EXPECT_EQ(run.messages(), (std::vector<std::string>{"showSlot2", "cacheSlot2", "showSlotBT", "showSlot2",
                                                        "cacheSlot1", "showSlot2"}));

    // The card's click, then each stage's.
    std::vector<std::string> sounds{"click.mp3"};
    sounds.insert(sounds.end(), {"click.mp3", "click.mp3", "click.mp3", "click.mp3", "click.mp3", "click.mp3"});
    sounds.insert(sounds.end(), {"click.mp3", "cooking.mp3", "click.mp3", "Click_6.mp3", "click.mp3", "click.mp3",
                                 "click.mp3", "Click_6.mp3", "click.mp3"});
    sounds.insert(sounds.end(), {"click.mp3", "clap2.mp3", "Click_6.mp3"});
    EXPECT_EQ(run.soundsPlayed(), sounds);
}

}  // namespace
