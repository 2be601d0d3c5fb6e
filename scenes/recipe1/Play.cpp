// Recipe one, stage one: the layout table, the touch tests, the four steps and their callbacks.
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
using ck::rotateTo;
using ck::seq;

namespace {

constexpr ck::Vec2 kBottleRest{827, 220};
constexpr ck::Vec2 kBottleOverPot{295, 513};
constexpr float kBottleTilt = -135;
constexpr ck::Seconds kPourFor = 2.0;
constexpr ck::Vec2 kBottleGone{1227, 220};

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
constexpr ck::Vec2 kPileServed{873, 210};
constexpr ck::Vec2 kPlateServed{873, 190};

constexpr HintRange kHints{1, 9, 1, kHintHiddenLow, kHintShownLow};

}  // namespace

// --- Build -------------------------------------------------------------------

std::span<const Row<Play>> Play::layout() {
    static const Row<Play> rows[] = {
        {.node = FIELD(bottle), .picture = "r3S1_bottle.png", .at = {1248, 220}, .z = 1, .arrive = slideIn(kBottleRest, 1.0), .arrived = &Play::bottleArrived},
        {.node = FIELD(trayGroup), .at = {0, 0}},
        {.node = FIELD(rawPlate), .picture = "r2S1_chickenPlate_empty.png", .parent = "trayGroup", .at = {1248, 170}, .arrive = slideIn({593, 170})},
        {.node = FIELD(servingPlate), .picture = "r2S1_chickenPlate_empty.png", .at = {593, 170}, .look = kHidden},
        {.node = FIELD(spaghettiBundle), .picture = "r1S1_spaghetti.png", .parent = "trayGroup", .at = {1248, 190}, .arrive = slideIn({593, 190})},
        {.node = FIELD_EACH(noodles), .picture = "noodle.png", .parent = "trayGroup", .at = {1248, 190}, .arrive = slideIn({563, 190}), .count = 4},
        {.node = FIELD_EACH(cookedPortions), .picture = "r1S1_spaghettiBoiled_used.png", .at = {-187, 230}, .arrive = moveIn({213, 230}), .count = 4},
        {.node = FIELD(cookedPile), .picture = "r1S1_spaghettiBoiled.png", .at = {593, 190}, .z = 1, .look = kHidden},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
        {.node = FIELD(pourStream), .at = {218, 440}, .look = kHidden, .emitter = &emitters::kWaterStream},
    };
    return rows;
}

void Play::build() {
    buildRows(*this, kitchen::rows<Play>({.from = -400}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(hintIndex, 1.0);
}

// --- Touch -------------------------------------------------------------------

void Play::touchBegan(ck::Vec2 p) {
    adOnFirstTouch();
    using stage::inside;
    if (inside(bottle, p) && bottlePending && !busy && bottleReady) return pour();
    if (inside(rawPlate, p) && trayPending && !bottlePending && !busy) return tip();
    if (inside(potFront, p) && servePending && !stirPending && !busy) return serve();
    if (inside(spoon, p) && stirPending && !trayPending && !busy) return stir();
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, {.message = "showSlot2"});
    if (stage::pressed(nextButton, p)) return leaveBy(&Play1::createScene, &cookingSoundId, {.message = "showSlot2"});
}

// --- Steps -------------------------------------------------------------------

void Play::pour() {
    startStep(bottlePending);
    bottle->runAction(seq(call([this] { hints.swap(hintIndex, hintIndex + 1, 5.0); }),
                          moveTo(1.0, kBottleOverPot), rotateTo(1.0, kBottleTilt), call([this] { streamOn(); }),
                          delay(kPourFor), call([this] { streamOff(); }), rotateTo(1.0, 0), moveTo(1.0, kBottleRest),
                          call([this] { stepDone(); })));
}

void Play::tip() {
    startStep(trayPending);
    trayGroup->runAction(seq(call([this] { hints.swap(hintIndex + 1, hintIndex - 2, 6.0); }), moveBy(1.0, kTrayLift),
                             call([this] { tipPlate(); }), call([this] { noodleDrops(1); }), delay(1.0),
                             call([this] { noodleDrops(2); }), delay(1.0), call([this] { noodleDrops(3); }),
                             delay(1.0), call([this] { noodleDrops(4); }), delay(1.0), call([this] { bundleDrops(); }),
                             call([this] { plateReturns(); }), delay(2.0), call([this] { stepDone(); })));
}

void Play::stir() {
    // The steam comes with the first stir and stays for the rest of the stage.
    startStep(stirPending, [this] { steam->setVisible(true); });
    spoon->runAction(seq(call([this] { hints.swap(hintIndex - 2, hintIndex - 1, 2.0); }),
                         call([this] { stage::stir(spoon); }), delay(3.0), call([this] { stepDone(); })));
}

void Play::serve() {
    startStep(servePending);
    cookedPortions[1]->runAction(seq(moveBy(kFirstLiftFor, kTrip.lift), moveBy(kFirstCarryFor, kTrip.across)));
    spoon->runAction(seq(call([this] { hints.hide(hintIndex - 1); }), call([this] { cookingLoopStops(); }),
                         moveBy(kFirstLiftFor, kTrip.lift), moveBy(kFirstCarryFor, kTrip.across),
                         call([this] { portionLands(1); }), delay(2.0),
                         call([this] { portionLands(2); }), delay(3.0), call([this] { portionLands(3); }),
                         delay(3.0), call([this] { portionLands(4); }), delay(5.0), call([this] { stepDone(); }),
                         call([this] { dishReady(); })));
}

// --- Callbacks ---------------------------------------------------------------

void Play::tipPlate() {
    rawPlate->runAction(rotateTo(1.0, kTrayTilt));
    spaghettiBundle->runAction(rotateTo(1.0, kTrayTilt));
}

void Play::noodleDrops(int k) {
    const ck::Vec2 bundle = kBundleAfterNoodle[k];
    noodles[k]->runAction(seq(call([this, bundle] { spaghettiBundle->setScale(bundle.x, bundle.y); }),
                              moveBy(1.0, kDrop)));
}

void Play::bundleDrops() { spaghettiBundle->runAction(moveBy(1.0, kDrop)); }

void Play::plateReturns() { rawPlate->runAction(seq(rotateTo(1.0, 0), moveBy(1.0, kTrayLift * -1))); }

void Play::cookingLoopStops() { sound::stop(cookingSoundId); }

void Play::stepDone() {
    sound::stop(cookingSoundId);
    startHeldSound(cookingSoundId, "cooking.mp3", true);
    CookingStage::stepDone();
}

void Play::portionLands(int k) {
    ck::Sprite* portion = cookedPortions[k];
    const ck::Vec2 pile = kPileAfterPortion[k];
    auto landed = [this, portion, pile] {
        cookedPile->setScale(pile.x, pile.y);
        portion->setVisible(false);
    };
    if (k == 1) return serving::firstPortionLands(kTrip, portion, spoon, landed, cookedPile);
    portion->runAction(serving::portionPath(kTrip, landed));
    spoon->runAction(serving::spoonPath(kTrip, kTrip.lift));
}

void Play::dishReady() {
    rawPlate->setVisible(false);
    servingPlate->setVisible(true);
    nextButton->setVisible(true);
    bottle->runAction(moveTo(1.0, kBottleGone));
    cookedPile->runAction(moveTo(1.0, kPileServed));
    servingPlate->runAction(moveTo(1.0, kPlateServed));
}
