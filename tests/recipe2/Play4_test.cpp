// Cooking the chicken in the pot: each step's key moments as a child plays
// the stage, the bottle taken during the slide-in, the cooking loop, and the
// stage's silence towards the message bridge.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

using namespace support;
using namespace support::trace;

namespace {

enum : int { kOil, kChicken, kFirstStir, kGinger, kGarlic, kPineapple, kSecondStir };

// A moment `after` seconds into a step of the child's playthrough.
double at(int step, double after) { return stepStart("Play4", step) + after; }

// A row a case, laid out by hand.
// clang-format off
const Look kLooks[] = {
    // The five bottle layers fly over the pot together and tip; the oil pours from 2 to 4 s.
    {.at = at(kOil, 1.5), .node = "bottleBack", .x = 343, .y = 512},
    {.at = at(kOil, 2.5), .node = "bottleFront", .x = 343, .y = 512, .rot = -105},
    {.at = at(kOil, 2.5), .node = "bottleFull", .visible = false},
    {.at = at(kOil, 2.5), .node = "bottleCut", .x = 343, .y = 512, .rot = -105, .visible = true},
    {.at = at(kOil, 2.5), .node = "oilStream", .visible = true},
    {.at = at(kOil, 4.2), .node = "oilStream", .visible = false},
    {.at = at(kOil, 5.5), .node = "bottleCut", .visible = false},
    {.at = at(kOil, 5.5), .node = "bottleHalf", .visible = true},
    {.at = at(kOil, 6.5), .node = "bottleBack", .x = 473, .y = 190, .rot = 0},
    {.at = at(kOil, 6.5), .node = "bottleHalf", .x = 473, .y = 190, .rot = 0},
    {.at = at(kOil, 6.5), .node = "bottleFront", .x = 473, .y = 190, .rot = 0},
    {.at = at(kOil, 6.5), .node = "bottleFull", .x = 343, .y = 512, .rot = -105, .visible = false},
    // The bowl tips over the pot; pieces 1 and 2 fall together at 2.5 s, and the bowl's chicken shows 0.8 until 3.5 s.
    {.at = at(kChicken, 2.2), .node = "bowlFront", .x = 283, .y = 380, .visible = false},
    {.at = at(kChicken, 2.6), .node = "bowlChicken", .x = 283, .y = 410, .rot = -75},
    {.at = at(kChicken, 2.6), .node = "chickenPieces[5]", .x = 293, .y = 410, .visible = true},
    {.at = at(kChicken, 3.0), .node = "bowlChicken", .sx = 0.8f, .sy = 0.8f},
    {.at = at(kChicken, 3.45), .node = "bowlChicken", .sx = 0.8f, .sy = 0.8f},
    {.at = at(kChicken, 3.6), .node = "chickenPieces[2]", .x = 233, .y = 210},
    {.at = at(kChicken, 4.0), .node = "bowlChicken", .sx = 0.4f, .sy = 0.4f},
    {.at = at(kChicken, 5.0), .node = "bowlChicken", .sx = 0.2f},
    {.at = at(kChicken, 6.0), .node = "bowlChicken", .sx = 0.0f, .sy = 0.0f},
    {.at = at(kChicken, 6.6), .node = "chickenPieces[5]", .x = 233, .y = 210, .visible = true},
    {.at = at(kChicken, 8.0), .node = "steam", .visible = false},
    {.at = at(kFirstStir, 0.5), .node = "bowlBack", .x = 873, .y = 160, .rot = 0},
    {.at = at(kFirstStir, 0.5), .node = "bowlChicken", .x = 283, .y = 410, .sx = 0.0f},
    // The first stir brings the steam for good; then the second spoon stands in for the first.
    {.at = at(kFirstStir, 0.3), .node = "steam", .visible = true},
    {.at = at(kGinger, 0.5), .node = "spoon", .rot = 0, .visible = false},
    {.at = at(kGinger, 0.5), .node = "secondSpoon", .x = 283, .y = 310, .visible = true},
    // Each paste jar tips over the pot from 2.5 to 4.5 s and is back in its place at 7 s.
    {.at = at(kGinger, 3.0), .node = "gingerPaste", .x = 303, .y = 380, .rot = -105},
    {.at = at(kGarlic, 0.5), .node = "gingerPaste", .x = 553, .y = 130, .rot = 0},
    {.at = at(kGarlic, 3.0), .node = "garlicPaste", .x = 303, .y = 380, .rot = -105},
    {.at = at(kPineapple, 0.5), .node = "garlicPaste", .x = 643, .y = 130, .rot = 0},
    // The tin loses its lid over the pot, pours from 2.5 to 4.5 s and comes back empty.
    {.at = at(kPineapple, 2.2), .node = "pineappleCover", .x = 333, .y = 557, .visible = false},
    {.at = at(kPineapple, 3.0), .node = "pineapple", .x = 333, .y = 485, .rot = -105, .visible = true},
    {.at = at(kPineapple, 3.0), .node = "juiceStream", .visible = true},
    {.at = at(kPineapple, 4.7), .node = "juiceStream", .visible = false},
    {.at = at(kPineapple, 4.7), .node = "pineapple", .visible = false},
    {.at = at(kPineapple, 4.7), .node = "pineappleEmpty", .visible = true},
    {.at = at(kSecondStir, 0.5), .node = "pineappleEmpty", .x = 733, .y = 160, .rot = 0},
    // The stage end: the next button shows and every item on the right leaves by 700 points.
    {.at = at(kSecondStir, 4.9), .node = "nextButton", .visible = false},
    {.at = at(kSecondStir, 5.1), .node = "nextButton", .visible = true},
    {.at = at(kSecondStir, 6.1), .node = "bottleBack", .x = 1173, .y = 190},
    {.at = at(kSecondStir, 6.1), .node = "bottleFull", .x = 1043, .y = 512},
    {.at = at(kSecondStir, 6.1), .node = "bottleFront", .x = 1173, .y = 190},
    {.at = at(kSecondStir, 6.1), .node = "gingerPaste", .x = 1253, .y = 130},
    {.at = at(kSecondStir, 6.1), .node = "garlicPaste", .x = 1343, .y = 130},
    {.at = at(kSecondStir, 6.1), .node = "pineapple", .x = 1433, .y = 160},
    {.at = at(kSecondStir, 6.1), .node = "pineappleEmpty", .x = 1433, .y = 160},
    {.at = at(kSecondStir, 6.1), .node = "pineappleCover", .x = 1033, .y = 557},
    {.at = at(kSecondStir, 6.1), .node = "bowlBack", .x = 1573, .y = 160},
    {.at = at(kSecondStir, 6.1), .node = "bowlFront", .x = 983, .y = 380},
    // What stays: the cooking place, the second spoon, the steam and the fallen chicken.
    {.at = at(kSecondStir, 6.1), .node = "stove", .x = 243, .y = 150},
    {.at = at(kSecondStir, 6.1), .node = "secondSpoon", .x = 283, .y = 310, .rot = 0, .visible = true},
    {.at = at(kSecondStir, 6.1), .node = "steam", .visible = true},
    {.at = at(kSecondStir, 6.1), .node = "chickenPieces[1]", .x = 233, .y = 210, .visible = true},
};
// clang-format on

TEST(Play4, EachStepMovesItsItemsOnTheirTimesAndClearsTheRightSideAtTheEnd) {
    const Plan& plan = planOf("Play4");
    const support::Run run =
        support::runHeadless("Play4", withDumps(childTaps(plan, int(plan.steps.size())), kLooks).text());
    expectLooks(run, kLooks);
}

TEST(Play4, IngredientsClickAndBothStirsClickSix) {
    const Plan& plan = planOf("Play4");
    const Schedule schedule = scheduleOf(plan);
    const support::Run run = support::runHeadless("Play4", childTaps(plan, int(plan.steps.size())).text());
    const char* const clicks[] = {"click.mp3", "click.mp3", "Click_6.mp3", "click.mp3",
                                  "click.mp3", "click.mp3", "Click_6.mp3"};
    for (std::size_t k = 0; k < plan.steps.size(); ++k)
        EXPECT_EQ(soundsAt(run, schedule.tapAt[k]), std::vector<std::string>{clicks[k]}) << plan.steps[k].item;
}

TEST(Play4, TheCookingLoopStartsFourSecondsIntoTheOilAndEveryEffectStopsSevenSecondsIntoThePineappleJuice) {
    const Plan& plan = planOf("Play4");
    const Schedule schedule = scheduleOf(plan);
    const support::Run run = support::runHeadless("Play4", childTaps(plan, int(plan.steps.size())).dump(60).text());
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
    const support::Run run = support::runHeadless("Play4", Script().tap(t, {848, 190}).dump(9.0).text());
    EXPECT_EQ(soundsAt(run, t), std::vector<std::string>{"click.mp3"});
    for (const char* layer : {"bottleBack", "bottleFront", "bottleHalf", "bottleCut"}) {
        SCOPED_TRACE(layer);
        EXPECT_NEAR(nodeAt(run, 9.0, layer)["x"].get<float>(), 473, 0.6f);
        EXPECT_NEAR(nodeAt(run, 9.0, layer)["y"].get<float>(), 190, 0.6f);
    }
}

TEST(Play4, TheStageSendsNoMessageWhenBuiltTouchedOrLeftByItsButtons) {
    const support::Run run =
        support::runHeadless("Play4", Script().tap(0.3, {1000, 400}).append(childTaps(planOf("Play4"))).text());
    // Only the next stage's own build message.
    EXPECT_EQ(run.messages(), std::vector<std::string>{"cacheSlot1"});
    EXPECT_EQ(sceneEvents(run).back(), "replace Play5");
}

}  // namespace
