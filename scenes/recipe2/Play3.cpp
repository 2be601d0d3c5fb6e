// Recipe two, stage one: the layout table, the steps table, the five steps
// (chicken, vinegar, cornflour, soy sauce, salt) and their callbacks.
#include "scenes/recipe2/Play3.hpp"

#include <array>

#include "engine/Action.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/recipe2/Play4.hpp"
#include "toolkit/Kitchen.hpp"
#include "toolkit/Sound.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::each;
using ck::moveBy;
using ck::moveTo;
using ck::rotateTo;
using ck::seq;

namespace {

// The hint banner each step waits under, by its number.
enum Hint : int { kChickenHint = 11, kVinegarHint = 12, kSoyHint = 13, kSaltHint = 14, kCornflourHint = 16 };

// The tables below are indexed by piece number up to this count, and the layout rows and the
// OneBased fields repeat the 5 on their own. Change them all together.
constexpr int kPieces = 5;
// Where the chicken pieces land, in the middle of the bowl.
constexpr ck::Vec2 kBowlMiddle{283, 137};

// An offset, not a position: the plate at (833, 193) ends at (343, 343), close to pieceStart where
// the loose pieces appear. returnChickenPlate negates it to fly back.
constexpr ck::Vec2 kChickenPlateOverBowl{-490, 150};
constexpr float kPlateTilt = -50;
// Horizontal scale of the chicken on the plate and in the bowl after piece k has dropped.
constexpr float kPlateChickenAfterPiece[] = {0, 0.8f, 0.6f, 0.4f, 0.0f};
// One entry longer than the plate's table, because piece 5 still adds to the bowl. Entry 0 is
// padding, as k starts at 1. After piece 2 the plate shows 0.6 and the bowl 0.4.
constexpr float kBowlChickenAfterPiece[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// Takes the bottle from (483, 150) to (333, 392), and the cap with it.
constexpr ck::Vec2 kVinegarOverBowl{-150, 242};
// The bottle comes back 10 points short of where it stood.
constexpr ck::Vec2 kVinegarBackAcross{140, 0};
// Undoes the whole 242 rise, so the bottle ends at (473, 150).
constexpr ck::Vec2 kVinegarBackDown{0, -242};
constexpr float kBottleTilt = -135;

// Up first, then across: the plate goes from (833, 90) to (833, 360) and on to (348, 360). The way
// back runs the two moves negated and in the opposite order.
constexpr ck::Vec2 kCornflourUp{0, 270};
constexpr ck::Vec2 kCornflourAcross{-485, 0};
// Where cornflour lump k lands in the bowl; the lumps stay there.
constexpr ck::Vec2 kCornflourLands[] = {{}, {283, 137}, {343, 137}, {313, 131}, {253, 140}, {233, 147}};
// Horizontal scale of the cornflour heap after lump k has dropped.
constexpr float kCornflourAfterPiece[] = {0, 0.8f, 0.6f, 0.4f, 0.0f};

// Up and across take the bottle from (553, 140) to (342, 390); soyPours negates both to bring it
// back exactly.
constexpr ck::Vec2 kSoyUp{0, 250};
constexpr ck::Vec2 kSoyAcross{-211, 0};
// Three growths of 0.3 bring the spread's scale from 0 to about 0.9.
constexpr int kSpreadGrowths = 3;
constexpr double kSpreadGrowth = 0.3;

// Straight above kShakerRest, so the shaker rises and comes down vertically and crosses at a
// constant height of 390.
constexpr ck::Vec2 kShakerLifted{633, 390};
constexpr ck::Vec2 kShakerOverBowl{288, 390};
// Also the slide-in target in the layout, so the shaker returns to the spot it was picked up from.
constexpr ck::Vec2 kShakerRest{633, 120};
constexpr float kShakerUpsideDown = -180;
constexpr ck::Vec2 kShakeUp{0, 30};
constexpr int kShakes = 3;

// The back, front and contents get their own targets because they stand at different heights. All
// move about 590 to the right.
constexpr ck::Vec2 kBowlBackServed{873, 160};
constexpr ck::Vec2 kBowlFrontServed{873, 120};
constexpr ck::Vec2 kBowlContentsServed{873, 150};
constexpr ck::Vec2 kOffRight{700, 0};

// The layout's static rows keep the address of this and of kSoyStream, so both must live as long
// as the program, as constants at this level do.
constexpr EmitterSettings kVinegarStream =
    emitters::poured({.total = 12000, .life = 0.00000001f, .colour = emitters::kWhite});
constexpr EmitterSettings kSoyStream =
    emitters::poured({.total = 12000, .life = 0.000000001f, .colour = emitters::kBlack});

// The upper end has to reach the highest number in Hint, which is 16 for the cornflour.
constexpr HintRange kHints{1, 16, kHintHidden, kHintShown};

constexpr stage::Exit kExit{.sound = "click.mp3", .message = "showSlot2"};

// Three shakes up and down, half a second each way.
ck::ActionPtr shakes() { return ck::repeat(kShakes, seq(moveBy(0.5, kShakeUp), moveBy(0.5, kShakeUp * -1))); }

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Play3>> Play3::layout() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Play3> rows[] = {
        {.picture = "a_bg.png", .at = kCentre},
        {.node = FIELD(bowlBack), .picture = "r2S1_bowlBack.png", .at = {1248, 140}, .arrive = slideIn({283, 140})},
        {.node = FIELD(bowlChicken), .picture = "chicken.png", .at = {283, 137}, .look = kHidden},
        {.node = FIELD(bowlFront), .picture = "r2S1_bowlFront.png", .at = {1248, 110}, .z = 2,
         .arrive = slideIn({283, 110})},
        {.node = FIELD(vinegarBottle), .picture = "r2S1_viniger.png", .at = {1248, 150}, .arrive = slideIn({483, 150})},
        {.node = FIELD(vinegarCover), .picture = "r2S1_vinigerCover.png", .at = {1248, 220}, .z = 1,
         .arrive = slideIn({483, 220})},
        {.node = FIELD(soyBottle), .picture = "r3S2_soyaSauce.png", .at = {1248, 140}, .arrive = slideIn({553, 140})},
        {.node = FIELD(soyCover), .picture = "r3S2_soyaSauce_cover.png", .at = {1248, 206},
         .arrive = slideIn({553, 206})},
        {.node = FIELD(saltShaker), .picture = "r3S2_salt.png", .at = {1248, 120}, .arrive = slideIn(kShakerRest)},
        {.node = FIELD(cornflourPlate), .picture = "r2S1_cornflourPlate_empty.png", .at = {1248, 90}, .z = 1,
         .arrive = slideIn({833, 90})},
        {.node = FIELD(cornflour), .picture = "cornflour.png", .at = {1248, 110}, .z = 3,
         .arrive = slideIn({833, 110})},
        {.node = FIELD(chickenPlate), .picture = "r2S1_chickenPlate_empty.png", .at = {1248, 193},
         .arrive = slideIn({833, 193})},
        {.node = FIELD(plateChicken), .picture = "chicken.png", .at = {1248, 205}, .z = 1,
         .arrive = slideIn({830, 205})},
        {.node = FIELD_EACH(chickenPieces), .picture = "r2S1_chickenPiece.png", .at = pieceStart, .z = 2,
         .look = kHidden, .count = 5},
        {.node = FIELD_EACH(cornflourPieces), .picture = "cornflour_used.png", .at = pieceStart, .z = 2,
         .look = kHidden, .count = 5},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(saltSpread), .picture = "salt_spread.png", .at = {288, 150}, .z = 4, .look = {false, 0, 0}},
        {.node = FIELD(nextButton), .picture = "next.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.node = FIELD(saltSprinkle), .at = {288, 340}, .z = 2, .look = kHidden, .emitter = &emitters::kSaltSprinkle},
        {.node = FIELD(vinegarStream), .at = {283, 340}, .z = 1, .look = kHidden, .emitter = &kVinegarStream},
        {.node = FIELD(soyStream), .at = {288, 340}, .z = 1, .look = kHidden, .emitter = &kSoyStream},
        {.hints = &kHints},
    };
    // clang-format on
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play3>> Play3::steps() {
    // A row a step, laid out by hand.
    // clang-format off
    static const StepRow<Play3> rows[] = {
        {.step = kEmptyChicken, .item = &Play3::chickenPlate, .run = &Play3::emptyChicken},
        {.step = kPourVinegar, .item = &Play3::vinegarBottle, .after = kEmptyChicken, .run = &Play3::pourVinegar},
        {.step = kTipCornflour, .item = &Play3::cornflourPlate, .after = kPourVinegar, .run = &Play3::tipCornflour},
        {.step = kPourSoy, .item = &Play3::soyBottle, .after = kTipCornflour, .run = &Play3::pourSoy},
        {.step = kShakeSalt, .item = &Play3::saltShaker, .after = kPourSoy, .run = &Play3::shakeSalt},
    };
    // clang-format on
    return rows;
}

// The rows come first: the hint range is set up by the layout's last row, and the first banner can
// be shown only after that.
void Play3::build() {
    buildRows(*this, layout());
    hints.show(kChickenHint);
}

void Play3::touchBegan(ck::Vec2 p) {
    // Runs ahead of the step check, because a tap that starts a step returns before reaching the
    // lines below.
    adOnFirstTouch();
    if (startTappedStep(steps(), p)) return;
    if (stage::pressed(homeButton, p)) return leaveBy(&Home::createScene, nullptr, kExit);
    if (stage::pressed(nextButton, p)) return leaveBy(&Play4::createScene, nullptr, kExit);
}

// The plate and the chicken on it fly over the bowl, led by the chicken, and tip; a piece drops every second.
void Play3::emptyChicken() {
    // Both sprites make the same move, and the lambda below builds a new action on each call, so
    // they need not share one.
    const std::array plate{chickenPlate, plateChicken};
    // The waits match the callbacks' motions. The tilt takes 1.0 s, so the pieces appear once it
    // is over; the last piece falls for 1.0 s before the plate turns back; the 3.0 s covers the
    // 2.0 s return. Shorten a wait and the motions overlap.
    plateChicken->runAction(seq(call(&hints, &HintRail::handOver, kChickenHint, kVinegarHint, 9.0),
                                each(plate, [] { return moveBy(1.0, kChickenPlateOverBowl); }),
                                call(this, &Play3::tiltChickenPlate), delay(1.0), call(this, &Play3::showChickenPieces),
                                ck::callInTurn(1, kPieces, 1.0, this, &Play3::dropChickenPiece), delay(1.0),
                                call(this, &Play3::returnChickenPlate), delay(3.0), call(this, &Play3::stepDone)));
}

// The bottle and its cap rise over the bowl, led by the cap; the bottle pours.
void Play3::pourVinegar() {
    // The cap carries the sequence, which leaves the bottle free for the actions vinegarPours
    // gives it. The 5.0 s wait equals the bottle's whole pour and return: 0.5 + 3.0 + 0.5 + 0.5 +
    // 0.5.
    const std::array bottle{vinegarBottle, vinegarCover};
    vinegarCover->runAction(seq(call(&hints, &HintRail::handOver, kVinegarHint, kCornflourHint, 5.0),
                                each(bottle, [] { return moveBy(1.0, kVinegarOverBowl); }),
                                call(this, &Play3::vinegarPours), delay(5.0), call(this, &Play3::stepDone)));
}

// Built like pourVinegar: the cap leads and the 5.0 s wait spans everything the bottle does in
// soyPours.
void Play3::pourSoy() {
    const std::array bottle{soyBottle, soyCover};
    soyCover->runAction(seq(call(&hints, &HintRail::handOver, kSoyHint, kSaltHint, 5.0),
                            each(bottle, [] { return seq(moveBy(0.5, kSoyUp), moveBy(0.5, kSoyAcross)); }),
                            call(this, &Play3::soyPours), delay(5.0), call(this, &Play3::stepDone)));
}

// The last step, so its hint is withdrawn with no next one to hand over to. The 4.0 s wait covers
// saltShakes: 0.5 to turn over, 3.0 of shaking, 0.5 to turn back. stageEnd comes after stepDone,
// once the shaker is at rest.
void Play3::shakeSalt() {
    saltShaker->runAction(seq(call(&hints, &HintRail::withdraw, kSaltHint), moveTo(0.5, kShakerLifted),
                              moveTo(0.5, kShakerOverBowl), call(this, &Play3::saltShakes), delay(4.0),
                              moveTo(0.5, kShakerLifted), moveTo(0.5, kShakerRest), delay(0.5),
                              call(this, &Play3::stepDone), call(this, &Play3::stageEnd)));
}

// The plate and the cornflour on it fly over the bowl, led by the cornflour, and tip; a lump drops every second.
void Play3::tipCornflour() {
    // The flight takes 0.5 + 0.9 s. The 1.4 s wait outlasts the 1.0 s tilt, and the final 5.0 s
    // outlasts the 2.4 s return.
    const std::array plate{cornflourPlate, cornflour};
    cornflour->runAction(seq(call(&hints, &HintRail::handOver, kCornflourHint, kSoyHint, 9.0),
                             each(plate, [] { return seq(moveBy(0.5, kCornflourUp), moveBy(0.9, kCornflourAcross)); }),
                             call(this, &Play3::tiltCornflourPlate), delay(1.4),
                             call(this, &Play3::showCornflourPieces),
                             ck::callInTurn(1, kPieces, 1.0, this, &Play3::dropCornflourPiece), delay(1.0),
                             call(this, &Play3::returnCornflourPlate), delay(5.0), call(this, &Play3::stepDone)));
}

// --- Callbacks ---------------------------------------------------------------

void Play3::tiltChickenPlate() {
    // Plate and chicken are separate sprites, so they need the same angle and duration to tip as
    // one.
    plateChicken->runAction(rotateTo(1.0, kPlateTilt));
    chickenPlate->runAction(rotateTo(1.0, kPlateTilt));
}

// All five pieces appear stacked at pieceStart and leave the stack one by one.
void Play3::showChickenPieces() {
    for (ck::Sprite* piece : chickenPieces) piece->setVisible(true);
}

// The fall lasts as long as the gap between drops, so piece k lands about when piece k + 1 sets
// off. The number travels with the call so that the landing updates the right piece.
void Play3::dropChickenPiece(int k) {
    chickenPieces[k]->runAction(seq(moveTo(1.0, kBowlMiddle), call(this, &Play3::chickenPieceLands, k)));
}

// The plate's chicken shrinks and the bowl's grows; the last piece empties the plate, already at no width.
void Play3::chickenPieceLands(int k) {
    // The plate's table ends at entry 4, so piece 5 must not index it. Piece 4 has already set the
    // plate to 0.0 and the bowl to 0.8; piece 5 only brings the bowl to 1.0.
    if (k < kPieces) {
        plateChicken->setScaleX(kPlateChickenAfterPiece[k]);
        // The layout hides this sprite. It is shown at the first landing, and its width is set in
        // the same call, so it starts at 0.2 and not at full width.
        bowlChicken->setVisible(true);
    }
    bowlChicken->setScaleX(kBowlChickenAfterPiece[k]);
    // The wider chicken in the bowl now stands for this piece.
    chickenPieces[k]->setVisible(false);
}

// Only the plate goes back; the chicken sprite stays behind at zero width. The angle is absolute,
// so 0 levels the plate whatever the tilt was.
void Play3::returnChickenPlate() {
    chickenPlate->runAction(seq(rotateTo(1.0, 0), moveBy(1.0, kChickenPlateOverBowl * -1)));
}

void Play3::vinegarPours() {
    // Hiding the cap does not end its sequence, which still has to reach stepDone.
    vinegarCover->setVisible(false);
    vinegarBottle->runAction(seq(rotateTo(0.5, kBottleTilt), delay(3.0), rotateTo(0.5, 0),
                                 moveBy(0.5, kVinegarBackAcross), moveBy(0.5, kVinegarBackDown)));
    // Visible just while the bottle is held tilted: shown after the 0.5 s turn and hidden 3.0 s
    // later, as the bottle starts to turn upright.
    vinegarStream->runAction(seq(delay(0.5), ck::show(), delay(3.0), ck::hide()));
}

// Same timing as vinegarPours, but the return reverses the approach: across first, then down.
void Play3::soyPours() {
    soyCover->setVisible(false);
    soyBottle->runAction(seq(rotateTo(0.5, kBottleTilt), delay(3.0), rotateTo(0.5, 0), moveBy(0.5, kSoyAcross * -1),
                             moveBy(0.5, kSoyUp * -1)));
    soyStream->runAction(seq(delay(0.5), ck::show(), delay(3.0), ck::hide()));
    // Run on the scene itself, alongside the bottle's and the stream's own actions.
    runAction(ck::repeat(kSpreadGrowths, call(this, &Play3::spreadGrows)));
}

// spreadScale keeps the running total because setScale takes an absolute value: 0.3, then 0.6,
// then 0.9.
void Play3::spreadGrows() {
    spreadScale = float(double(spreadScale) + kSpreadGrowth);
    saltSpread->setScale(spreadScale);
}

// The sprinkle waits out the 0.5 s turn, then makes the same shakes as the shaker, so the two move
// together. Up and down cancel out, leaving both at the height they started from.
void Play3::saltShakes() {
    saltShaker->runAction(seq(rotateTo(0.5, kShakerUpsideDown), shakes(), rotateTo(0.5, 0)));
    saltSprinkle->runAction(seq(delay(0.5), ck::show(), shakes(), ck::hide()));
}

void Play3::showCornflourPieces() {
    for (ck::Sprite* piece : cornflourPieces) piece->setVisible(true);
}

// Runs beside the cornflour's own sequence, which is waiting out its 1.4 s delay meanwhile.
void Play3::tiltCornflourPlate() {
    cornflour->runAction(rotateTo(1.0, kPlateTilt));
    cornflourPlate->runAction(rotateTo(1.0, kPlateTilt));
}

// Lump k lands where it stays; the heap on the plate shrinks, the last lump leaves none.
void Play3::dropCornflourPiece(int k) {
    ck::Sprite* piece = cornflourPieces[k];
    // The last lump has nothing to shrink: lump 4 already set the heap to 0.0, and
    // kCornflourAfterPiece has no entry 5.
    if (k == kPieces)
        piece->runAction(moveTo(1.0, kCornflourLands[k]));
    else
        piece->runAction(seq(moveTo(1.0, kCornflourLands[k]), call(this, &Play3::cornflourShrinks, k)));
}

// Expects k from 1 to 4, the entries the table holds for lumps.
void Play3::cornflourShrinks(int k) { cornflour->setScaleX(kCornflourAfterPiece[k]); }

// Levels the plate, then retraces the flight backwards: across to x 833, then down to y 90. The
// empty heap is not brought along.
void Play3::returnCornflourPlate() {
    cornflourPlate->runAction(
        seq(rotateTo(1.0, 0), moveBy(0.9, kCornflourAcross * -1), moveBy(0.5, kCornflourUp * -1)));
}

// Clears the tools away to the right and moves the filled bowl to where the plates stood.
void Play3::stageEnd() {
    nextButton->setVisible(true);
    bowlBack->runAction(moveTo(1.0, kBowlBackServed));
    bowlFront->runAction(moveTo(1.0, kBowlFrontServed));
    // The move is relative, so one action fits tools standing at different places. The caps are
    // left out because pouring has hidden them.
    for (ck::Sprite* item : {vinegarBottle, soyBottle, saltShaker, cornflourPlate, chickenPlate})
        item->runAction(moveBy(1.0, kOffRight));
    // The chicken and the spread get one shared target, so they stay together inside the bowl.
    bowlChicken->runAction(moveTo(1.0, kBowlContentsServed));
    saltSpread->runAction(moveTo(1.0, kBowlContentsServed));
    // The lumps were left lying at fixed points in the bowl and do not travel with it, so without
    // this they would stay behind at its old place.
    for (ck::Sprite* piece : cornflourPieces) piece->setVisible(false);
    for (ck::Sprite* piece : chickenPieces) piece->setVisible(false);
}
