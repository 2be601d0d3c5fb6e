// Recipe one, stage two: the layout table, the touch tests, the five steps and their callbacks.
#include "scenes/recipe1/Play1.hpp"

#include "engine/Action.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe1/Play2.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/Sound.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::moveBy;
using ck::rotateTo;
using ck::seq;

namespace {

constexpr ck::Vec2 kPlateRest{873, 190};
constexpr ck::Vec2 kPileRest{873, 210};
constexpr ck::Vec2 kInPot{213, 230};
constexpr ck::Vec2 kAbovePot{283, 450};

// Each small group flies over the pot; its ingredient drops in, its spoon flies back.
constexpr ck::Vec2 kGarlicOverPot{-200, 300};
constexpr ck::Vec2 kChiliOverPot{-370, 320};
constexpr ck::Vec2 kTomatoOverPot{-560, 320};
constexpr ck::Vec2 kGarlicSpoonBack{360, -320};
constexpr ck::Vec2 kChiliSpoonBack{500, -320};
constexpr ck::Vec2 kTomatoSpoonBack{560, -320};
constexpr ck::Vec2 kDrop{0, -220};
constexpr ck::Seconds kSpoonWaits = 1.0;
constexpr ck::Seconds kSettle = 2.0;  // from the drop to the end of a small step

constexpr ck::Vec2 kPlateOverPot{-580, 250};
constexpr float kPlateTilt = -50;
constexpr ck::Seconds kTiltFor = 0.5;
// Pile width after portion k has fallen.
constexpr float kPileAfterPortion[] = {1, 0.7f, 0.4f, 0.2f};

constexpr ck::Seconds kStirFor = 3.0;
constexpr ck::Seconds kSendOffAfter = 2.0;
constexpr int kStirPasses = 3;
constexpr ck::Vec2 kSendOff{1000, 0};

constexpr HintRange kHints{1, 9, 1, kHintHiddenLow, kHintShownLow};

}  // namespace

// --- Build -------------------------------------------------------------------

std::span<const Row<Play1>> Play1::layout() {
    static const Row<Play1> rows[] = {
        {.node = FIELD(servingPlate), .picture = "r2S1_chickenPlate_empty.png", .at = {1248, 190}, .arrive = slideIn(kPlateRest)},
        {.node = FIELD_EACH(potPortions), .picture = "r1S1_spaghettiBoiled_used.png", .at = kInPot, .count = 4},
        {.node = FIELD(cookedPile), .picture = "r1S1_spaghettiBoiled.png", .at = {1248, 210}, .z = 1, .arrive = slideIn(kPileRest)},
        {.node = FIELD(garlicGroup), .at = {0, 0}},
        {.node = FIELD(garlicSpoon), .picture = "a_smallspoon.png", .parent = "garlicGroup", .at = {1248, 140}, .arrive = slideIn({543, 140})},
        {.node = FIELD(garlic), .picture = "r1S2_garlic.png", .parent = "garlicGroup", .at = {1248, 120}, .arrive = slideIn({498, 120})},
        {.node = FIELD(garlicPlate), .picture = "r1S2_garlicPlate.png", .at = {1248, 130}, .arrive = slideIn({503, 130}), .arrived = &Play1::garlicArrived},
        {.node = FIELD(chiliGroup), .at = {0, 0}},
        {.node = FIELD(chiliSpoon), .picture = "a_smallspoon.png", .parent = "chiliGroup", .at = {718, 135}, .look = kHidden},
        {.node = FIELD(chili), .picture = "r1S2_redChilli_spoon.png", .parent = "chiliGroup", .at = {1248, 110}, .arrive = slideIn({663, 110})},
        {.node = FIELD(chiliPlate), .picture = "r1S2_redChilliPlate.png", .at = {1248, 110}, .arrive = slideIn({663, 110})},
        {.node = FIELD(tomatoGroup), .at = {0, 0}},
        {.node = FIELD(tomatoSpoon), .picture = "a_smallspoon.png", .parent = "tomatoGroup", .at = {868, 135}, .look = kHidden},
        {.node = FIELD(tomato), .picture = "r1S2_tomato.png", .parent = "tomatoGroup", .at = {1248, 135}, .arrive = slideIn({823, 135})},
        {.node = FIELD(tomatoPlate), .picture = "r1S2_tomatoPlate.png", .at = {1248, 110}, .arrive = slideIn({813, 110})},
        {.node = FIELD_EACH(fallingPortions), .picture = "r1S1_spaghettiBoiled_used.png", .at = kAbovePot, .look = kHidden, .count = 3},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
    };
    return rows;
}

void Play1::build() {
    buildRows(*this, kitchen::rows<Play1>({}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(hintIndex + 5, 1.0);
}

// --- Touch -------------------------------------------------------------------

void Play1::touchBegan(ck::Vec2 p) {
    using stage::inside;
    if (inside(spoon, p) && stirPending && !tomatoPending && !busy) return stirAll();
    if (inside(cookedPile, p) && !chiliPending && pilePending && !busy) return addSpaghetti();
    if (inside(garlicPlate, p) && garlicPending && !busy && garlicReady) return addGarlic();
    if (inside(chiliPlate, p) && !garlicPending && chiliPending && !busy) return addChili();
    if (inside(tomatoPlate, p) && tomatoPending && !pilePending && !busy) return addTomato();
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, {});
    if (stage::pressed(nextButton, p)) return leaveBy(&Play2::createScene, &cookingSoundId, {});
}

// --- Steps -------------------------------------------------------------------

void Play1::addGarlic() {
    startStep(garlicPending);
    garlicGroup->runAction(seq(call([this] { hints.swap(hintIndex + 5, hintIndex + 3, 2.0); }),
                               moveBy(1.0, kGarlicOverPot),
                               call([this] { ingredientDrops(garlic, garlicSpoon, kGarlicSpoonBack); }),
                               delay(kSettle), call([this] { cookingLoopStarts(); }), call([this] { stepDone(); })));
}

void Play1::addChili() {
    // The steam rises with the chili and stays for the rest of the stage.
    steam->setVisible(true);
    startStep(chiliPending);
    garlicSpoon->setVisible(false);
    chiliSpoon->setVisible(true);
    chili->setVisible(true);
    chiliGroup->runAction(seq(call([this] { hints.swap(hintIndex + 3, hintIndex + 2, 2.0); }),
                              moveBy(1.0, kChiliOverPot),
                              call([this] { ingredientDrops(chili, chiliSpoon, kChiliSpoonBack); }), delay(kSettle),
                              call([this] { stepDone(); })));
}

void Play1::addSpaghetti() {
    startStep(pilePending);
    cookedPile->runAction(seq(call([this] { hints.swap(hintIndex + 2, hintIndex + 4, 7.0); }),
                              moveBy(1.0, kPlateOverPot), rotateTo(kTiltFor, kPlateTilt)));
    servingPlate->runAction(seq(moveBy(1.0, kPlateOverPot), rotateTo(kTiltFor, kPlateTilt),
                                call([this] { portionsShown(); }), call([this] { portionFalls(1); }), delay(1.0),
                                call([this] { portionFalls(2); }), delay(1.0), call([this] { portionFalls(3); }),
                                delay(1.0), call([this] { pileFalls(); }), delay(1.0), rotateTo(kTiltFor, 0),
                                delay(0.5), moveBy(1.0, kPlateOverPot * -1), delay(1.0), call([this] { stepDone(); })));
}

void Play1::addTomato() {
    steam->setVisible(true);
    startStep(tomatoPending);
    chiliSpoon->setVisible(false);
    tomatoSpoon->setVisible(true);
    tomatoGroup->runAction(seq(call([this] { hints.swap(hintIndex + 4, hintIndex - 2, 2.0); }),
                               moveBy(1.0, kTomatoOverPot),
                               call([this] { ingredientDrops(tomato, tomatoSpoon, kTomatoSpoonBack); }),
                               delay(kSettle), call([] { sound::stopAll(); }), call([this] { stepDone(); })));
}

void Play1::stirAll() {
    startStep(stirPending);
    hints.hide(hintIndex - 2);
    // Three passes: each stirs, frees the taps after 3 s and sends the plates off 2 s later.
    spoon->runAction(ck::repeat(kStirPasses, seq(call([this] { stage::stir(spoon); }), delay(kStirFor),
                                                 call([this] { stepDone(); }), delay(kSendOffAfter),
                                                 call([this] { sendOff(); }))));
}

// --- Callbacks ---------------------------------------------------------------

void Play1::ingredientDrops(ck::Sprite* ingredient, ck::Sprite* smallSpoon, ck::Vec2 spoonBack) {
    ingredient->runAction(moveBy(1.0, kDrop));
    smallSpoon->runAction(seq(delay(kSpoonWaits), moveBy(1.0, spoonBack)));
}

void Play1::portionsShown() {
    for (ck::Sprite* portion : fallingPortions) portion->setVisible(true);
}

void Play1::portionFalls(int k) {
    fallingPortions[k]->runAction(moveBy(1.0, kDrop));
    cookedPile->setScaleX(kPileAfterPortion[k]);
}

void Play1::pileFalls() { cookedPile->runAction(moveBy(1.0, kDrop)); }

void Play1::cookingLoopStarts() { startHeldSound(cookingSoundId, "cooking.mp3", true); }

void Play1::sendOff() {
    for (ck::Sprite* item : {servingPlate, tomatoSpoon, garlicPlate, chiliPlate, tomatoPlate})
        item->runAction(moveBy(1.0, kSendOff));
    nextButton->setVisible(true);
}
