// Recipe one, stage two: the layout table, the steps table, the five steps and their callbacks.
#include "scenes/recipe1/Play1.hpp"

#include <array>

#include "engine/Action.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe1/Play2.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/Sound.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::each;
using ck::moveBy;
using ck::on;
using ck::rotateTo;
using ck::seq;

namespace {

// The hint banner each step waits under, by its number.
enum Hint : int { kStirHint = 1, kSpaghettiHint = 5, kChiliHint = 6, kTomatoHint = 7, kGarlicHint = 8 };

constexpr ck::Vec2 kPlateRest{873, 190};
constexpr ck::Vec2 kPileRest{873, 210};
constexpr ck::Vec2 kInPot{213, 230};
// A portion dropped from here by kDrop ends at (283, 230), the same height as the portions already
// lying at kInPot.
constexpr ck::Vec2 kAbovePot{283, 450};

// Each small group flies over the pot; its ingredient drops in, its spoon flies back.
constexpr ck::Vec2 kGarlicOverPot{-200, 300};
constexpr ck::Vec2 kChiliOverPot{-370, 320};
constexpr ck::Vec2 kTomatoOverPot{-560, 320};
// The group stays over the pot, so the spoon's way back is an offset of its own. The garlic spoon
// goes from (543, 140) to (343, 440) and ends at (703, 120), close to where the chili spoon waits
// hidden at (718, 135). The chili spoon likewise ends at (848, 135), close to the tomato spoon at
// (868, 135). Each step can therefore swap one spoon for the next almost in place.
constexpr ck::Vec2 kGarlicSpoonBack{360, -320};
constexpr ck::Vec2 kChiliSpoonBack{500, -320};
constexpr ck::Vec2 kTomatoSpoonBack{560, -320};
// Shared by the ingredients, the falling portions and the pile, so a change here moves where all
// of them land.
constexpr ck::Vec2 kDrop{0, -220};
constexpr ck::Seconds kSpoonWaits = 1.0;
// Covers kSpoonWaits plus the one-second flight back, 1.0 + 1.0. If either grows, this has to grow
// too, or the step ends while its spoon is still moving.
constexpr ck::Seconds kSettle = 2.0;  // from the drop to the end of a small step

// Applied to plate and pile alike: the plate goes from (873, 190) to (293, 440) and the pile from
// (873, 210) to (293, 460), which keeps the pile 20 above the plate.
constexpr ck::Vec2 kPlateOverPot{-580, 250};
constexpr float kPlateTilt = -50;
constexpr ck::Seconds kTiltFor = 0.5;
// Pile width after portion k has fallen.
constexpr float kPileAfterPortion[] = {1, 0.7f, 0.4f, 0.2f};

// One pass waits 3 + 2 s, so by these delays the step reports done at about 3, 8 and 13 s and the
// send-off runs at about 5, 10 and 15 s.
constexpr ck::Seconds kStirFor = 3.0;
constexpr ck::Seconds kSendOffAfter = 2.0;
constexpr int kStirPasses = 3;
constexpr ck::Vec2 kSendOff{1000, 0};

constexpr HintRange kHints{1, 9, kHintHiddenLow, kHintShownLow};

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Play1>> Play1::layout() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Play1> rows[] = {
        {.node = FIELD(servingPlate), .picture = "r2S1_chickenPlate_empty.png", .at = {1248, 190},
         .arrive = slideIn(kPlateRest)},
        {.node = FIELD_EACH(potPortions), .picture = "r1S1_spaghettiBoiled_used.png", .at = kInPot, .count = 4},
        {.node = FIELD(cookedPile), .picture = "r1S1_spaghettiBoiled.png", .at = {1248, 210}, .z = 1,
         .arrive = slideIn(kPileRest)},
        {.node = FIELD(garlicGroup), .at = {0, 0}},
        {.node = FIELD(garlicSpoon), .picture = "a_smallspoon.png", .parent = "garlicGroup", .at = {1248, 140},
         .arrive = slideIn({543, 140})},
        {.node = FIELD(garlic), .picture = "r1S2_garlic.png", .parent = "garlicGroup", .at = {1248, 120},
         .arrive = slideIn({498, 120})},
        {.node = FIELD(garlicPlate), .picture = "r1S2_garlicPlate.png", .at = {1248, 130},
         .arrive = slideIn({503, 130}), .arrived = &Play1::garlicArrived},
        {.node = FIELD(chiliGroup), .at = {0, 0}},
        {.node = FIELD(chiliSpoon), .picture = "a_smallspoon.png", .parent = "chiliGroup", .at = {718, 135},
         .look = kHidden},
        {.node = FIELD(chili), .picture = "r1S2_redChilli_spoon.png", .parent = "chiliGroup", .at = {1248, 110},
         .arrive = slideIn({663, 110})},
        {.node = FIELD(chiliPlate), .picture = "r1S2_redChilliPlate.png", .at = {1248, 110},
         .arrive = slideIn({663, 110})},
        {.node = FIELD(tomatoGroup), .at = {0, 0}},
        {.node = FIELD(tomatoSpoon), .picture = "a_smallspoon.png", .parent = "tomatoGroup", .at = {868, 135},
         .look = kHidden},
        {.node = FIELD(tomato), .picture = "r1S2_tomato.png", .parent = "tomatoGroup", .at = {1248, 135},
         .arrive = slideIn({823, 135})},
        {.node = FIELD(tomatoPlate), .picture = "r1S2_tomatoPlate.png", .at = {1248, 110},
         .arrive = slideIn({813, 110})},
        {.node = FIELD_EACH(fallingPortions), .picture = "r1S1_spaghettiBoiled_used.png", .at = kAbovePot,
         .look = kHidden, .count = 3},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
    };
    // clang-format on
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play1>> Play1::steps() {
    // A row a step, laid out by hand.
    // clang-format off
    static const StepRow<Play1> rows[] = {
        {.step = kAddGarlic, .item = &Play1::garlicPlate, .ready = &Play1::garlicReady, .run = &Play1::addGarlic},
        {.step = kAddChili, .item = &Play1::chiliPlate, .after = kAddGarlic, .run = &Play1::addChili},
        {.step = kAddSpaghetti, .item = &Play1::cookedPile, .after = kAddChili, .run = &Play1::addSpaghetti},
        {.step = kAddTomato, .item = &Play1::tomatoPlate, .after = kAddSpaghetti, .run = &Play1::addTomato},
        {.step = kStirAll, .item = &Play1::spoon, .after = kAddTomato, .run = &Play1::stirAll},
    };
    // clang-format on
    return rows;
}

void Play1::build() {
    buildRows(*this, kitchen::rows<Play1>({}));
    // The layout comes after the shared kitchen rows and holds the hints row, so the first hint is
    // shown only once both tables are built.
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(kGarlicHint, 1.0);
}

void Play1::touchBegan(ck::Vec2 p) {
    // A tap that starts a step goes no further, so a step's item wins over a button lying under
    // the same point.
    if (startTappedStep(steps(), p)) return;
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, {});
    if (stage::pressed(nextButton, p)) return leaveBy(&Play2::createScene, &cookingSoundId, {});
}

void Play1::addGarlic() {
    // The group's flight carries garlic and spoon together, and only then are they moved apart.
    // The cooking sound starts after kSettle, when the garlic is already in the pot, about 3 s
    // after the tap.
    garlicGroup->runAction(seq(call(&hints, &HintRail::swap, kGarlicHint, kChiliHint, 2.0), moveBy(1.0, kGarlicOverPot),
                               call(this, &Play1::ingredientDrops, garlic, garlicSpoon, kGarlicSpoonBack),
                               delay(kSettle), call(this, &Play1::cookingLoopStarts), call(this, &Play1::stepDone)));
}

// The steam rises with the chili and stays for the rest of the stage.
void Play1::addChili() {
    steam->setVisible(true);
    // The garlic spoon has ended its flight beside this one, so hiding it while showing the chili
    // spoon reads as one spoon moving on.
    garlicSpoon->setVisible(false);
    chiliSpoon->setVisible(true);
    chili->setVisible(true);
    chiliGroup->runAction(seq(call(&hints, &HintRail::swap, kChiliHint, kSpaghettiHint, 2.0),
                              moveBy(1.0, kChiliOverPot),
                              call(this, &Play1::ingredientDrops, chili, chiliSpoon, kChiliSpoonBack), delay(kSettle),
                              call(this, &Play1::stepDone)));
}

// The plate and the pile on it fly over the pot and tip; three portions fall, then the rest.
void Play1::addSpaghetti() {
    const std::array plate{servingPlate, cookedPile};
    // Makes a new sequence on every call, so the plate and the pile each get their own instead of
    // sharing one.
    auto tipOverPot = [] { return seq(moveBy(1.0, kPlateOverPot), rotateTo(kTiltFor, kPlateTilt)); };
    // The sequence runs on the pile but also drives the plate. The falls are started through
    // callbacks as separate actions, so the delays between them are what gives each fall its
    // second. Only the plate returns: it is levelled, waits 0.5 s and moves by the exact opposite
    // of kPlateOverPot, while the pile stays in the pot.
    cookedPile->runAction(seq(call(&hints, &HintRail::swap, kSpaghettiHint, kTomatoHint, 7.0), each(plate, tipOverPot),
                              call(this, &Play1::portionsShown), ck::callInTurn(1, 3, 1.0, this, &Play1::portionFalls),
                              delay(1.0), call(this, &Play1::pileFalls), delay(1.0),
                              on(servingPlate, seq(rotateTo(kTiltFor, 0), delay(0.5), moveBy(1.0, kPlateOverPot * -1))),
                              delay(1.0), call(this, &Play1::stepDone)));
}

void Play1::addTomato() {
    steam->setVisible(true);
    chiliSpoon->setVisible(false);
    tomatoSpoon->setVisible(true);
    // Has the same shape as the chili step, but stops all sounds once the tomato has settled,
    // which ends the cooking loop begun after the garlic.
    tomatoGroup->runAction(seq(call(&hints, &HintRail::swap, kTomatoHint, kStirHint, 2.0), moveBy(1.0, kTomatoOverPot),
                               call(this, &Play1::ingredientDrops, tomato, tomatoSpoon, kTomatoSpoonBack),
                               delay(kSettle), call(&sound::stopAll), call(this, &Play1::stepDone)));
}

// Three passes: each stirs, frees the taps after 3 s and sends the plates off 2 s later.
void Play1::stirAll() {
    // Called outside the repeated sequence, so the hint is hidden at once and only one time, not
    // on every pass.
    hints.hide(kStirHint);
    spoon->runAction(
        ck::repeat(kStirPasses, seq(stage::startStirring(spoon), delay(kStirFor), call(this, &Play1::stepDone),
                                    delay(kSendOffAfter), call(this, &Play1::sendOff))));
}

// --- Callbacks ---------------------------------------------------------------

void Play1::ingredientDrops(ck::Sprite* ingredient, ck::Sprite* smallSpoon, ck::Vec2 spoonBack) {
    ingredient->runAction(moveBy(1.0, kDrop));
    // Runs beside the drop: the spoon holds still for the second in which the ingredient falls,
    // then flies back. Neither action is waited for here; the caller's kSettle does that.
    smallSpoon->runAction(seq(delay(kSpoonWaits), moveBy(1.0, spoonBack)));
}

void Play1::portionsShown() {
    // All three appear on the same spot above the pot, so they look like one until they fall. This
    // has to run before the first portionFalls, or the portions would drop unseen.
    for (ck::Sprite* portion : fallingPortions) portion->setVisible(true);
}

void Play1::portionFalls(int k) {
    fallingPortions[k]->runAction(moveBy(1.0, kDrop));
    // The pile narrows as each portion leaves it: k = 2 drops the second portion and sets the
    // width to 0.4. Entry 0 is the full width and is not used, since k runs from 1 to 3.
    cookedPile->setScaleX(kPileAfterPortion[k]);
}

void Play1::pileFalls() { cookedPile->runAction(moveBy(1.0, kDrop)); }

// Keeps the id in cookingSoundId, which touchBegan passes to leaveBy when the player goes home or
// on.
void Play1::cookingLoopStarts() { startHeldSound(cookingSoundId, "cooking.mp3", true); }

void Play1::sendOff() {
    // The leftmost of these, the garlic plate at x 503, ends its first move at 1503, beyond the
    // 1248 where items wait before sliding in. stirAll calls this on every pass, so later calls
    // only push them further out and show a button that is already visible.
    for (ck::Sprite* item : {servingPlate, tomatoSpoon, garlicPlate, chiliPlate, tomatoPlate})
        item->runAction(moveBy(1.0, kSendOff));
    nextButton->setVisible(true);
}
