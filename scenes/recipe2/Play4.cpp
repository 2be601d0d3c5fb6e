// Recipe two, stage two: the layout table, the touch tests in their two
// groups, the seven steps and their callbacks.
#include "scenes/recipe2/Play4.hpp"

#include "engine/Action.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe2/Play5.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/Sound.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::moveBy;
using ck::rotateTo;
using ck::seq;

namespace {

constexpr float kBottleScale = 0.7f;
constexpr Look kBottleLayer{false, kBottleScale, kBottleScale};
constexpr Look kBottleLayerHidden{true, kBottleScale, kBottleScale};
constexpr ck::Vec2 kBottleRest{473, 190};
constexpr ck::Vec2 kBottleOverPot{-130, 322};
constexpr float kBottleTilt = -105;

constexpr ck::Vec2 kBowlUp{0, 260};
constexpr ck::Vec2 kBowlOverPot{-590, 0};
constexpr float kBowlTilt = -75;
constexpr ck::Vec2 kPieceFall{-60, -200};
// Scale of the chicken left in the bowl as piece k drops.
constexpr float kBowlChickenAtPiece[] = {0, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};

constexpr ck::Vec2 kJarUp{0, 300};
constexpr float kJarDip = -50;
constexpr ck::Vec2 kJarDown{0, -250};
constexpr float kJarTilt = -105;
constexpr float kGingerReach = 250;
constexpr float kGarlicReach = 340;

constexpr ck::Vec2 kTinUp{0, 325};
constexpr ck::Vec2 kTinOverPot{-400, 0};
constexpr float kTinTilt = -105;

constexpr ck::Vec2 kOffRight{700, 0};

constexpr EmitterSettings kOilStream{6000, 0.000001f, {}, -90, 1, 15, 10, -80, 20, {255, 255, 0, 1}};
constexpr EmitterSettings kJuiceStream{6000, 0.000001f, {}, -90, 1, 15, 10, -80, 20, {173, 255, 47, 1}};

constexpr HintRange kHints{1, 21, 0, kHintHidden, kHintShown};

// Leaving by a button sends no message.
constexpr stage::Exit kExit{.sound = "click.mp3", .message = {}};

// A paste jar's trip: up, over the pot, tipped for two seconds, upright, and back down.
ck::ActionPtr jarTrip(float reach) {
    return seq(moveBy(1.0, kJarUp), moveBy(1.0, {-reach, kJarDip}), rotateTo(0.5, kJarTilt), delay(2.0),
               rotateTo(0.5, 0), moveBy(1.0, {reach, 0}), moveBy(1.0, kJarDown));
}

}  // namespace

// --- Build -------------------------------------------------------------------

std::span<const Row<Play4>> Play4::layout() {
    static const Row<Play4> rows[] = {
        {.node = FIELD(secondSpoon), .picture = "a_spoon.png", .at = {-217, 310}, .look = kHidden, .arrive = moveIn(kSpoon)},
        {.node = FIELD(bottleBack), .picture = "bottle_back.png", .at = {1248, 190}, .look = kBottleLayer, .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleFull), .picture = "bottle_center_full.png", .at = {1248, 190}, .look = kBottleLayer, .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleFront), .picture = "bottle_front.png", .at = {1248, 190}, .z = 10, .look = kBottleLayer, .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleCut), .picture = "bottle_center_cut.png", .at = {1248, 190}, .look = kBottleLayerHidden, .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleHalf), .picture = "bottle_center_half.png", .at = {1248, 190}, .look = kBottleLayerHidden, .arrive = slideIn(kBottleRest)},
        {.node = FIELD(gingerPaste), .picture = "r2S2_gingerPaste.png", .at = {1248, 130}, .arrive = slideIn({553, 130})},
        {.node = FIELD(garlicPaste), .picture = "r2S2_garlicPaste.png", .at = {1248, 130}, .arrive = slideIn({643, 130})},
        {.node = FIELD(pineapple), .picture = "r2S2_pineApple.png", .at = {1248, 160}, .arrive = slideIn({733, 160})},
        {.node = FIELD(pineappleEmpty), .picture = "r2S2_pineApple_empty.png", .at = {1248, 160}, .look = kHidden, .arrive = slideIn({733, 160})},
        {.node = FIELD(pineappleCover), .picture = "r2S2_pineApple_cover.png", .at = {1248, 232}, .arrive = slideIn({733, 232})},
        {.node = FIELD(bowlBack), .picture = "r2S1_bowlBack.png", .at = {873, 160}},
        {.node = FIELD(bowlChicken), .picture = "r2S1_chicken_cornflour.png", .at = {873, 150}, .z = 2},
        {.node = FIELD(bowlFront), .picture = "r2S1_bowlFront.png", .at = {873, 120}},
        {.node = FIELD_EACH(chickenPieces), .picture = "r2S1_chickenPiece_cornflour.png", .at = pieceStart, .z = 1, .look = kHidden, .count = 5},
        {.hints = &kHints},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.node = FIELD(oilStream), .at = {258, 470}, .z = 2, .look = kHidden, .emitter = &kOilStream},
        {.node = FIELD(juiceStream), .at = {258, 470}, .z = 2, .look = kHidden, .emitter = &kJuiceStream},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
    };
    return rows;
}

void Play4::build() {
    buildRows(*this, kitchen::rows<Play4>({.from = -500}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(hintIndex);
}

// --- Touch -------------------------------------------------------------------

void Play4::touchBegan(ck::Vec2 p) {
    using stage::inside;
    if (inside(bottleBack, p) && bottlePending && !busy) pourOil();
    else if (inside(gingerPaste, p) && gingerPending && !stirPending && !busy) addGinger();
    else if (inside(garlicPaste, p) && garlicPending && !gingerPending && !busy) addGarlic();
    // The second group is tested whatever the first did; a step started there has set `busy`.
    if (inside(pineapple, p) && pineapplePending && !garlicPending && !busy) return pourJuice();
    if (inside(bowlFront, p) && bowlPending && !bottlePending && !busy) return tipChicken();
    if (inside(spoon, p) && stirPending && !bowlPending && !busy) return firstStir();
    // Both stirs test the first spoon's box; the second spoon stands at the same place.
    if (inside(spoon, p) && secondStirPending && !pineapplePending && !busy) return secondStir();
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, kExit);
    if (stage::pressed(nextButton, p)) return leaveBy(&Play5::createScene, &cookingSoundId, kExit);
}

// --- Steps -------------------------------------------------------------------

void Play4::pourOil() {
    startStep(bottlePending);
    auto lift = [] { return moveBy(1.0, kBottleOverPot); };
    auto tilt = [] { return rotateTo(1.0, kBottleTilt); };
    auto upright = [] { return rotateTo(1.0, 0); };
    auto lower = [] { return moveBy(1.0, kBottleOverPot * -1); };
    bottleCut->runAction(seq(lift(), tilt(), delay(2.0), upright(), lower()));
    bottleHalf->runAction(seq(lift(), tilt(), call([this] { oilStream->setVisible(true); }), delay(2.0),
                              call([this] { oilStream->setVisible(false); }), upright(), lower()));
    bottleFront->runAction(seq(lift(), tilt(), call([this] {
                                   bottleFull->setVisible(false);
                                   bottleCut->setVisible(true);
                               }),
                               delay(2.0), call([this] { startCookingSound(); }), upright(), lower(), delay(1.0),
                               call([this] { stepDone(); })));
    // The full contents stay over the pot, hidden from 2 s on.
    bottleFull->runAction(seq(lift(), tilt()));
    bottleBack->runAction(seq(call([this] { hints.handOver(hintIndex, hintIndex - 1, 5.0); }), lift(), tilt(),
                              delay(2.0), upright(), call([this] {
                                  bottleCut->setVisible(false);
                                  bottleHalf->setVisible(true);
                              }),
                              lower()));
}

void Play4::addGinger() {
    startStep(gingerPending);
    gingerPaste->runAction(seq(call([this] { hints.handOver(hintIndex + 2, hintIndex + 1, 6.0); }),
                               jarTrip(kGingerReach), call([this] { stepDone(); })));
}

void Play4::addGarlic() {
    startStep(garlicPending);
    garlicPaste->runAction(seq(call([this] { hints.handOver(hintIndex + 1, hintIndex + 3, 6.0); }),
                               jarTrip(kGarlicReach), call([this] { stepDone(); })));
}

void Play4::pourJuice() {
    startStep(pineapplePending);
    auto lift = [] { return seq(moveBy(1.0, kTinUp), moveBy(1.0, kTinOverPot)); };
    auto lower = [] { return seq(moveBy(1.0, kTinOverPot * -1), moveBy(1.0, kTinUp * -1)); };
    pineappleCover->runAction(seq(lift(), call([this] { pineappleCover->setVisible(false); })));
    pineappleEmpty->runAction(seq(lift(), rotateTo(0.5, kTinTilt), call([this] { juiceStream->setVisible(true); }),
                                  delay(2.0), call([this] { juiceStream->setVisible(false); }), rotateTo(0.5, 0),
                                  lower(), call([this] { stepDone(); })));
    pineapple->runAction(seq(call([this] { hints.handOver(hintIndex + 3, hintIndex - 17, 6.0); }), lift(),
                             rotateTo(0.5, kTinTilt), delay(2.0), call([this] {
                                 pineapple->setVisible(false);
                                 pineappleEmpty->setVisible(true);
                             }),
                             rotateTo(0.5, 0), lower(), call([] { sound::stopAll(); }), call([this] { stepDone(); })));
}

void Play4::tipChicken() {
    startStep(bowlPending);
    auto lift = [] { return seq(moveBy(1.0, kBowlUp), moveBy(1.0, kBowlOverPot)); };
    auto drop = [this](int k) { return call([this, k] { dropPiece(k); }); };
    bowlBack->runAction(seq(call([this] { hints.handOver(hintIndex - 1, hintIndex - 17, 8.0); }), lift(),
                            rotateTo(0.5, kBowlTilt), delay(4.0), rotateTo(0.5, 0), moveBy(1.0, kBowlOverPot * -1),
                            moveBy(1.0, kBowlUp * -1), call([this] { stepDone(); })));
    // The front half stays hidden over the pot for the rest of the stage.
    bowlFront->runAction(seq(lift(), call([this] { bowlFront->setVisible(false); })));
    bowlChicken->runAction(seq(lift(), rotateTo(0.5, kBowlTilt), call([this] { showPiecesAndDropFirst(); }), drop(2),
                               delay(1.0), drop(3), delay(1.0), drop(4), delay(1.0), drop(5), delay(3.0)));
}

void Play4::firstStir() {
    // The steam comes with the first stir and stays for the rest of the stage.
    steam->setVisible(true);
    startStep(stirPending, "Click_6.mp3");
    spoon->runAction(seq(call([this] { hints.handOver(hintIndex - 17, hintIndex + 2, 2.0); }),
                         call([this] { stage::stir(spoon); }), delay(3.0), call([this] {
                             spoon->setVisible(false);
                             secondSpoon->setVisible(true);
                         }),
                         call([this] { stepDone(); })));
}

void Play4::secondStir() {
    startStep(secondStirPending, "Click_6.mp3");
    secondSpoon->runAction(seq(call([this] { hints.withdraw(hintIndex - 17); }), call([this] { stage::stir(secondSpoon); }),
                               delay(5.0), call([this] { stepDone(); }), call([this] { stageEnd(); })));
}

// --- Callbacks ---------------------------------------------------------------

void Play4::showPiecesAndDropFirst() {
    for (ck::Sprite* piece : chickenPieces) piece->setVisible(true);
    chickenPieces[1]->runAction(
        seq(call([this] { bowlChicken->setScale(kBowlChickenAtPiece[1]); }), moveBy(1.0, kPieceFall)));
}

void Play4::dropPiece(int k) {
    bowlChicken->setScale(kBowlChickenAtPiece[k]);
    chickenPieces[k]->runAction(moveBy(1.0, kPieceFall));
}

void Play4::stageEnd() {
    nextButton->setVisible(true);
    for (ck::Sprite* item : {bottleBack, bottleFull, bottleFront, bottleCut, bottleHalf, gingerPaste, garlicPaste,
                             pineapple, pineappleEmpty, pineappleCover, bowlBack, bowlFront})
        item->runAction(moveBy(1.0, kOffRight));
}
