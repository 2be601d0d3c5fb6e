// Recipe three, stage two: the layout table, the touch tests, the nine steps and their callbacks.
#include "scenes/recipe3/Play7.hpp"

#include <vector>

#include "engine/Action.hpp"
#include "toolkit/KitchenRows.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe3/Play8.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::moveBy;
using ck::moveTo;
using ck::rotateTo;
using ck::seq;

namespace {

// Hint slots (slot k - 1 shows hint k), as the stage counts them from hint 23.
constexpr int kStirHint = 0;   // hint 1, before each stirring
constexpr int kSoyHint = 12;   // hint 13
constexpr int kSaltHint = 13;  // hint 14
constexpr ck::Seconds kPourHintAfter = 8.5;

// A plate rises, crosses to the pot and tips; a piece drops every second.
constexpr float kPlateTilt = -45;
constexpr ck::Seconds kDropEvery = 1.0;
constexpr float kPieceFall = -250;

// The soy bottle and its cap rise 250 and cross 211; the bottle tips and pours for 2 s.
constexpr ck::Vec2 kSoyLift{0, 250};
constexpr ck::Vec2 kSoyAcross{-211, 0};
constexpr float kSoyTilt = -135;
constexpr ck::Seconds kSoyPourFor = 2.0;

// The shaker rises, crosses over the pot, turns upside down and shakes twice;
// it comes back 339 right and 240 down, not quite where it started.
constexpr ck::Vec2 kShakerRaised{553, 450};
constexpr ck::Vec2 kShakerOverPot{238, 450};
constexpr float kShakerTurn = -180;
constexpr ck::Vec2 kShake{0, 30};
constexpr int kShakes = 2;
constexpr ck::Vec2 kShakerBack{339, 0};
constexpr ck::Vec2 kShakerDown{0, -240};
constexpr ck::Seconds kSaltStartsAfter = 2.4;

// Soy sauce: a thin black stream.
constexpr EmitterSettings kSoyStream{12000, 0.0000001f, {}, -90, 1, 15, 10, -80, 20, {0, 0, 0, 1}};

constexpr ck::Seconds kStirFor = 3.0;
constexpr ck::Seconds kSecondStirUntilDishReady = 3.0;
constexpr ck::Vec2 kItemsLeave{700, 0};

ck::ActionPtr shakeTwice() {
    return ck::repeat(kShakes, seq(moveBy(0.5, kShake), moveBy(0.5, kShake * -1)));
}

}  // namespace

// Each pour: the plate, the food on it, its pending flag, rise, distance to the pot, the
// pieces, the hints out and in, the food's scale after drops 1 to 5, the pieces' dx.
const Play7::PlatePour Play7::kRicePour{&Play7::ricePlate, &Play7::plateRice, &Play7::ricePending, 270, 480,
                                        &Play7::riceBits, hintIndex, hintIndex + 1,
                                        {0.8f, 0.6f, 0.4f, 0.2f, 0}, {-150, -160, -170, -180, -190},
                                        false, true};
const Play7::PlatePour Play7::kCarrotPour{&Play7::carrotPlate, &Play7::carrot, &Play7::carrotPending, 320, 220,
                                          &Play7::carrotPieces, hintIndex + 1, hintIndex + 3,
                                          {0.8f, 0.6f, 0.4f, 0.2f, 0}, {-100, -80, -110, -75, -100},
                                          true};
const Play7::PlatePour Play7::kPotatoPour{&Play7::potatoPlate, &Play7::potato, &Play7::potatoPending, 320, 380,
                                          &Play7::potatoPieces, hintIndex + 3, hintIndex + 2,
                                          {0.8f, 0.6f, 0.5f, 0.4f, 0}, {-100, -90, -80, -70, -60}};
const Play7::PlatePour Play7::kPeaPour{&Play7::peaPlate, &Play7::pea, &Play7::peaPending, 320, 490,
                                       &Play7::peaPieces, hintIndex + 2, hintIndex + 4,
                                       {0.8f, 0.6f, 0.6f, 0.4f, 0}, {-60, -100, -40, -120, -60}};
const Play7::PlatePour Play7::kCapsicumPour{&Play7::capsicumPlate, &Play7::capsicum, &Play7::capsicumPending, 320, 640,
                                            &Play7::capsicumPieces, hintIndex + 4, hintIndex - 22,
                                            {0.9f, 0.8f, 0.7f, 0.5f, 0}, {-60, -100, -120, -60, -80}};

// --- Build -------------------------------------------------------------------

std::span<const Row<Play7>> Play7::layout() {
    static constexpr HintRange kHints{1, 27, 0, hintHidden, hintShown};
    static constexpr Look kHalfSize{true, 0.5f, 0.5f};
    static constexpr Look kPotatoSize{true, 0.4f, 0.4f};
    static const Row<Play7> rows[] = {
        {.node = FIELD(secondSpoon), .picture = "a_spoon.png", .at = kSpoon, .look = kHidden},
        {.node = FIELD(soyBottle), .picture = "r3S2_soyaSauce.png", .at = {1248, 240}, .arrive = slideIn({483, 240})},
        {.node = FIELD(soyCover), .picture = "r3S2_soyaSauce_cover.png", .at = {1248, 306}, .arrive = slideIn({483, 306})},
        {.node = FIELD(saltShaker), .picture = "r3S2_salt.png", .at = {1248, 220}, .arrive = slideIn({553, 220})},
        {.node = FIELD(ricePlate), .picture = "r3S1_plate.png", .at = {803, 180}},
        {.node = FIELD(plateRice), .picture = "r3S1_boilRice.png", .at = {803, 190}, .z = 2},
        {.node = FIELD(carrotPlate), .picture = "r3S2_carrotPlate.png", .at = {1248, 90}, .z = 1, .arrive = slideIn({483, 90})},
        {.node = FIELD(carrot), .picture = "r3S2_carrot.png", .at = {1248, 110}, .z = 1, .arrive = slideIn({483, 110})},
        {.node = FIELD_EACH(carrotPieces), .picture = "r3S2_carrotPiece.png", .at = carrotPieceStart, .z = 5, .look = kHalfSize, .count = 5},
        {.node = FIELD(potatoPlate), .picture = "r3S2_potatoPlate_empty.png", .at = {1248, 92}, .z = 1, .arrive = slideIn({643, 92})},
        {.node = FIELD(potato), .picture = "r3S2_potato.png", .at = {1248, 102}, .z = 1, .arrive = slideIn({643, 102})},
        {.node = FIELD_EACH(potatoPieces), .picture = "r3S2_potato_piece.png", .at = potatoPieceStart, .z = 5, .look = kPotatoSize, .count = 5},
        {.node = FIELD(peaPlate), .picture = "r3S2_peaPlate_empty.png", .at = {1248, 87}, .z = 2, .arrive = slideIn({793, 87})},
        {.node = FIELD(pea), .picture = "r3S2_pea.png", .at = {1248, 92}, .z = 4, .arrive = slideIn({793, 92})},
        {.node = FIELD_EACH(peaPieces), .picture = "r3S2_pea_piece.png", .at = peaPieceStart, .z = 5, .look = kHalfSize, .count = 5},
        {.node = FIELD(capsicumPlate), .picture = "r3S2_capciumPlate_empty.png", .at = {1248, 90}, .arrive = slideIn({943, 90})},
        {.node = FIELD(capsicum), .picture = "r3S2_capcium.png", .at = {1248, 100}, .z = 1, .arrive = slideIn({943, 100})},
        {.node = FIELD_EACH(capsicumPieces), .picture = "r3S2_capciumPiece.png", .at = capsicumPieceStart, .z = 3, .look = kHalfSize, .count = 5},
        {.node = FIELD_EACH(riceBits), .picture = "r3S1_boilRice_used.png", .at = riceBitStart, .z = 5, .look = kHidden, .count = 5},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
        {.node = FIELD(soyStream), .at = {218, 440}, .z = 1, .look = kHidden, .emitter = &kSoyStream},
        {.node = FIELD(saltSprinkle), .at = {238, 400}, .z = 2, .look = kHidden, .emitter = &emitters::kSaltSprinkle},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
    };
    return rows;
}

void Play7::build() {
    buildRows(*this, kitchen::rows<Play7>({.flameZ = 7, .stoveZ = 6, .potFrontZ = 7, .flameALit = true}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(hintIndex);
}

// --- Touch -------------------------------------------------------------------

void Play7::touchBegan(ck::Vec2 p) {
    using stage::inside;
    if (inside(ricePlate, p) && ricePending && !busy) return pourFromPlate(kRicePour);
    if (inside(carrotPlate, p) && carrotPending && !ricePending && !busy) return pourFromPlate(kCarrotPour);
    if (inside(potatoPlate, p) && potatoPending && !carrotPending && !busy) return pourFromPlate(kPotatoPour);
    if (inside(peaPlate, p) && peaPending && !potatoPending && !busy) return pourFromPlate(kPeaPour);
    if (inside(capsicumPlate, p) && capsicumPending && !peaPending && !busy) return pourFromPlate(kCapsicumPour);
    if (inside(soyBottle, p) && soyPending && !stirPending && !busy) return addSoySauce();
    if (inside(saltShaker, p) && saltPending && !soyPending && !busy) return addSalt();
    if (inside(spoon, p) && stirPending && !capsicumPending && !busy) return stir();
    if (inside(secondSpoon, p) && secondStirPending && !saltPending && !busy) return secondStir();
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, {});
    if (stage::pressed(nextButton, p)) return leaveBy(&Play8::createScene, &cookingSoundId, {});
}

// --- Steps -------------------------------------------------------------------

void Play7::pourFromPlate(const PlatePour& pour) {
    // The steam comes with the carrot and stays for the rest of the stage.
    startStep(this->*pour.pending, [this, &pour] {
        if (pour.showsSteam) steam->setVisible(true);
    });

    const ck::Vec2 rise{0, pour.rise}, across{-pour.across, 0};
    (this->*pour.source)->runAction(seq(moveBy(0.6, rise), moveBy(0.8, across), rotateTo(1.0, kPlateTilt)));

    std::vector<ck::ActionPtr> steps;
    steps.push_back(call([this, &pour] { hints.handOver(pour.hintOut, pour.hintIn, kPourHintAfter); }));
    steps.push_back(moveBy(0.6, rise));
    steps.push_back(moveBy(0.8, across));
    steps.push_back(rotateTo(1.0, kPlateTilt));
    steps.push_back(call([this, &pour] { piecesShown(pour); }));
    for (int k = 1; k <= 5; ++k) {
        steps.push_back(call([this, &pour, k] { drop(pour, k); }));
        steps.push_back(delay(kDropEvery));
        if (k == 1 && pour.startsCookingLoop) steps.push_back(call([this] { cookingLoopStarts(); }));
    }
    steps.push_back(rotateTo(1.0, 0));
    steps.push_back(moveBy(0.8, across * -1));
    steps.push_back(moveBy(0.6, rise * -1));
    steps.push_back(call([this] { stepDone(); }));
    (this->*pour.plate)->runAction(ck::sequence(std::move(steps)));
}

void Play7::stir() {
    startStep(stirPending);
    spoon->runAction(seq(call([this] { hints.handOver(kStirHint, kSoyHint, 2.5); }),
                         call([this] { stage::stir(spoon); }), delay(kStirFor), call([this] { spoonsSwap(); }),
                         call([this] { stepDone(); })));
}

void Play7::addSoySauce() {
    startStep(soyPending);
    soyCover->runAction(seq(moveBy(0.6, kSoyLift), moveBy(0.8, kSoyAcross), call([this] { capOff(); })));
    soyBottle->runAction(seq(call([this] { hints.handOver(kSoyHint, kSaltHint, 4.5); }), moveBy(0.6, kSoyLift),
                             moveBy(0.8, kSoyAcross), rotateTo(1.0, kSoyTilt), call([this] { soyStreamOn(); }),
                             delay(kSoyPourFor), call([this] { soyStreamOff(); }), rotateTo(1.0, 0),
                             moveBy(0.8, kSoyAcross * -1), moveBy(0.6, kSoyLift * -1), call([this] { stepDone(); })));
}

void Play7::addSalt() {
    startStep(saltPending);
    saltShaker->runAction(seq(call([this] { hints.handOver(kSaltHint, kStirHint, 6.0); }),
                              moveTo(0.8, kShakerRaised), moveTo(0.6, kShakerOverPot), rotateTo(1.0, kShakerTurn),
                              shakeTwice(), rotateTo(1.0, 0), moveBy(0.8, kShakerBack), moveBy(0.6, kShakerDown),
                              call([this] { stepDone(); })));
    // The salt falls exactly while the shaker shakes, and moves with it.
    saltSprinkle->runAction(
        seq(delay(kSaltStartsAfter), call([this] { saltOn(); }), shakeTwice(), call([this] { saltOff(); })));
}

void Play7::secondStir() {
    startStep(secondStirPending, [this] { hints.withdraw(kStirHint); });
    secondSpoon->runAction(seq(call([this] { stage::stir(secondSpoon); }), delay(kStirFor),
                               call([this] { stepDone(); }), delay(kSecondStirUntilDishReady),
                               call([this] { allSoundsStop(); }), call([this] { dishReady(); })));
}

// --- Callbacks ---------------------------------------------------------------

void Play7::piecesShown(const PlatePour& pour) {
    for (ck::Sprite* piece : this->*pour.pieces) piece->setVisible(true);
}

void Play7::drop(const PlatePour& pour, int k) {
    (this->*pour.source)->setScale(pour.sourceScale[k - 1]);
    (this->*pour.pieces)[k]->runAction(moveBy(1.0, {pour.pieceDx[k - 1], kPieceFall}));
}

void Play7::spoonsSwap() {
    spoon->setVisible(false);
    secondSpoon->setVisible(true);
}

void Play7::dishReady() {
    nextButton->setVisible(true);
    for (ck::Sprite* item : {soyBottle, saltShaker, ricePlate, carrotPlate, potatoPlate, peaPlate, capsicumPlate})
        item->runAction(moveBy(1.0, kItemsLeave));
}
