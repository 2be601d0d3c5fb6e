// Recipe three, stage two: the layout table, the steps table with its five pours from a plate,
// the nine steps and their callbacks.
#include "scenes/recipe3/Play7.hpp"

#include <array>
#include <vector>

#include "engine/Action.hpp"
#include "toolkit/KitchenRows.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe3/Play8.hpp"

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
enum Hint : int {
    kStirHint = 1,  // before each stirring
    kSoyHint = 13,
    kSaltHint = 14,
    kRiceHint = 23,
    kCarrotHint = 24,
    kPeaHint = 25,
    kPotatoHint = 26,
    kCapsicumHint = 27,
};
// A pour lasts 9.8 s whatever its distance: 2.4 s to the pot, five drops of 1 s, 2.4 s back. So
// 8.5 s falls after the plate has turned back at 7.4 s and before stepDone.
constexpr ck::Seconds kPourHintAfter = 8.5;

// A plate rises, crosses to the pot and tips; a piece drops every second.
constexpr float kPlateTilt = -45;
// Matches the 1.0 s fall in drop(), so a piece lands just as the next one leaves.
constexpr ck::Seconds kDropEvery = 1.0;
constexpr float kPieceFall = -250;

// The soy bottle and its cap rise 250 and cross 211; the bottle tips and pours for 2 s.
constexpr ck::Vec2 kSoyLift{0, 250};
// Takes the bottle from its rest at x 483 to x 272, over the pot.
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
// From 238, 450 over the pot, these two moves end at 577, 210, while the shaker slid in to 553,
// 220.
constexpr ck::Vec2 kShakerBack{339, 0};
constexpr ck::Vec2 kShakerDown{0, -240};
// The shaker's moves before it shakes add up to this: 0.8 + 0.6 + 1.0 s. If one of those times in
// addSalt changes, this must change too, or the salt no longer falls with the shaking.
constexpr ck::Seconds kSaltStartsAfter = 2.4;

// Soy sauce: a thin black stream.
constexpr EmitterSettings kSoyStream =
    emitters::poured({.total = 12000, .life = 0.0000001f, .colour = emitters::kBlack});

constexpr ck::Seconds kStirFor = 3.0;
constexpr ck::Seconds kSecondStirUntilDishReady = 3.0;
constexpr ck::Vec2 kItemsLeave{700, 0};

ck::ActionPtr shakeTwice() { return ck::repeat(kShakes, seq(moveBy(0.5, kShake), moveBy(0.5, kShake * -1))); }

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Play7>> Play7::layout() {
    static constexpr HintRange kHints{1, 27, hintHidden, hintShown};
    static constexpr Look kHalfSize{true, 0.5f, 0.5f};
    static constexpr Look kPotatoSize{true, 0.4f, 0.4f};
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Play7> rows[] = {
        {.node = FIELD(secondSpoon), .picture = "a_spoon.png", .at = kSpoon, .look = kHidden},
        {.node = FIELD(soyBottle), .picture = "r3S2_soyaSauce.png", .at = {1248, 240}, .arrive = slideIn({483, 240})},
        {.node = FIELD(soyCover), .picture = "r3S2_soyaSauce_cover.png", .at = {1248, 306},
         .arrive = slideIn({483, 306})},
        {.node = FIELD(saltShaker), .picture = "r3S2_salt.png", .at = {1248, 220}, .arrive = slideIn({553, 220})},
        {.node = FIELD(ricePlate), .picture = "r3S1_plate.png", .at = {803, 180}},
        {.node = FIELD(plateRice), .picture = "r3S1_boilRice.png", .at = {803, 190}, .z = 2},
        {.node = FIELD(carrotPlate), .picture = "r3S2_carrotPlate.png", .at = {1248, 90}, .z = 1,
         .arrive = slideIn({483, 90})},
        {.node = FIELD(carrot), .picture = "r3S2_carrot.png", .at = {1248, 110}, .z = 1, .arrive = slideIn({483, 110})},
        {.node = FIELD_EACH(carrotPieces), .picture = "r3S2_carrotPiece.png", .at = carrotPieceStart, .z = 5,
         .look = kHalfSize, .count = 5},
        {.node = FIELD(potatoPlate), .picture = "r3S2_potatoPlate_empty.png", .at = {1248, 92}, .z = 1,
         .arrive = slideIn({643, 92})},
        {.node = FIELD(potato), .picture = "r3S2_potato.png", .at = {1248, 102}, .z = 1, .arrive = slideIn({643, 102})},
        {.node = FIELD_EACH(potatoPieces), .picture = "r3S2_potato_piece.png", .at = potatoPieceStart, .z = 5,
         .look = kPotatoSize, .count = 5},
        {.node = FIELD(peaPlate), .picture = "r3S2_peaPlate_empty.png", .at = {1248, 87}, .z = 2,
         .arrive = slideIn({793, 87})},
        {.node = FIELD(pea), .picture = "r3S2_pea.png", .at = {1248, 92}, .z = 4, .arrive = slideIn({793, 92})},
        {.node = FIELD_EACH(peaPieces), .picture = "r3S2_pea_piece.png", .at = peaPieceStart, .z = 5, .look = kHalfSize,
         .count = 5},
        {.node = FIELD(capsicumPlate), .picture = "r3S2_capciumPlate_empty.png", .at = {1248, 90},
         .arrive = slideIn({943, 90})},
        {.node = FIELD(capsicum), .picture = "r3S2_capcium.png", .at = {1248, 100}, .z = 1,
         .arrive = slideIn({943, 100})},
        {.node = FIELD_EACH(capsicumPieces), .picture = "r3S2_capciumPiece.png", .at = capsicumPieceStart, .z = 3,
         .look = kHalfSize, .count = 5},
        {.node = FIELD_EACH(riceBits), .picture = "r3S1_boilRice_used.png", .at = riceBitStart, .z = 5, .look = kHidden,
         .count = 5},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
        {.node = FIELD(soyStream), .at = {218, 440}, .z = 1, .look = kHidden, .emitter = &kSoyStream},
        {.node = FIELD(saltSprinkle), .at = {238, 400}, .z = 2, .look = kHidden, .emitter = &emitters::kSaltSprinkle},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
    };
    // clang-format on
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play7>> Play7::steps() {
    // A row a step, laid out by hand.
    // clang-format off
    static const StepRow<Play7> rows[] = {
        {.step = kPourRice, .item = &Play7::ricePlate, .run = &Play7::pourRice},
        {.step = kPourCarrot, .item = &Play7::carrotPlate, .after = kPourRice, .run = &Play7::pourCarrot},
        {.step = kPourPotato, .item = &Play7::potatoPlate, .after = kPourCarrot, .run = &Play7::pourPotato},
        {.step = kPourPea, .item = &Play7::peaPlate, .after = kPourPotato, .run = &Play7::pourPea},
        {.step = kPourCapsicum, .item = &Play7::capsicumPlate, .after = kPourPea, .run = &Play7::pourCapsicum},
        {.step = kStir, .item = &Play7::spoon, .after = kPourCapsicum, .run = &Play7::stir},
        {.step = kAddSoySauce, .item = &Play7::soyBottle, .after = kStir, .run = &Play7::addSoySauce},
        {.step = kAddSalt, .item = &Play7::saltShaker, .after = kAddSoySauce, .run = &Play7::addSalt},
        {.step = kSecondStir, .item = &Play7::secondSpoon, .after = kAddSalt, .run = &Play7::secondStir},
    };
    // clang-format on
    return rows;
}

// Each pour: the plate, the food on it, how high and how far it travels, its pieces, the hints
// out and in, the food's scale after drops 1 to 5, the pieces' sideways fall.
// A row a pour, laid out by hand.
// clang-format off
const Play7::PlatePour Play7::kRicePour{
    .plate = &Play7::ricePlate, .source = &Play7::plateRice, .rise = 270, .across = 480, .pieces = &Play7::riceBits,
    .hintOut = kRiceHint, .hintIn = kCarrotHint, .sourceScale = {0.8f, 0.6f, 0.4f, 0.2f, 0},
    .pieceDx = {-150, -160, -170, -180, -190}, .startsCookingLoop = true};
// The plate goes from x 483 to 263, close to carrotPieceStart at x 253, so the pieces seem to
// leave the plate. A change to .across or .rise calls for a matching piece start.
const Play7::PlatePour Play7::kCarrotPour{
    .plate = &Play7::carrotPlate, .source = &Play7::carrot, .rise = 320, .across = 220, .pieces = &Play7::carrotPieces,
    .hintOut = kCarrotHint, .hintIn = kPotatoHint, .sourceScale = {0.8f, 0.6f, 0.4f, 0.2f, 0},
    .pieceDx = {-100, -80, -110, -75, -100}, .showsSteam = true};
// The hint handed in must belong to the step that follows in the steps table, here the pea.
const Play7::PlatePour Play7::kPotatoPour{
    .plate = &Play7::potatoPlate, .source = &Play7::potato, .rise = 320, .across = 380, .pieces = &Play7::potatoPieces,
    .hintOut = kPotatoHint, .hintIn = kPeaHint, .sourceScale = {0.8f, 0.6f, 0.5f, 0.4f, 0},
    .pieceDx = {-100, -90, -80, -70, -60}};
// Drops 2 and 3 share the scale 0.6, so the pea heap keeps its size at the third drop.
const Play7::PlatePour Play7::kPeaPour{
    .plate = &Play7::peaPlate, .source = &Play7::pea, .rise = 320, .across = 490, .pieces = &Play7::peaPieces,
    .hintOut = kPeaHint, .hintIn = kCapsicumHint, .sourceScale = {0.8f, 0.6f, 0.6f, 0.4f, 0},
    .pieceDx = {-60, -100, -40, -120, -60}};
// The last plate hands in the stirring hint, since the spoon comes next.
const Play7::PlatePour Play7::kCapsicumPour{
    .plate = &Play7::capsicumPlate, .source = &Play7::capsicum, .rise = 320, .across = 640,
    .pieces = &Play7::capsicumPieces, .hintOut = kCapsicumHint, .hintIn = kStirHint,
    .sourceScale = {0.9f, 0.8f, 0.7f, 0.5f, 0}, .pieceDx = {-60, -100, -120, -60, -80}};
// clang-format on

void Play7::build() {
    // These rows come first because the flames and the spoon are made here. The pot front at z 7
    // lies above the falling pieces at z 3 and 5, so they drop behind it.
    buildRows(*this, kitchen::rows<Play7>({.flameZ = 7, .stoveZ = 6, .potFrontZ = 7, .flameALit = true}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    // Has to follow layout(), whose hints row sets up the banners.
    hints.show(kRiceHint);
}

void Play7::touchBegan(ck::Vec2 p) {
    // A tap that starts a step ends here and is not tested against the buttons.
    if (startTappedStep(steps(), p)) return;
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, {});
    if (stage::pressed(nextButton, p)) return leaveBy(&Play8::createScene, &cookingSoundId, {});
}

// These five give the steps table methods without parameters; what differs between the pours sits
// in the PlatePour constants.
void Play7::pourRice() { pourFromPlate(kRicePour); }
void Play7::pourCarrot() { pourFromPlate(kCarrotPour); }
void Play7::pourPotato() { pourFromPlate(kPotatoPour); }
void Play7::pourPea() { pourFromPlate(kPeaPour); }
void Play7::pourCapsicum() { pourFromPlate(kCapsicumPour); }

// The plate and the food on it rise, cross to the pot and tip, led by the food, which stays there;
// its pieces drop a second apart and the plate goes back. The steam comes with the carrot and stays.
void Play7::pourFromPlate(const PlatePour& pour) {
    if (pour.showsSteam) steam->setVisible(true);
    // The table gives the way to the pot as a positive distance, and the pot is to the left, hence
    // the minus.
    const ck::Vec2 rise{0, pour.rise}, across{-pour.across, 0};
    ck::Sprite* plate = this->*pour.plate;
    const std::array tipped{plate, this->*pour.source};
    std::vector<ck::ActionPtr> steps;
    steps.push_back(call(&hints, &HintRail::handOver, pour.hintOut, pour.hintIn, kPourHintAfter));
    // Each of the two nodes gets its own sequence from the lambda. It reads rise and across by
    // reference, so it is good only until this method returns.
    steps.push_back(
        each(tipped, [&] { return seq(moveBy(0.6, rise), moveBy(0.8, across), rotateTo(1.0, kPlateTilt)); }));
    // The callbacks keep the address of pour and run seconds later, so a PlatePour must outlive
    // the action. The static constants do; a local one would not.
    steps.push_back(call(this, &Play7::piecesShown, &pour));
    for (int k = 1; k <= 5; ++k) {
        steps.push_back(call(this, &Play7::drop, &pour, k));
        steps.push_back(delay(kDropEvery));
        // Comes after the first delay, so the cooking sound starts 3.4 s into the rice pour, when
        // the first piece has landed.
        if (k == 1 && pour.startsCookingLoop) steps.push_back(call(this, &Play7::cookingLoopStarts));
    }
    // Undoes the trip in reverse order, on the plate alone. The food can stay over the pot because
    // the fifth drop has scaled it to 0.
    steps.push_back(on(plate, seq(rotateTo(1.0, 0), moveBy(0.8, across * -1), moveBy(0.6, rise * -1))));
    steps.push_back(call(this, &Play7::stepDone));
    (this->*pour.source)->runAction(ck::sequence(std::move(steps)));
}

void Play7::stir() {
    // The spoons swap before stepDone, so the second spoon is in view by the time the step counts
    // as done.
    spoon->runAction(seq(call(&hints, &HintRail::handOver, kStirHint, kSoyHint, 2.5), stage::startStirring(spoon),
                         delay(kStirFor), call(this, &Play7::spoonsSwap), call(this, &Play7::stepDone)));
}

// The bottle and its cap rise and cross to the pot, led by the cap; the cap comes off and the bottle pours.
void Play7::addSoySauce() {
    const std::array withCap{soyBottle, soyCover};
    // The sequence belongs to the cap and goes on after the cap is hidden. From there it moves
    // only the bottle, and the cap stays raised and out of sight.
    soyCover->runAction(seq(call(&hints, &HintRail::handOver, kSoyHint, kSaltHint, 4.5),
                            each(withCap, [] { return seq(moveBy(0.6, kSoyLift), moveBy(0.8, kSoyAcross)); }),
                            ck::hide(),
                            on(soyBottle, seq(rotateTo(1.0, kSoyTilt), on(soyStream, ck::show()), delay(kSoyPourFor),
                                              on(soyStream, ck::hide()), rotateTo(1.0, 0), moveBy(0.8, kSoyAcross * -1),
                                              moveBy(0.6, kSoyLift * -1))),
                            call(this, &Play7::stepDone)));
}

// The salt falls exactly while the shaker shakes, and moves with it.
void Play7::addSalt() {
    saltSprinkle->runAction(
        seq(call(&hints, &HintRail::handOver, kSaltHint, kStirHint, 6.0),
            ck::together(
                on(saltShaker, seq(moveTo(0.8, kShakerRaised), moveTo(0.6, kShakerOverPot), rotateTo(1.0, kShakerTurn),
                                   shakeTwice(), rotateTo(1.0, 0), moveBy(0.8, kShakerBack), moveBy(0.6, kShakerDown))),
                seq(delay(kSaltStartsAfter), ck::show(), shakeTwice(), ck::hide())),
            call(this, &Play7::stepDone)));
}

void Play7::secondStir() {
    // No step follows, so the hint is withdrawn with none handed in.
    hints.withdraw(kStirHint);
    // stepDone comes after the stirring, but the cooking sound plays on for another 3 s, until
    // stopAll, and only then does the dish count as ready.
    secondSpoon->runAction(seq(stage::startStirring(secondSpoon), delay(kStirFor), call(this, &Play7::stepDone),
                               delay(kSecondStirUntilDishReady), call(&sound::stopAll), call(this, &Play7::dishReady)));
}

// --- Callbacks ---------------------------------------------------------------

void Play7::piecesShown(const PlatePour* pour) {
    // Shows all five pieces at once at their common start; drop() then sends them off one at a
    // time.
    for (ck::Sprite* piece : this->*pour->pieces) piece->setVisible(true);
}

// k runs from 1 to 5. The pieces count from 1 but the two arrays from 0, hence k - 1. Carrot drop
// 2 sets the food to 0.6 of full size, not of its last size, and moves piece 2 by -80, -250.
void Play7::drop(const PlatePour* pour, int k) {
    (this->*pour->source)->setScale(pour->sourceScale[k - 1]);
    (this->*pour->pieces)[k]->runAction(moveBy(1.0, {pour->pieceDx[k - 1], kPieceFall}));
}

// The steps table ties the second stir to its own sprite, which was made hidden at the same kSpoon
// position, so the change does not show as a jump.
void Play7::spoonsSwap() {
    spoon->setVisible(false);
    secondSpoon->setVisible(true);
}

void Play7::dishReady() {
    nextButton->setVisible(true);
    // The cap and the foods are left out because they can no longer be seen: the cap is hidden and
    // the foods are at scale 0.
    for (ck::Sprite* item : {soyBottle, saltShaker, ricePlate, carrotPlate, potatoPlate, peaPlate, capsicumPlate})
        item->runAction(moveBy(1.0, kItemsLeave));
}
