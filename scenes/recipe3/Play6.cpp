// Recipe three, stage one: the layout table, the steps table, the four steps and their callbacks.
#include "scenes/recipe3/Play6.hpp"

#include <array>

#include "engine/Action.hpp"
#include "toolkit/KitchenRows.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe3/Play7.hpp"
#include "toolkit/SpoonTrip.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::each;
using ck::moveBy;
using ck::moveTo;
using ck::on;
using ck::rotateTo;
using ck::seq;

namespace {

// The hint banner each step waits under, by its number.
enum Hint : int { kStirHint = 1, kServeHint = 2, kPourHint = 3, kRiceHint = 22 };

constexpr ck::Vec2 kBagRest{853, 180};
constexpr ck::Vec2 kBottleRest{713, 220};
constexpr ck::Vec2 kCoverRest{713, 320};
constexpr ck::Vec2 kPlateRest{543, 150};

// The bottle rises, crosses to the pot, tips and pours for 2 s, and goes back.
constexpr ck::Vec2 kBottleRaised{713, 475};
constexpr ck::Vec2 kBottleOverPot{318, 475};
constexpr float kBottleTilt = -105;
constexpr ck::Seconds kPourFor = 2.0;

// The bag rises 250, crosses 520 to the pot, tips and lets the rice fall for 5 s.
constexpr ck::Vec2 kBagLift{0, 250};
constexpr ck::Vec2 kBagAcross{-520, 0};
constexpr float kBagTilt = -105;
constexpr ck::Seconds kRiceFallsFor = 5.0;
constexpr ck::Vec2 kGrainFall{0, -210};

constexpr ck::Seconds kStirFor = 3.0;

// A spoonful rises 170, goes 320 right and 50 down, then drops 170 onto the
// plate; the spoon waits a second over the plate and comes back.
constexpr SpoonTrip kTrip{0.6, 0.8, 0.6, {0, 170}, {320, -50}, {0, -170}, 1.0};
// Waits of the serving after portions 1, 2 and 3 land, and before the dish is ready.
constexpr ck::Seconds kAfterPortion[] = {0, 4.0, 5.0, 6.0};
constexpr ck::Seconds kBeforeDishReady = 6.0;
// Pile scale after portion k has landed.
constexpr ck::Vec2 kPileAfterPortion[] = {{}, {0.3f, 0.7f}, {0.5f, 0.8f}, {0.75f, 0.9f}, {1, 1}};

constexpr ck::Vec2 kItemsLeave{700, 0};
constexpr ck::Vec2 kPlateServed{803, 180};
constexpr ck::Vec2 kPileServed{803, 190};

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Play6>> Play6::layout() {
    static constexpr HintRange kHints{1, 22, hintHidden, hintShown};
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Play6> rows[] = {
        {.node = FIELD(riceBag), .picture = "r3S1_riceBag.png", .at = {1248, 180}, .z = 2, .arrive = slideIn(kBagRest)},
        {.node = FIELD(bottle), .picture = "r3S1_bottle.png", .at = {1248, 220}, .z = 1,
         .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleCover), .picture = "r3S1_bottleCover.png", .at = {1248, 320},
         .arrive = slideIn(kCoverRest)},
        {.node = FIELD(servingPlate), .picture = "r3S1_plate.png", .at = {1248, 150}, .arrive = slideIn(kPlateRest)},
        {.node = FIELD(cookedPile), .picture = "r3S1_boilRice.png", .at = {543, 160}, .look = {false, 0, 1}},
        {.node = FIELD_EACH(riceGrains), .picture = "r3S1rice1a.png", .at = grainStart, .look = kHidden, .count = 5},
        {.node = FIELD_EACH(cookedPortions), .picture = "r3S1_boilRice_used.png", .at = portionStart, .count = 5},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
        {.node = FIELD(pourStream), .at = {218, 440}, .look = kHidden, .emitter = &emitters::kWaterStream},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
    };
    // clang-format on
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play6>> Play6::steps() {
    // A row a step, laid out by hand.
    // clang-format off
    static const StepRow<Play6> rows[] = {
        {.step = kPour, .item = &Play6::bottle, .run = &Play6::pour},
        {.step = kAddRice, .item = &Play6::riceBag, .after = kPour, .run = &Play6::addRice},
        {.step = kStir, .item = &Play6::spoon, .after = kAddRice, .run = &Play6::stir},
        {.step = kServe, .item = &Play6::potFront, .after = kStir, .run = &Play6::serve},
    };
    // clang-format on
    return rows;
}

void Play6::build() {
    buildRows(*this, kitchen::rows<Play6>({.from = -600}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(kPourHint);
}

void Play6::touchBegan(ck::Vec2 p) {
    adOnFirstTouch();
    if (startTappedStep(steps(), p)) return;
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, {.message = "showSlot2"});
    if (stage::pressed(nextButton, p)) return leaveBy(&Play7::createScene, &cookingSoundId, {.message = "showSlot2"});
}

// The bottle and its cap rise and cross to the pot; the cap comes off and the bottle pours.
void Play6::pour() {
    const std::array withCap{bottleCover, bottle};
    bottle->runAction(seq(call(&hints, &HintRail::handOver, kPourHint, kRiceHint, 5.0),
                          each(withCap, [] { return seq(moveTo(0.6, kBottleRaised), moveTo(0.6, kBottleOverPot)); }),
                          on(bottleCover, ck::hide()), rotateTo(1.0, kBottleTilt), on(pourStream, ck::show()),
                          delay(kPourFor), on(pourStream, ck::hide()), call(this, &Play6::cookingLoopStarts),
                          rotateTo(1.0, 0), moveTo(0.8, kBottleRaised), moveTo(0.6, kBottleRest),
                          call(this, &Play6::stepDone)));
}

// The steam comes with the rice and stays for the rest of the stage.
void Play6::addRice() {
    steam->setVisible(true);
    riceBag->runAction(seq(call(&hints, &HintRail::handOver, kRiceHint, kStirHint, 8.5), moveBy(0.6, kBagLift),
                           moveBy(0.8, kBagAcross), rotateTo(1.0, kBagTilt), call(this, &Play6::riceFalls),
                           delay(kRiceFallsFor), rotateTo(1.0, 0), moveBy(0.8, kBagAcross * -1),
                           moveBy(0.6, kBagLift * -1), call(this, &Play6::stepDone)));
}

void Play6::stir() {
    spoon->runAction(seq(call(&hints, &HintRail::handOver, kStirHint, kServeHint, 2.0), stage::startStirring(spoon),
                         delay(kStirFor), call(&sound::stopAll), call(this, &Play6::stepDone)));
}

// The spoon lifts the first spoonful over the plate, then serves the other three.
void Play6::serve() {
    hints.withdraw(kServeHint);
    const std::array spoonful{spoon, cookedPortions[1]};
    spoon->runAction(
        seq(each(spoonful, [] { return serving::firstSpoonful(kTrip); }), call(this, &Play6::portionLands, 1),
            delay(kAfterPortion[1]), call(this, &Play6::portionLands, 2), delay(kAfterPortion[2]),
            call(this, &Play6::portionLands, 3), delay(kAfterPortion[3]), call(this, &Play6::portionLands, 4),
            call(this, &Play6::stepDone), delay(kBeforeDishReady), call(this, &Play6::dishReady)));
}

// --- Callbacks ---------------------------------------------------------------

// Grain k falls in k - 1 seconds: the first jumps at once, the last lands 4 s later.
void Play6::riceFalls() {
    for (int k = 1; k <= 5; ++k) {
        riceGrains[k]->setVisible(true);
        riceGrains[k]->runAction(moveBy(k - 1, kGrainFall));
    }
}

// The first spoonful is already over the plate; the pile is there from the start, at no width.
void Play6::portionLands(int k) {
    ck::Sprite* portion = cookedPortions[k];
    if (k == 1) return serving::firstPortionLands(kTrip, portion, spoon, call(this, &Play6::portionLanded, k));
    portion->runAction(serving::portionPath(kTrip, call(this, &Play6::portionLanded, k)));
    spoon->runAction(serving::spoonPath(kTrip, kTrip.lift));
}

void Play6::portionLanded(int k) {
    cookedPile->setScale(kPileAfterPortion[k].x, kPileAfterPortion[k].y);
    cookedPortions[k]->setVisible(false);
}

void Play6::dishReady() {
    nextButton->setVisible(true);
    riceBag->runAction(moveBy(1.0, kItemsLeave));
    bottle->runAction(moveBy(1.0, kItemsLeave));
    servingPlate->runAction(moveTo(1.0, kPlateServed));
    cookedPile->runAction(moveTo(1.0, kPileServed));
}
