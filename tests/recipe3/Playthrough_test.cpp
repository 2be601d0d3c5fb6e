// Recipe three from the recipe selection to the applause and back: the child
// picks the rice card, cooks the three stages as soon as each item is
// accepted, and returns to the selection with every held sound stopped.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

// The rice card of the selection, and when the child taps it.
constexpr double kCardTap = 0.5;
const std::string kCard = "recipeButton3";

TEST(RicePlaythrough, FromTheSelectionThroughPlay6Play7AndPlay8BackToTheSelection) {
    const support::Run look = support::runHeadless("Selection", Script().dump(0.1).text());
    const std::vector<Json> dumps = look.dumps();
    const Json* card = dumps.empty() ? nullptr : support::findNode(dumps[0], kCard);
    ASSERT_NE(card, nullptr) << "the selection has no rice card";

    // Each stage starts at the end of the frame in which the tap that leads there is handled.
    Script script;
    script.tap(kCardTap, centreOf(*card));
    double t0 = frameEnd(kCardTap);
    std::vector<double> starts;
    for (const std::string scene : {"Play6", "Play7", "Play8"}) {
        starts.push_back(t0);
        script.append(childTaps(scene, -1, t0, true));
        t0 = frameEnd(scheduleOf(planOf(scene), t0, true).forwardAt);
    }
    const double back = t0;
    script.dump(back + kFadeIn + 0.5);
    const support::Run run = support::runHeadless("Selection", script.text());

    const std::vector<std::string> changes = {"replace Play6", "enter Play6", "replace Play7",     "enter Play7",
                                              "replace Play8", "enter Play8", "replace Selection", "enter Selection"};
    EXPECT_EQ(sceneChanges(run), changes);
    const std::vector<Json> replaced = run.all("scene", "replace");
    ASSERT_EQ(replaced.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(replaced[k]["t"].get<double>(), starts[k], kTraceCut);
    EXPECT_NEAR(replaced[3]["t"].get<double>(), back, kTraceCut);
    EXPECT_EQ(run.messages(), (std::vector<std::string>{"showSlot2", "cacheSlot2", "showSlotBT", "showSlot2",
                                                        "cacheSlot2", "showSlot2"}));

    // One click per accepted step: 4 + 9 + 1, and the card's.
    EXPECT_EQ(startsOf(run, "click.mp3").size(), 15u);
    EXPECT_EQ(startsOf(run, "Click_6.mp3").size(), 3u);
    EXPECT_EQ(startsOf(run, "cooking.mp3").size(), 2u);
    EXPECT_EQ(startsOf(run, "clap2.mp3").size(), 1u);

    // Back in the selection, no looping sound of the recipe is still playing.
    EXPECT_EQ(loopsStillPlaying(run), 0);
    EXPECT_EQ(dumpAt(run, back + kFadeIn + 0.5)["scene"], "Selection");
}

}  // namespace
