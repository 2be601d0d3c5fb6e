// Recipe one, stage one: the layout table, the steps table, the four steps and their callbacks.
#include "scenes/recipe1/Play.hpp"

#include "engine/Action.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe1/Play1.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/Sound.hpp"
#include "toolkit/SpoonTrip.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::moveBy;
using ck::moveTo;
using ck::on;
using ck::rotateTo;
using ck::seq;

namespace {

// The hint banner each step waits under, by its number.
enum Hint : int { kStirHint = 1, kServeHint = 2, kPourHint = 3, kTipHint = 4 };

// The layout slides the bottle in to this point and pour() sends it back here, both by absolute
// position, so a change here moves both.
constexpr ck::Vec2 kBottleRest{827, 220};
constexpr ck::Vec2 kBottleOverPot{295, 513};
constexpr float kBottleTilt = -135;
constexpr ck::Seconds kPourFor = 2.0;
constexpr ck::Vec2 kBottleGone{1227, 220};

// An offset, not a place. tip() adds it to the whole tray group, and plateReturns() subtracts it
// from the raw plate inside that group, so the two must stay exact opposites.
constexpr ck::Vec2 kTrayLift{-290, 250};
constexpr float kTrayTilt = -40;
constexpr ck::Vec2 kDrop{0, -200};
// Bundle scale after noodle k has dropped.
constexpr ck::Vec2 kBundleAfterNoodle[] = {{}, {0.8f, 0.9f}, {0.6f, 0.8f}, {0.4f, 0.5f}, {0.2f, 0.4f}};

// Spoonfuls 2 to 4: lifted and carried in 0.5 s each, lowered in 1.0 s; the spoon waits 1.0 s over the plate.
constexpr SpoonTrip kTrip{0.5, 0.5, 1.0, {0, 100}, {390, 0}, {0, -150}, 1.0};
// The first spoonful is lifted and carried with the spoon, a second each way.
constexpr ck::Seconds kFirstLiftFor = 1.0, kFirstCarryFor = 1.0;
// Pile scale after portion k has landed.
constexpr ck::Vec2 kPileAfterPortion[] = {{}, {0.3f, 0.5f}, {0.5f, 0.8f}, {0.8f, 0.9f}, {1, 1}};
// The pile keeps its 20 points above the plate: from (593, 190) over (593, 170) to (873, 210) over
// (873, 190). Stage two brings its own pile and plate to rest at these same two points, so change
// them together.
constexpr ck::Vec2 kPileServed{873, 210};
constexpr ck::Vec2 kPlateServed{873, 190};

constexpr HintRange kHints{1, 9, kHintHiddenLow, kHintShownLow};

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Play>> Play::layout() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Play> rows[] = {
        {.node = FIELD(bottle), .picture = "r3S1_bottle.png", .at = {1248, 220}, .z = 1,
         .arrive = slideIn(kBottleRest, 1.0), .arrived = &Play::bottleArrived},
        {.node = FIELD(trayGroup), .at = {0, 0}},
        {.node = FIELD(rawPlate), .picture = "r2S1_chickenPlate_empty.png", .parent = "trayGroup", .at = {1248, 170},
         .arrive = slideIn({593, 170})},
        {.node = FIELD(servingPlate), .picture = "r2S1_chickenPlate_empty.png", .at = {593, 170}, .look = kHidden},
        {.node = FIELD(spaghettiBundle), .picture = "r1S1_spaghetti.png", .parent = "trayGroup", .at = {1248, 190},
         .arrive = slideIn({593, 190})},
        {.node = FIELD_EACH(noodles), .picture = "noodle.png", .parent = "trayGroup", .at = {1248, 190},
         .arrive = slideIn({563, 190}), .count = 4},
        {.node = FIELD_EACH(cookedPortions), .picture = "r1S1_spaghettiBoiled_used.png", .at = {-187, 230},
         .arrive = moveIn({213, 230}), .count = 4},
        {.node = FIELD(cookedPile), .picture = "r1S1_spaghettiBoiled.png", .at = {593, 190}, .z = 1, .look = kHidden},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
        {.node = FIELD(pourStream), .at = {218, 440}, .look = kHidden, .emitter = &emitters::kWaterStream},
    };
    // clang-format on
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play>> Play::steps() {
    // A row a step, laid out by hand.
    // clang-format off
    static const StepRow<Play> rows[] = {
        {.step = kPour, .item = &Play::bottle, .ready = &Play::bottleReady, .run = &Play::pour},
        {.step = kTip, .item = &Play::rawPlate, .after = kPour, .run = &Play::tip},
        {.step = kStir, .item = &Play::spoon, .after = kTip, .run = &Play::stir},
        {.step = kServe, .item = &Play::potFront, .after = kStir, .run = &Play::serve},
    };
    // clang-format on
    return rows;
}

void Play::build() {
    // Both tables are built before anything else here. The hint rail gets its range from a row of
    // layout(), so showing a hint has to come after that.
    buildRows(*this, kitchen::rows<Play>({.from = -400}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(kPourHint, 1.0);
}

void Play::touchBegan(ck::Vec2 p) {
    adOnFirstTouch();
    // Steps are tried before the buttons, so a tap that starts a step goes no further.
    if (startTappedStep(steps(), p)) return;
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, {.message = "showSlot2"});
    // dishReady() shows this button; until then the layout keeps it hidden. The address of the
    // sound id is passed along, so the id current at the moment of leaving is the one used.
    if (stage::pressed(nextButton, p)) return leaveBy(&Play1::createScene, &cookingSoundId, {.message = "showSlot2"});
}

// The moves and the pouring add up to 1 + 1 + 2 + 1 + 1 = 6 s before stepDone(). The stream
// belongs to another node but is switched from within the bottle's sequence, so it starts when the
// tilt is complete and ends before the bottle turns back.
void Play::pour() {
    bottle->runAction(seq(call(&hints, &HintRail::swap, kPourHint, kTipHint, 5.0), moveTo(1.0, kBottleOverPot),
                          rotateTo(1.0, kBottleTilt), on(pourStream, ck::show()), delay(kPourFor),
                          on(pourStream, ck::hide()), rotateTo(1.0, 0), moveTo(1.0, kBottleRest),
                          call(this, &Play::stepDone)));
}

// The tray lifts and tips; the noodles drop one a second, then the bundle, and the plate comes back.
void Play::tip() {
    trayGroup->runAction(seq(call(&hints, &HintRail::swap, kTipHint, kStirHint, 6.0), moveBy(1.0, kTrayLift),
                             call(this, &Play::tipPlate), ck::callInTurn(1, 4, 1.0, this, &Play::noodleDrops),
                             delay(1.0), call(this, &Play::bundleDrops), call(this, &Play::plateReturns), delay(2.0),
                             call(this, &Play::stepDone)));
}

// The steam comes with the first stir and stays for the rest of the stage.
void Play::stir() {
    steam->setVisible(true);
    // stepDone() follows 3 s after the stirring is started, and that is what opens the way to
    // serve().
    spoon->runAction(seq(call(&hints, &HintRail::swap, kStirHint, kServeHint, 2.0), stage::startStirring(spoon),
                         delay(3.0), call(this, &Play::stepDone)));
}

// The spoon lifts the first spoonful over the plate, then serves the other three.
void Play::serve() {
    spoon->runAction(seq(call(&hints, &HintRail::hide, kServeHint), call(this, &Play::cookingLoopStops),
                         ck::together(seq(moveBy(kFirstLiftFor, kTrip.lift), moveBy(kFirstCarryFor, kTrip.across)),
                                      on(cookedPortions[1],
                                         seq(moveBy(kFirstLiftFor, kTrip.lift), moveBy(kFirstCarryFor, kTrip.across)))),
                         call(this, &Play::portionLands, 1), delay(2.0), call(this, &Play::portionLands, 2), delay(3.0),
                         call(this, &Play::portionLands, 3), delay(3.0), call(this, &Play::portionLands, 4), delay(5.0),
                         call(this, &Play::stepDone), call(this, &Play::dishReady)));
}

// --- Callbacks ---------------------------------------------------------------

void Play::tipPlate() {
    // The plate and the bundle are turned one by one, not through their group. The noodles move in
    // the group's axes, so a tilted group would make them fall at a slant.
    rawPlate->runAction(rotateTo(1.0, kTrayTilt));
    spaghettiBundle->runAction(rotateTo(1.0, kTrayTilt));
}

void Play::noodleDrops(int k) { noodles[k]->runAction(seq(call(this, &Play::bundleShrinks, k), moveBy(1.0, kDrop))); }

void Play::bundleShrinks(int k) { spaghettiBundle->setScale(kBundleAfterNoodle[k].x, kBundleAfterNoodle[k].y); }

// With the group lifted the bundle shows at (593 - 290, 190 + 250) = (303, 440), and the drop
// takes it to (303, 240).
void Play::bundleDrops() { spaghettiBundle->runAction(moveBy(1.0, kDrop)); }

// The group stays lifted, so the plate undoes the lift within it: its own position becomes (883,
// -80), which with the group's (-290, 250) shows at (593, 170) again. It turns upright first, then
// moves.
void Play::plateReturns() { rawPlate->runAction(seq(rotateTo(1.0, 0), moveBy(1.0, kTrayLift * -1))); }

void Play::cookingLoopStops() { sound::stop(cookingSoundId); }

// Stops the current loop before starting the next, because cookingSoundId has room for one id and
// the old loop could not be stopped through it afterwards. The base class's stepDone() is then
// called by its full name, as this method hides it.
void Play::stepDone() {
    sound::stop(cookingSoundId);
    startHeldSound(cookingSoundId, "cooking.mp3", true);
    CookingStage::stepDone();
}

void Play::portionLands(int k) {
    ck::Sprite* portion = cookedPortions[k];
    // serve() has already carried the first portion and the spoon over the plate, so what remains
    // for them differs from the full trip that portions 2 to 4 make from the pot.
    if (k == 1)
        return serving::firstPortionLands(kTrip, portion, spoon, call(this, &Play::portionLanded, k), cookedPile);
    // The portion and the spoon travel on separate paths. The landing callback hangs on the
    // portion's path, so the pile grows by the portion's timing, not the spoon's.
    portion->runAction(serving::portionPath(kTrip, call(this, &Play::portionLanded, k)));
    spoon->runAction(serving::spoonPath(kTrip, kTrip.lift));
}

// The portion disappears in the same call that enlarges the pile, so it seems to merge with it.
// The pile goes from 0.3 by 0.5 after the first portion to full size after the fourth.
void Play::portionLanded(int k) {
    cookedPile->setScale(kPileAfterPortion[k].x, kPileAfterPortion[k].y);
    cookedPortions[k]->setVisible(false);
}

void Play::dishReady() {
    // The raw plate still belongs to the lifted tray group, where a moveTo would be measured from
    // the group. The serving plate takes over at the same spot on the screen, (593, 170), and can
    // be sent straight to kPlateServed.
    rawPlate->setVisible(false);
    servingPlate->setVisible(true);
    nextButton->setVisible(true);
    bottle->runAction(moveTo(1.0, kBottleGone));
    cookedPile->runAction(moveTo(1.0, kPileServed));
    servingPlate->runAction(moveTo(1.0, kPlateServed));
}
