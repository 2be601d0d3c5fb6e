// Recipe three, stage three: the layout table, the steps table, the serving and its callbacks.
#include "scenes/recipe3/Play8.hpp"

#include "engine/Action.hpp"
#include "toolkit/KitchenRows.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/front/Selection.hpp"
#include "toolkit/Animations.hpp"
#include "toolkit/Sound.hpp"
#include "toolkit/SpoonTrip.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::seq;

namespace {

// A spoonful rises 150, crosses 400 and drops 190 onto the plate; the spoon
// waits over the plate while it drops, then comes back.
constexpr SpoonTrip kTrip{0.6, 0.8, 0.7, {0, 150}, {400, 0}, {0, -190}, 0.7};
// Each spoon path lasts 3.5 s, exactly the wait before the next spoonful lifts.
constexpr ck::Seconds kBetweenSpoonfuls = 3.5;
constexpr ck::Seconds kBeforeFinale = 0.5;
// Dish scale after spoonful k has landed.
constexpr ck::Vec2 kPileAfterPortion[] = {{}, {0.2f, 0.5f}, {0.4f, 0.6f}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1, 1}};

// The banner waits 4 s, rises 700 in 1 s, and then the applause comes.
constexpr stage::BannerRise kBannerRise{4.0, 1.0, {0, 700}};

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Play8>> Play8::layout() {
    static constexpr Look kBannerLook{true, 0.7f, 0.7f};
    static const Row<Play8> rows[] = {
        {.node = FIELD(servingPlate), .picture = "r3S3_plate.png", .at = {1348, 150}, .arrive = slideIn({633, 150})},
        {.node = FIELD_EACH(cookedPortions), .picture = "r3S3_dish_used.png", .at = portionStart, .z = 1, .count = 5},
        {.node = FIELD(cookedPile), .picture = "r3S3_dish.png", .at = {633, 154}, .look = {false, 0, 1}},
        {.node = FIELD(successBanner), .picture = "success.png", .at = {533, -230}, .z = 4, .look = kBannerLook},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "a_right.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.node = FIELD(hint), .picture = "n_2.png", .at = hintHidden},
    };
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play8>> Play8::steps() {
    static const StepRow<Play8> rows[] = {
        {.step = kServe, .item = &Play8::potFront, .run = &Play8::serve},
    };
    return rows;
}

void Play8::build() {
    buildRows(*this, kitchen::rows<Play8>({}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hintDrop = loneHint::dropIn(hint, hintShown);
}

void Play8::touchBegan(ck::Vec2 p) {
    if (startTappedStep(steps(), p)) return;
    // The home button leaves from its own action, one action update after the tap.
    if (stage::pressed(homeButton, p))
        return leaveFromButton(homeButton, &Home::createScene, &clapSoundId, {.message = "showSlot2"});
    if (stage::pressed(nextButton, p)) return leaveBy(&Selection::createScene, &clapSoundId, {.message = "showSlot2"});
}

// The spoon carries the first spoonful to the plate, then lifts the other four as it comes back each time.
void Play8::serve() {
    spoon->runAction(ck::together(
        seq(call(this, &Play8::hintOut), serving::spoonPath(kTrip, kTrip.lift),
            ck::callInTurn(2, 5, kBetweenSpoonfuls, this, &Play8::portionLifts), delay(kBeforeFinale),
            call(this, &Play8::finale), call(this, &Play8::stepDone)),
        ck::on(cookedPortions[1], serving::portionPath(kTrip, call(this, &Play8::portionLands, 1)))));
}

// --- Callbacks ---------------------------------------------------------------

void Play8::hintOut() { loneHint::sendUp(hint, hintDrop, hintHidden); }

void Play8::portionLands(int k) {
    cookedPortions[k]->setVisible(false);
    cookedPile->setScale(kPileAfterPortion[k].x, kPileAfterPortion[k].y);
}

void Play8::portionLifts(int k) {
    cookedPortions[k]->runAction(serving::portionPath(kTrip, call(this, &Play8::portionLands, k)));
    spoon->runAction(serving::spoonPath(kTrip, kTrip.lift));
}

void Play8::finale() {
    // The banner, made hidden, shows as it starts to rise into view.
    stage::raiseBanner(successBanner, kBannerRise, [this] { applause(); });
}

void Play8::applause() {
    startHeldSound(clapSoundId, "clap2.mp3", false);
    nextButton->setVisible(true);
    Animations::scaleUpDown5(successBanner);
}
