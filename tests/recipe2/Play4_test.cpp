// Cooking the chicken in the pot: each step's key moments as a child plays
// the stage, the bottle taken during the slide-in, the cooking loop, and the
// stage's silence towards the message bridge.
#include <gtest/gtest.h>

#include "tests/recipe2/StageRun.hpp"

using namespace r2;

namespace {

enum : int { kOil, kChicken, kFirstStir, kGinger, kGarlic, kPineapple, kSecondStir };

const Look kLooks[] = {
    // The five bottle layers fly over the pot together and tip; the oil pours from 2 to 4 s.
    {.step = kOil, .after = 1.5, .node = "bottleBack", .x = 343, .y = 512},
    {.step = kOil, .after = 2.5, .node = "bottleFront", .x = 343, .y = 512, .rot = -105},
    {.step = kOil, .after = 2.5, .node = "bottleFull", .visible = false},
    {.step = kOil, .after = 2.5, .node = "bottleCut", .x = 343, .y = 512, .rot = -105, .visible = true},
    {.step = kOil, .after = 2.5, .node = "oilStream", .visible = true},
    {.step = kOil, .after = 4.2, .node = "oilStream", .visible = false},
    {.step = kOil, .after = 5.5, .node = "bottleCut", .visible = false},
    {.step = kOil, .after = 5.5, .node = "bottleHalf", .visible = true},
    {.step = kOil, .after = 6.5, .node = "bottleBack", .x = 473, .y = 190, .rot = 0},
    {.step = kOil, .after = 6.5, .node = "bottleHalf", .x = 473, .y = 190, .rot = 0},
    {.step = kOil, .after = 6.5, .node = "bottleFront", .x = 473, .y = 190, .rot = 0},
    {.step = kOil, .after = 6.5, .node = "bottleFull", .x = 343, .y = 512, .rot = -105, .visible = false},
    // The bowl tips over the pot; pieces 1 and 2 fall together at 2.5 s, and the bowl's chicken shows 0.8 until 3.5 s.
    {.step = kChicken, .after = 2.2, .node = "bowlFront", .x = 283, .y = 380, .visible = false},
    {.step = kChicken, .after = 2.6, .node = "bowlChicken", .x = 283, .y = 410, .rot = -75},
    {.step = kChicken, .after = 2.6, .node = "chickenPieces[5]", .x = 293, .y = 410, .visible = true},
    {.step = kChicken, .after = 3.0, .node = "bowlChicken", .sx = 0.8f, .sy = 0.8f},
    {.step = kChicken, .after = 3.45, .node = "bowlChicken", .sx = 0.8f, .sy = 0.8f},
    {.step = kChicken, .after = 3.6, .node = "chickenPieces[2]", .x = 233, .y = 210},
    {.step = kChicken, .after = 4.0, .node = "bowlChicken", .sx = 0.4f, .sy = 0.4f},
    {.step = kChicken, .after = 5.0, .node = "bowlChicken", .sx = 0.2f},
    {.step = kChicken, .after = 6.0, .node = "bowlChicken", .sx = 0.0f, .sy = 0.0f},
    {.step = kChicken, .after = 6.6, .node = "chickenPieces[5]", .x = 233, .y = 210, .visible = true},
    {.step = kChicken, .after = 8.0, .node = "steam", .visible = false},
    {.step = kFirstStir, .after = 0.5, .node = "bowlBack", .x = 873, .y = 160, .rot = 0},
    {.step = kFirstStir, .after = 0.5, .node = "bowlChicken", .x = 283, .y = 410, .sx = 0.0f},
    // The first stir brings the steam for good; then the second spoon stands in for the first.
    {.step = kFirstStir, .after = 0.3, .node = "steam", .visible = true},
    {.step = kGinger, .after = 0.5, .node = "spoon", .rot = 0, .visible = false},
    {.step = kGinger, .after = 0.5, .node = "secondSpoon", .x = 283, .y = 310, .visible = true},
    // Each paste jar tips over the pot from 2.5 to 4.5 s and is back in its place at 7 s.
    {.step = kGinger, .after = 3.0, .node = "gingerPaste", .x = 303, .y = 380, .rot = -105},
    {.step = kGarlic, .after = 0.5, .node = "gingerPaste", .x = 553, .y = 130, .rot = 0},
    {.step = kGarlic, .after = 3.0, .node = "garlicPaste", .x = 303, .y = 380, .rot = -105},
    {.step = kPineapple, .after = 0.5, .node = "garlicPaste", .x = 643, .y = 130, .rot = 0},
    // The tin loses its lid over the pot, pours from 2.5 to 4.5 s and comes back empty.
    {.step = kPineapple, .after = 2.2, .node = "pineappleCover", .x = 333, .y = 557, .visible = false},
    {.step = kPineapple, .after = 3.0, .node = "pineapple", .x = 333, .y = 485, .rot = -105, .visible = true},
    {.step = kPineapple, .after = 3.0, .node = "juiceStream", .visible = true},
    {.step = kPineapple, .after = 4.7, .node = "juiceStream", .visible = false},
    {.step = kPineapple, .after = 4.7, .node = "pineapple", .visible = false},
    {.step = kPineapple, .after = 4.7, .node = "pineappleEmpty", .visible = true},
    {.step = kSecondStir, .after = 0.5, .node = "pineappleEmpty", .x = 733, .y = 160, .rot = 0},
    // The stage end: the next button shows and every item on the right leaves by 700 points.
    {.step = kSecondStir, .after = 4.9, .node = "nextButton", .visible = false},
    {.step = kSecondStir, .after = 5.1, .node = "nextButton", .visible = true},
    {.step = kSecondStir, .after = 6.1, .node = "bottleBack", .x = 1173, .y = 190},
    {.step = kSecondStir, .after = 6.1, .node = "bottleFull", .x = 1043, .y = 512},
    {.step = kSecondStir, .after = 6.1, .node = "bottleFront", .x = 1173, .y = 190},
    {.step = kSecondStir, .after = 6.1, .node = "gingerPaste", .x = 1253, .y = 130},
    {.step = kSecondStir, .after = 6.1, .node = "garlicPaste", .x = 1343, .y = 130},
    {.step = kSecondStir, .after = 6.1, .node = "pineapple", .x = 1433, .y = 160},
    {.step = kSecondStir, .after = 6.1, .node = "pineappleEmpty", .x = 1433, .y = 160},
    {.step = kSecondStir, .after = 6.1, .node = "pineappleCover", .x = 1033, .y = 557},
    {.step = kSecondStir, .after = 6.1, .node = "bowlBack", .x = 1573, .y = 160},
    {.step = kSecondStir, .after = 6.1, .node = "bowlFront", .x = 983, .y = 380},
    // What stays: the cooking place, the second spoon, the steam and the fallen chicken.
    {.step = kSecondStir, .after = 6.1, .node = "stove", .x = 243, .y = 150},
    {.step = kSecondStir, .after = 6.1, .node = "secondSpoon", .x = 283, .y = 310, .rot = 0, .visible = true},
    {.step = kSecondStir, .after = 6.1, .node = "steam", .visible = true},
    {.step = kSecondStir, .after = 6.1, .node = "chickenPieces[1]", .x = 233, .y = 210, .visible = true},
};

TEST(Play4, EachStepMovesItsItemsOnTheirTimesAndClearsTheRightSideAtTheEnd) {
    const Plan& plan = planOf("Play4");
    const Trace run = playWithDumps(plan, kLooks);
    expectLooks(plan, run, kLooks);
}

TEST(Play4, IngredientsClickAndBothStirsClickSix) {
    const Plan& plan = planOf("Play4");
    const Schedule schedule = scheduleOf(plan);
    const Trace run = support::runHeadless("Play4", childPlays(plan, int(plan.steps.size())).text());
    const char* const clicks[] = {"click.mp3", "click.mp3", "Click_6.mp3", "click.mp3", "click.mp3", "click.mp3", "Click_6.mp3"};
    for (std::size_t k = 0; k < plan.steps.size(); ++k)
        EXPECT_EQ(soundsAt(run, schedule.tapAt[k]), std::vector<std::string>{clicks[k]}) << plan.steps[k].item;
}

TEST(Play4, TheCookingLoopStartsFourSecondsIntoTheOilAndEveryEffectStopsSevenSecondsIntoThePineappleJuice) {
    const Plan& plan = planOf("Play4");
    const Schedule schedule = scheduleOf(plan);
    const Trace run = support::runHeadless("Play4", childPlays(plan, int(plan.steps.size())).dump(60).text());
    const std::vector<Json> loops = run.all("sound", "play");
    std::vector<Json> cooking;
    for (const Json& e : loops)
        if (e["file"] == "cooking.mp3") cooking.push_back(e);
    ASSERT_EQ(cooking.size(), 1u);
    EXPECT_TRUE(cooking[0]["loop"].get<bool>());
    EXPECT_NEAR(cooking[0]["t"].get<double>(), schedule.startAt[kOil] + 4.0, 1e-3);
    const std::vector<Json> stopAll = run.all("sound", "stopAll");
    ASSERT_EQ(stopAll.size(), 1u);
    EXPECT_NEAR(stopAll[0]["t"].get<double>(), schedule.startAt[kPineapple] + 7.0, 1e-3);
    EXPECT_TRUE(run.all("sound", "stop").empty());
}

TEST(Play4, TheBottleTappedWhileItSlidesInStartsTheOilAndItsLayersComeBackTogether) {
    // At 1.52 s the bottle is two thirds of its way in, near x = 848.
    const double t = 1.52;
    const Trace run = support::runHeadless("Play4", Script().tap(t, {848, 190}).dump(9.0).text());
    EXPECT_EQ(soundsAt(run, t), std::vector<std::string>{"click.mp3"});
    for (const char* layer : {"bottleBack", "bottleFront", "bottleHalf", "bottleCut"}) {
        SCOPED_TRACE(layer);
        EXPECT_NEAR(nodeAt(run, 9.0, layer)["x"].get<float>(), 473, 0.6f);
        EXPECT_NEAR(nodeAt(run, 9.0, layer)["y"].get<float>(), 190, 0.6f);
    }
}

TEST(Play4, TheStageSendsNoMessageWhenBuiltTouchedOrLeftByItsButtons) {
    const Trace run = support::runHeadless(
        "Play4", Script().tap(0.3, {1000, 400}).append(childPlays(planOf("Play4"))).text());
    // Only the next stage's own build message.
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot1"});
    EXPECT_EQ(sceneEvents(run).back(), "replace Play5");
}

}  // namespace
