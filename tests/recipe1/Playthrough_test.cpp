// The whole of recipe one as a child cooks it: from the recipe selection
// through the three stages and back to the selection, in one headless run.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

constexpr double kLookAtSelection = 0.5;

TEST(SpaghettiRecipe, CooksFromTheSelectionThroughTheThreeStagesBackToTheSelection) {
    // The child taps the selection's first card; the recipe's first stage is asked for in that frame.
    const support::Run selection = support::runHeadless("Selection", Script().dump(kLookAtSelection).text());
    Script script;
    script.tap(kLookAtSelection,
               pointInside(dumpAt(selection, kLookAtSelection), "recipeButton1", {"recipeButton2", "recipeButton3"}));
    const support::Run chosen = support::runHeadless("Selection", script.text());
    const std::vector<Json> chosenChanges = chosen.all("scene", "replace");
    ASSERT_EQ(chosenChanges.size(), 1u);
    ASSERT_EQ(chosenChanges[0]["scene"], "Play");
    const double t0 = chosenChanges[0]["t"];
    std::vector<std::string> expectedScenes = {"run Selection", "replace Play", "enter Play"};

    // Each stage starts when the one before asks for it, at the end of the frame of the forward tap.
    double start = t0;
    std::vector<double> starts;
    for (const char* stage : {"Play", "Play1", "Play2"}) {
        starts.push_back(start);
        script.append(childTaps(stage, -1, start, true));
        start = frameEnd(scheduleOf(planOf(stage), start, true).forwardAt);
    }
    const double end = start + 1.5;
    script.dump(end);
    const support::Run run = support::runHeadless("Selection", script.text());

    for (const char* next : {"Play1", "Play2", "Selection"}) {
        expectedScenes.push_back(std::string("replace ") + next);
        expectedScenes.push_back(std::string("enter ") + next);
    }
    EXPECT_EQ(sceneEvents(run), expectedScenes);
    const std::vector<Json> changes = run.all("scene", "replace");
    ASSERT_GE(changes.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const Json& change = changes[changes.size() - 3 + k];
        EXPECT_NEAR(change["t"].get<double>(), k < 2 ? starts[k + 1] : start, 1e-3) << change;
        EXPECT_EQ(change["fade"], 1.0);
    }
    EXPECT_EQ(dumpAt(run, end)["scene"], "Selection");

    // The card and every step clicked once, every stage button clicked once, and the applause came at the end.
    EXPECT_EQ(startsOf(run, "click.mp3").size(), 1u + 4u + 5u + 2u);
    EXPECT_EQ(startsOf(run, "Click_6.mp3").size(), 3u);
    ASSERT_EQ(startsOf(run, "clap2.mp3").size(), 1u);
    EXPECT_GT(startsOf(run, "clap2.mp3")[0], starts[2]);

    // The cooking loop never doubles up and none is left playing in the selection.
    EXPECT_EQ(mostLoopsAtOnce(run), 1);
    EXPECT_EQ(loopsStillPlaying(run), 0);

    // The selection asks for its ad as the recipe is chosen, before the first stage is built; the first
    // stage asks for its ads; the way out of it shows one; the later stages send nothing of their own.
    EXPECT_EQ(run.messages(), (std::vector<std::string>{"showSlot2", "cacheSlot2", "showSlotBT", "showSlot2"}));
}

}  // namespace
