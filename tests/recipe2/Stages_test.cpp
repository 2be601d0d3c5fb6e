// What recipe two's three stages share, as tables over the stages: where the
// items arrive, the hint on show for each item, and taps that must do nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/StageDriver.hpp"

using namespace support;
using namespace support::trace;

namespace {

// The arrival test opens each of these once; a row naming another scene would be passed over
// without a failure.
const char* const kStages[] = {"Play3", "Play4", "Play5"};

// `leaves` only picks the moment of the first check: above 0 it is 0.9 s, otherwise 0.01 s. The
// exact departure time is not measured.
struct Arrival {
    const char* scene;
    const char* node;
    Point from, to;
    double leaves;  // when the node starts to move
};

// Rows with equal `from` and `to` check that a node stands in place from the start, as Play5's
// stove does. Distances differ even within one dish: the chicken plate travels 1248 - 833 = 415,
// the chicken on it 418.
TEST(RecipeTwoStages, TheCookingPlaceComesFromTheLeftAtOnceAndTheItemsFromTheRightAfterASecond) {
    // A row a case, laid out by hand.
    // clang-format off
    const Arrival arrivals[] = {
        {"Play3", "bowlBack", {1248, 140}, {283, 140}, 1.0},
        {"Play3", "bowlFront", {1248, 110}, {283, 110}, 1.0},
        {"Play3", "vinegarBottle", {1248, 150}, {483, 150}, 1.0},
        {"Play3", "vinegarCover", {1248, 220}, {483, 220}, 1.0},
        {"Play3", "soyBottle", {1248, 140}, {553, 140}, 1.0},
        {"Play3", "soyCover", {1248, 206}, {553, 206}, 1.0},
        {"Play3", "saltShaker", {1248, 120}, {633, 120}, 1.0},
        {"Play3", "cornflourPlate", {1248, 90}, {833, 90}, 1.0},
        {"Play3", "cornflour", {1248, 110}, {833, 110}, 1.0},
        {"Play3", "chickenPlate", {1248, 193}, {833, 193}, 1.0},
        {"Play3", "plateChicken", {1248, 205}, {830, 205}, 1.0},
        {"Play4", "stove", {-257, 150}, {243, 150}, 0},
        {"Play4", "potBack", {-257, 240}, {243, 240}, 0},
        {"Play4", "potFront", {-257, 240}, {243, 240}, 0},
        {"Play4", "spoon", {-217, 310}, {283, 310}, 0},
        {"Play4", "secondSpoon", {-217, 310}, {283, 310}, 0},
        {"Play4", "bottleBack", {1248, 190}, {473, 190}, 1.0},
        {"Play4", "bottleHalf", {1248, 190}, {473, 190}, 1.0},
        {"Play4", "gingerPaste", {1248, 130}, {553, 130}, 1.0},
        {"Play4", "garlicPaste", {1248, 130}, {643, 130}, 1.0},
        {"Play4", "pineapple", {1248, 160}, {733, 160}, 1.0},
        {"Play4", "pineappleCover", {1248, 232}, {733, 232}, 1.0},
        {"Play4", "bowlBack", {873, 160}, {873, 160}, 0},
        {"Play4", "bowlFront", {873, 120}, {873, 120}, 0},
        {"Play5", "servingPlate", {1348, 150}, {633, 150}, 1.0},
        {"Play5", "stove", {243, 150}, {243, 150}, 0},
        {"Play5", "potFront", {243, 240}, {243, 240}, 0},
        {"Play5", "cookedPortions[5]", {214, 223}, {214, 223}, 0},
        {"Play5", "successBanner", {533, -230}, {533, -230}, 0},
    };
    // clang-format on
    for (const char* scene : kStages) {
        const support::Run run = support::runHeadless(scene, Script().dump(0.01).dump(0.9).dump(2.1).text());
        for (const Arrival& a : arrivals) {
            if (std::string(a.scene) != scene) continue;
            SCOPED_TRACE(std::string(scene) + " " + a.node);
            // A node that moves at once has to be caught at 0.01 s, before it has gone far from
            // `from`. One that leaves at 1.0 s must still be there at 0.9 s, which also catches an
            // early start.
            const Json& before = nodeAt(run, a.leaves > 0 ? 0.9 : 0.01, a.node);
            EXPECT_NEAR(before["x"].get<float>(), a.from.x, 0.6f);
            EXPECT_NEAR(before["y"].get<float>(), a.from.y, 0.6f);
            const Json& after = nodeAt(run, 2.1, a.node);
            EXPECT_NEAR(after["x"].get<float>(), a.to.x, 0.6f);
            EXPECT_NEAR(after["y"].get<float>(), a.to.y, 0.6f);
        }
    }
}

// Entry k is the hint for step k + 1, so a row needs as many entries as the stage has steps. Play4
// lists hints[1] twice because both stirs show that banner.
struct Hints {
    const char* scene;
    std::vector<std::string> onShow;  // the banner on show while the stage waits for each step's item
};

TEST(RecipeTwoStages, WhileTheStageWaitsForAnItemItsHintAloneIsOnShowAndNoneAfterTheLastStep) {
    // A row a case, laid out by hand.
    // clang-format off
    const Hints cases[] = {
        {"Play3", {"hints[11]", "hints[12]", "hints[16]", "hints[13]", "hints[14]"}},
        {"Play4", {"hints[18]", "hints[17]", "hints[1]", "hints[20]", "hints[19]", "hints[21]", "hints[1]"}},
        {"Play5", {"hint"}},
    };
    // clang-format on
    for (const Hints& c : cases) {
        // A child who waits a second and a half before each tap, so every banner has come down.
        Plan slow = planOf(c.scene);
        // `slow` is a copy, so the change stays within this case. The longer opening delays the
        // first tap, the longer holds the later ones; schedule and taps must both come from this
        // plan to agree.
        slow.firstReady += 1.5;
        for (Step& step : slow.steps) step.holds += 1.5;
        const Schedule schedule = scheduleOf(slow);
        Script script = childTaps(slow, int(slow.steps.size()));
        // Just before the tap the stage is still waiting. The lookup below subtracts the same 0.1
        // to find this dump, so the two must change together.
        for (double tap : schedule.tapAt) script.dump(tap - 0.1);
        script.dump(schedule.forwardAt - 0.1);
        const support::Run run = support::runHeadless(c.scene, script.text());
        std::vector<double> moments = schedule.tapAt;
        moments.push_back(schedule.forwardAt);
        for (std::size_t k = 0; k < moments.size(); ++k) {
            // The forward button's moment lies past the end of `onShow` and expects no banner.
            // Play5 has one step: k = 0 expects "hint", k = 1 nothing.
            const std::string expected = k < c.onShow.size() ? c.onShow[k] : "";
            SCOPED_TRACE(std::string(c.scene) + ", waiting for step " + std::to_string(k + 1));
            std::vector<std::string> shown;
            for (const Json& n : dumpAt(run, moments[k] - 0.1)["nodes"][0]["children"]) {
                const std::string name = n["name"];
                if (name.rfind("hint", 0) != 0) continue;
                const float y = n["y"];
                // A banner put away rests at y 770. Anything more than 0.6 below that counts as
                // shown, so one still sliding away fails the test too.
                if (y < 769.4f) shown.push_back(name);
                if (name == expected) {
                    EXPECT_NEAR(y, 530, 0.6f);
                }
            }
            // The whole list is compared to catch a second banner, and also a missing one, for
            // which the height check above never runs.
            EXPECT_EQ(shown, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
        }
    }
}

// `stepsDone` counts the steps already tapped, and the last may still be running: 1 with `after`
// 9.95 is a tap late in the first step.
struct WrongTap {
    const char* why;
    const char* scene;
    int stepsDone;
    const char* item;
    double after;  // seconds after the last step done began (after the opening when none is done)
};

// The forward button is kept apart from the steps, so it is tried first. An item used in two
// steps, like Play4's spoon, gives the point of the first.
Point pointOf(const Plan& plan, const std::string& item) {
    if (item == plan.forward.item) return *plan.forward.at;
    for (const Step& s : plan.steps)
        if (s.item == item) return *s.at;
    // Fails the test without stopping it; the run goes on with a default point.
    ADD_FAILURE() << "no tap point for " << item;
    return {};
}

// The times sit on both sides of each release: Play3's first step lets go at 10 s, so 9.95 taps
// while it runs and 10.02 when the stage already waits for another item.
TEST(RecipeTwoStages, ATapBeforeItsTurnDuringARunningStepOrAfterItsStepDoesNothingAndIsSilent) {
    // A row a case, laid out by hand.
    // clang-format off
    const WrongTap cases[] = {
        {"the vinegar before the chicken", "Play3", 0, "vinegarBottle", 0},
        {"the cornflour before the vinegar", "Play3", 1, "cornflourPlate", 10.02},
        {"the soy sauce before the cornflour", "Play3", 2, "soyBottle", 6.02},
        {"the salt before the soy sauce", "Play3", 3, "saltShaker", 12.82},
        {"the chicken again after its step", "Play3", 1, "chickenPlate", 10.02},
        {"the vinegar while the chicken step runs", "Play3", 1, "vinegarBottle", 0.5},
        {"the vinegar just before the chicken step lets go at 10 s", "Play3", 1, "vinegarBottle", 9.95},
        {"the cornflour just before the vinegar step lets go at 6 s", "Play3", 2, "cornflourPlate", 5.95},
        {"the soy sauce just before the cornflour step lets go at 12.8 s", "Play3", 3, "soyBottle", 12.75},
        {"the salt just before the soy-sauce step lets go at 6 s", "Play3", 4, "saltShaker", 5.95},
        {"the next button during the salt step", "Play3", 5, "nextButton", 6.3},
        {"the bowl before the oil", "Play4", 0, "bowlFront", 0},
        {"the spoon before the chicken", "Play4", 1, "spoon", 7.02},
        {"the ginger before the first stir", "Play4", 2, "gingerPaste", 9.02},
        {"the garlic before the ginger", "Play4", 3, "garlicPaste", 3.02},
        {"the pineapple before the garlic", "Play4", 4, "pineapple", 7.02},
        {"the spoon a second time before the pineapple juice", "Play4", 3, "spoon", 3.02},
        {"the bottle again after its step", "Play4", 1, "bottleBack", 7.02},
        {"the bowl while the oil step runs", "Play4", 1, "bowlFront", 0.5},
        {"the bowl just before the oil step lets go at 7 s", "Play4", 1, "bowlFront", 6.95},
        {"the spoon just before the chicken step lets go at 9 s", "Play4", 2, "spoon", 8.95},
        {"the ginger just before the first stir lets go at 3 s", "Play4", 3, "gingerPaste", 2.95},
        {"the garlic just before the ginger step lets go at 7 s", "Play4", 4, "garlicPaste", 6.95},
        {"the pineapple just before the garlic step lets go at 7 s", "Play4", 5, "pineapple", 6.95},
        {"the spoon just before the pineapple step lets go at 7 s", "Play4", 6, "spoon", 6.95},
        {"the next button during the second stir", "Play4", 7, "nextButton", 4.8},
        {"the pot again while the portions are served", "Play5", 1, "potFront", 0.5},
        {"the pot again after the serving", "Play5", 1, "potFront", 22.52},
        {"the forward button before the applause", "Play5", 1, "forwardButton", 22.3},
    };
    // clang-format on
    // Long enough for a step the tap had started to show, short of any change the stage makes by itself.
    constexpr double kLook = 0.1;
    for (const WrongTap& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.why);
        const Plan& plan = planOf(c.scene);
        const Schedule schedule = scheduleOf(plan);
        // With 2 steps done and `after` 5.95, the tap comes 5.95 s after startAt[1], the second
        // step's start.
        const double t = c.stepsDone == 0 ? plan.firstReady + kChildReacts
                                          : schedule.startAt[std::size_t(c.stepsDone - 1)] + c.after;
        // The dump goes ahead of the tap with the same time, so `before` shows the item as the tap
        // finds it.
        const support::Run run = support::runHeadless(
            c.scene, childTaps(plan, c.stepsDone).dump(t).tap(t, pointOf(plan, c.item)).dump(t + kLook).text());
        // The whole frame has to be silent, so a row's moment must not fall where the stage starts
        // a sound by itself.
        EXPECT_EQ(soundsAt(run, t), std::vector<std::string>{});
        EXPECT_TRUE(eventsAt(run, t, "scene").empty());
        const Json& before = nodeAt(run, t, c.item);
        const Json& after = nodeAt(run, t + kLook, c.item);
        // Compared without a tolerance: the item must be at rest for the whole 0.1 s, or the
        // stage's own movement would look like an effect of the tap.
        for (const char* field : {"x", "y", "rot", "visible"}) EXPECT_EQ(before[field], after[field]) << field;
    }
}

}  // namespace
