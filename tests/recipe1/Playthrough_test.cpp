// The whole of recipe one as a child cooks it: from the recipe selection
// through the three stages and back to the selection, in one headless run.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

constexpr double kLookAtSelection = 0.5;

TEST(SpaghettiRecipe, CooksFromTheSelectionThroughTheThreeStagesBackToTheSelection) {
    // The selection's first card starts the recipe; without it (not built yet) the run starts at the first stage.
    const support::Run selection = support::runHeadless("Selection", Script().dump(kLookAtSelection).text());
    const Json& cards = dumpAt(selection, kLookAtSelection);
    const bool fromSelection = support::findNode(cards, "recipeButton1") != nullptr;

    Script script;
    double t0 = 0;
    std::string first = "Play";
    std::vector<std::string> expectedScenes;
    if (fromSelection) {
        first = "Selection";
        script.tap(kLookAtSelection, pointInside(cards, "recipeButton1", {"recipeButton2", "recipeButton3"}));
        const support::Run chosen = support::runHeadless("Selection", script.text());
        const std::vector<Json> changes = chosen.all("scene", "replace");
        ASSERT_EQ(changes.size(), 1u);
        ASSERT_EQ(changes[0]["scene"], "Play");
        t0 = changes[0]["t"];
        expectedScenes = {"run Selection", "replace Play", "enter Play"};
    } else {
        expectedScenes = {"run Play"};
    }

    // Each stage starts when the one before asks for it, at the end of the frame of the forward tap.
    double start = t0;
    bool fadesIn = fromSelection;
    std::vector<double> starts;
    for (const char* stage : {"Play", "Play1", "Play2"}) {
        starts.push_back(start);
        script.append(childTaps(stage, -1, start, fadesIn));
        start = frameEnd(scheduleOf(planOf(stage), start, fadesIn).forwardAt);
        fadesIn = true;
    }
    const double end = start + 1.5;
    script.dump(end);
    const support::Run run = support::runHeadless(first, script.text());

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

    // Every step clicked once, every stage button clicked once, and the applause came at the end.
    EXPECT_EQ(startsOf(run, "click.mp3").size(), (fromSelection ? 1u : 0u) + 4u + 5u + 2u);
    EXPECT_EQ(startsOf(run, "Click_6.mp3").size(), 3u);
    ASSERT_EQ(startsOf(run, "clap2.mp3").size(), 1u);
    EXPECT_GT(startsOf(run, "clap2.mp3")[0], starts[2]);

    // The cooking loop never doubles up and none is left playing in the selection.
    EXPECT_EQ(mostLoopsAtOnce(run), 1);
    EXPECT_EQ(loopsStillPlaying(run), 0);

    // The first stage asks for its ads; the way out of it shows one; the later stages send nothing of their own.
    std::vector<std::string> expectedMessages{"cacheSlot2", "showSlotBT", "showSlot2"};
    // The selection asks for its ad as the recipe is chosen, before the first stage is built.
    if (fromSelection) expectedMessages.insert(expectedMessages.begin(), "showSlot2");
    EXPECT_EQ(run.messages(), expectedMessages);

    if (!fromSelection) GTEST_SKIP() << "Selection shows no recipe cards yet: the recipe was played from Play";
}

}  // namespace
