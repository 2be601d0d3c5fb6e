// Recipe two, stage two: the layout table, the steps table in its two groups,
// the seven steps and their callbacks.
#include "scenes/recipe2/Play4.hpp"

#include <array>

#include "engine/Action.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe2/Play5.hpp"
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
enum Hint : int {
    kStirHint = 1,  // before each stir
    kChickenHint = 17,
    kOilHint = 18,
    kGarlicHint = 19,
    kGingerHint = 20,
    kJuiceHint = 21,
};

// All five bottle layers share this scale and the rest point below; a layer given other values
// would no longer line up with the rest.
constexpr float kBottleScale = 0.7f;
constexpr Look kBottleLayer{false, kBottleScale, kBottleScale};
// For the cut and half-full contents, which ride along unseen until pourOil swaps them in.
constexpr Look kBottleLayerHidden{true, kBottleScale, kBottleScale};
constexpr ck::Vec2 kBottleRest{473, 190};
// An offset, not a place: from the rest point (473, 190) the bottle goes to (343, 512), up and to
// the right of the oil stream at (258, 470).
constexpr ck::Vec2 kBottleOverPot{-130, 322};
constexpr float kBottleTilt = -105;

// The two bowl offsets add up: bowlBack goes from (873, 160) to (873, 420), then to (283, 420),
// close to pieceStart at (293, 410).
constexpr ck::Vec2 kBowlUp{0, 260};
constexpr ck::Vec2 kBowlOverPot{-590, 0};
constexpr float kBowlTilt = -75;
// From pieceStart (293, 410) a piece ends at (233, 210).
constexpr ck::Vec2 kPieceFall{-60, -200};
// Scale of the chicken left in the bowl as piece k drops.
constexpr float kBowlChickenAtPiece[] = {0, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};

// The vertical parts of a jar's trip must cancel out, as 300 - 50 - 250 = 0 does, or the jar ends
// off its resting height.
constexpr ck::Vec2 kJarUp{0, 300};
constexpr float kJarDip = -50;
constexpr ck::Vec2 kJarDown{0, -250};
constexpr float kJarTilt = -105;
// Each reach is the jar's resting x less 303, so both tip at the same spot: 553 - 250 and 643 -
// 340. Moving a jar in layout() means changing its reach.
constexpr float kGingerReach = 250;
constexpr float kGarlicReach = 340;

constexpr ck::Vec2 kTinUp{0, 325};
// With kTinUp this takes the tin from (733, 160) to (333, 485).
constexpr ck::Vec2 kTinOverPot{-400, 0};
constexpr float kTinTilt = -105;

constexpr ck::Vec2 kOffRight{700, 0};

constexpr EmitterSettings kOilStream = emitters::poured({.total = 6000, .life = 0.000001f, .colour = {1, 1, 0, 1}});
// The juice's green-yellow (173, 255, 47 in 0-255) saturates to white.
constexpr EmitterSettings kJuiceStream =
    emitters::poured({.total = 6000, .life = 0.000001f, .colour = emitters::kWhite});

constexpr HintRange kHints{1, 21, kHintHidden, kHintShown};

// Leaving by a button sends no message.
constexpr stage::Exit kExit{.sound = "click.mp3", .message = {}};

// A paste jar's trip: up, over the pot, tipped for two seconds, upright, and back down.
ck::ActionPtr jarTrip(float reach) {
    // For ginger, reach 250: (553, 130) rises to (553, 430), crosses to (303, 380), goes back to
    // (553, 380) and down to (553, 130). The times add up to 7 s. The dip is not undone on the way
    // back; the shorter descent makes up for it.
    return seq(moveBy(1.0, kJarUp), moveBy(1.0, {-reach, kJarDip}), rotateTo(0.5, kJarTilt), delay(2.0),
               rotateTo(0.5, 0), moveBy(1.0, {reach, 0}), moveBy(1.0, kJarDown));
}

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Play4>> Play4::layout() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Play4> rows[] = {
        {.node = FIELD(secondSpoon), .picture = "a_spoon.png", .at = {-217, 310}, .look = kHidden,
         .arrive = moveIn(kSpoon)},
        {.node = FIELD(bottleBack), .picture = "bottle_back.png", .at = {1248, 190}, .look = kBottleLayer,
         .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleFull), .picture = "bottle_center_full.png", .at = {1248, 190}, .look = kBottleLayer,
         .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleFront), .picture = "bottle_front.png", .at = {1248, 190}, .z = 10, .look = kBottleLayer,
         .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleCut), .picture = "bottle_center_cut.png", .at = {1248, 190}, .look = kBottleLayerHidden,
         .arrive = slideIn(kBottleRest)},
        {.node = FIELD(bottleHalf), .picture = "bottle_center_half.png", .at = {1248, 190}, .look = kBottleLayerHidden,
         .arrive = slideIn(kBottleRest)},
        {.node = FIELD(gingerPaste), .picture = "r2S2_gingerPaste.png", .at = {1248, 130},
         .arrive = slideIn({553, 130})},
        {.node = FIELD(garlicPaste), .picture = "r2S2_garlicPaste.png", .at = {1248, 130},
         .arrive = slideIn({643, 130})},
        {.node = FIELD(pineapple), .picture = "r2S2_pineApple.png", .at = {1248, 160}, .arrive = slideIn({733, 160})},
        {.node = FIELD(pineappleEmpty), .picture = "r2S2_pineApple_empty.png", .at = {1248, 160}, .look = kHidden,
         .arrive = slideIn({733, 160})},
        {.node = FIELD(pineappleCover), .picture = "r2S2_pineApple_cover.png", .at = {1248, 232},
         .arrive = slideIn({733, 232})},
        {.node = FIELD(bowlBack), .picture = "r2S1_bowlBack.png", .at = {873, 160}},
        {.node = FIELD(bowlChicken), .picture = "r2S1_chicken_cornflour.png", .at = {873, 150}, .z = 2},
        {.node = FIELD(bowlFront), .picture = "r2S1_bowlFront.png", .at = {873, 120}},
        {.node = FIELD_EACH(chickenPieces), .picture = "r2S1_chickenPiece_cornflour.png", .at = pieceStart, .z = 1,
         .look = kHidden, .count = 5},
        {.hints = &kHints},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.node = FIELD(oilStream), .at = {258, 470}, .z = 2, .look = kHidden, .emitter = &kOilStream},
        {.node = FIELD(juiceStream), .at = {258, 470}, .z = 2, .look = kHidden, .emitter = &kJuiceStream},
        {.node = FIELD(steam), .at = kSteam, .z = 1, .look = kHidden, .emitter = &emitters::kSteam},
    };
    // clang-format on
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play4>> Play4::steps() {
    // Played: oil, chicken, first stir, ginger, garlic, pineapple juice, second stir. The rows stay in the
    // order the taps are tested, in two groups: a step of the second one ends the touch, the buttons untested.
    // A row a step, laid out by hand.
    // clang-format off
    static const StepRow<Play4> rows[] = {
        {.step = kPourOil, .item = &Play4::bottleBack, .run = &Play4::pourOil},
        {.step = kAddGinger, .item = &Play4::gingerPaste, .after = kFirstStir, .run = &Play4::addGinger},
        {.step = kAddGarlic, .item = &Play4::garlicPaste, .after = kAddGinger, .run = &Play4::addGarlic},
        // The second group is tested whatever the first did.
        {.step = kPourJuice, .item = &Play4::pineapple, .after = kAddGarlic, .group = 1, .run = &Play4::pourJuice},
        {.step = kTipChicken, .item = &Play4::bowlFront, .after = kPourOil, .group = 1, .run = &Play4::tipChicken},
        {.step = kFirstStir, .item = &Play4::spoon, .after = kTipChicken, .group = 1, .click = "Click_6.mp3",
         .run = &Play4::firstStir},
        // Both stirs test the first spoon's box; the second spoon stands at the same place.
        {.step = kSecondStir, .item = &Play4::spoon, .after = kPourJuice, .group = 1, .click = "Click_6.mp3",
         .run = &Play4::secondStir},
    };
    // clang-format on
    return rows;
}

// The order matters: the hint row is part of layout(), so the first banner can be shown only once
// those rows are built.
void Play4::build() {
    buildRows(*this, kitchen::rows<Play4>({.from = -500}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(kOilHint);
}

// A tap that starts a step goes no further; the buttons are tried only when no step took it.
void Play4::touchBegan(ck::Vec2 p) {
    if (startTappedStep(steps(), p)) return;
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, &cookingSoundId, kExit);
    if (stage::pressed(nextButton, p)) return leaveBy(&Play5::createScene, &cookingSoundId, kExit);
}

// The bottle is five layers that move as one, led by the front one; the full
// contents stay over the pot once poured.
void Play4::pourOil() {
    const std::array layers{bottleBack, bottleFull, bottleCut, bottleHalf, bottleFront};
    const std::array pouring{bottleBack, bottleCut, bottleHalf, bottleFront};
    bottleFront->runAction(seq(
        call(&hints, &HintRail::handOver, kOilHint, kChickenHint, 5.0),
        each(layers, [] { return moveBy(1.0, kBottleOverPot); }),
        each(layers, [] { return rotateTo(1.0, kBottleTilt); }), on(oilStream, ck::show()), on(bottleFull, ck::hide()),
        on(bottleCut, ck::show()), delay(2.0), on(oilStream, ck::hide()), call(this, &Play4::startCookingSound),
        each(pouring, [] { return rotateTo(1.0, 0); }), on(bottleCut, ck::hide()), on(bottleHalf, ck::show()),
        each(pouring, [] { return moveBy(1.0, kBottleOverPot * -1); }), delay(1.0), call(this, &Play4::stepDone)));
}

void Play4::addGinger() {
    gingerPaste->runAction(seq(call(&hints, &HintRail::handOver, kGingerHint, kGarlicHint, 6.0), jarTrip(kGingerReach),
                               call(this, &Play4::stepDone)));
}

void Play4::addGarlic() {
    garlicPaste->runAction(seq(call(&hints, &HintRail::handOver, kGarlicHint, kJuiceHint, 6.0), jarTrip(kGarlicReach),
                               call(this, &Play4::stepDone)));
}

// The tin, its empty inside and its lid rise over the pot, led by the lid; the lid is put away, the tin pours.
void Play4::pourJuice() {
    const std::array tin{pineapple, pineappleEmpty, pineappleCover};
    const std::array pouring{pineapple, pineappleEmpty};
    pineappleCover->runAction(
        seq(call(&hints, &HintRail::handOver, kJuiceHint, kStirHint, 6.0),
            each(tin, [] { return seq(moveBy(1.0, kTinUp), moveBy(1.0, kTinOverPot)); }),
            on(pineappleCover, ck::hide()), each(pouring, [] { return rotateTo(0.5, kTinTilt); }),
            on(juiceStream, ck::show()), delay(2.0), on(juiceStream, ck::hide()), on(pineapple, ck::hide()),
            on(pineappleEmpty, ck::show()), each(pouring, [] { return rotateTo(0.5, 0); }),
            each(pouring, [] { return seq(moveBy(1.0, kTinOverPot * -1), moveBy(1.0, kTinUp * -1)); }),
            call(&sound::stopAll), call(this, &Play4::stepDone)));
}

// The bowl's two halves and the chicken in it rise over the pot, led by the chicken, and tip;
// the pieces drop a second apart while the bowl is held there.
void Play4::tipChicken() {
    const std::array bowl{bowlBack, bowlFront, bowlChicken};
    const std::array tipped{bowlBack, bowlChicken};
    bowlChicken->runAction(seq(
        call(&hints, &HintRail::handOver, kChickenHint, kStirHint, 8.0),
        each(bowl, [] { return seq(moveBy(1.0, kBowlUp), moveBy(1.0, kBowlOverPot)); }), on(bowlFront, ck::hide()),
        each(tipped, [] { return rotateTo(0.5, kBowlTilt); }),
        ck::together(
            on(bowlBack, seq(delay(4.0), rotateTo(0.5, 0), moveBy(1.0, kBowlOverPot * -1), moveBy(1.0, kBowlUp * -1))),
            seq(call(this, &Play4::showPiecesAndDropFirst), ck::callInTurn(2, 5, 1.0, this, &Play4::dropPiece))),
        call(this, &Play4::stepDone)));
}

// The steam comes with the first stir and stays for the rest of the stage.
void Play4::firstStir() {
    steam->setVisible(true);
    // The first spoon hides itself but is not moved away, since its box still serves the second
    // stir's tap.
    spoon->runAction(seq(call(&hints, &HintRail::handOver, kStirHint, kGingerHint, 2.0), stage::startStirring(spoon),
                         delay(3.0), ck::hide(), on(secondSpoon, ck::show()), call(this, &Play4::stepDone)));
}

void Play4::secondStir() {
    // stageEnd follows stepDone here, as this is the last step in the chain.
    secondSpoon->runAction(seq(call(&hints, &HintRail::withdraw, kStirHint), stage::startStirring(secondSpoon),
                               delay(5.0), call(this, &Play4::stepDone), call(this, &Play4::stageEnd)));
}

// --- Callbacks ---------------------------------------------------------------

void Play4::showPiecesAndDropFirst() {
    // All five appear at once on the same point, so they look like one until they fall away in
    // turn.
    for (ck::Sprite* piece : chickenPieces) piece->setVisible(true);
    // Piece 1 does what dropPiece(1) would; the count in tipChicken therefore starts at 2.
    chickenPieces[1]->runAction(seq(call(this, &Play4::bowlShrinks, 1), moveBy(1.0, kPieceFall)));
}

// k runs from 2 to 5, from tipChicken's count.
void Play4::dropPiece(int k) {
    bowlShrinks(k);
    chickenPieces[k]->runAction(moveBy(1.0, kPieceFall));
}

// Entry 0 of the table is a filler so that k matches the piece numbers: piece 1 leaves 0.8, piece
// 3 leaves 0.4, piece 5 nothing. k must stay within 1 to 5.
void Play4::bowlShrinks(int k) { bowlChicken->setScale(kBowlChickenAtPiece[k]); }

void Play4::stageEnd() {
    nextButton->setVisible(true);
    // Clears the ingredients away to the right: the bottle at x 473 ends at 1173. The chicken
    // layer is left out because it is already at scale 0, and the fallen pieces, the spoon and the
    // steam stay with the pot.
    for (ck::Sprite* item : {bottleBack, bottleFull, bottleFront, bottleCut, bottleHalf, gingerPaste, garlicPaste,
                             pineapple, pineappleEmpty, pineappleCover, bowlBack, bowlFront})
        item->runAction(moveBy(1.0, kOffRight));
}
