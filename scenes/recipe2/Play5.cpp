// Recipe two, stage three: the layout table, the steps table, the serving
// with its five portions, the finale and the two ways out.
#include "scenes/recipe2/Play5.hpp"

#include "engine/Action.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/front/Selection.hpp"
#include "toolkit/Animations.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/Sound.hpp"
#include "toolkit/SpoonTrip.hpp"

using namespace kitchen;
using ck::call;
using ck::delay;
using ck::seq;

namespace {

constexpr ck::Vec2 kPlateServed{633, 150};
// A portion rises 150, crosses 400 and drops 190 onto the plate, (614, 183); the spoon waits there 0.7 s.
constexpr SpoonTrip kTrip{0.6, 0.8, 0.7, {0, 150}, {400, 0}, {0, -190}, 0.7};
// The dish's scale (horizontal, vertical) once portion k has landed.
constexpr ck::Vec2 kPileAfterPortion[] = {{}, {0.2f, 0.5f}, {0.4f, 0.6f}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1.0f, 1.0f}};
// The spoon's trip takes 3.5 s: the next spoonful is scooped as it is back.
constexpr ck::Seconds kBetweenScoops = 3.5;

constexpr ck::Vec2 kBannerStart{533, -230};
constexpr float kBannerScale = 0.7f;
// The banner waits 4 s, then rises 700 in 1 s.
constexpr stage::BannerRise kBannerRise{4.0, 1.0, {0, 700}};

constexpr stage::Exit kExit{.sound = "Click_6.mp3", .message = "showSlot2"};

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Play5>> Play5::layout() {
    static const Row<Play5> rows[] = {
        {.node = FIELD(servingPlate), .picture = "r3S3_plate.png", .at = {1348, 150}, .arrive = slideIn(kPlateServed)},
        {.node = FIELD_EACH(cookedPortions), .picture = "r2S3_dish_used.png", .at = portionStart, .z = 1, .count = 5},
        {.node = FIELD(cookedPile), .picture = "r2S3_dish.png", .at = kPlateServed, .look = {false, 0, 1}},
        {.node = FIELD(successBanner), .picture = "success.png", .at = kBannerStart, .z = 4,
         .look = {true, kBannerScale, kBannerScale}},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(forwardButton), .picture = "a_right.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.node = FIELD(hint), .picture = "n_2.png", .at = kHintHidden},
    };
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play5>> Play5::steps() {
    static const StepRow<Play5> rows[] = {
        {.step = kServe, .item = &Play5::potFront, .run = &Play5::serve},
    };
    return rows;
}

void Play5::build() {
    buildRows(*this, kitchen::rows<Play5>({}));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hintDrop = loneHint::dropIn(hint, kHintShown);
}

void Play5::touchBegan(ck::Vec2 p) {
    if (startTappedStep(steps(), p)) return;
    // Each button leaves one action update after the tap, from its own action.
    if (stage::pressed(homeButton, p)) return leaveFromButton(homeButton, &Home::createScene, &clapSoundId, kExit);
    if (stage::pressed(forwardButton, p))
        return leaveFromButton(forwardButton, &Selection::createScene, &clapSoundId, kExit);
}

// The spoon carries the first portion to the plate, then scoops the other four as it comes back each time.
void Play5::serve() {
    spoon->runAction(ck::together(
        seq(call(this, &Play5::hideHint), serving::spoonPath(kTrip, kTrip.lift),
            ck::callInTurn(2, 5, kBetweenScoops, this, &Play5::scoopPortion), delay(kBetweenScoops),
            call(this, &Play5::finale), call(this, &Play5::stepDone)),
        ck::on(cookedPortions[1], serving::portionPath(kTrip, call(this, &Play5::landPortion, 1)))));
}

// --- Callbacks ---------------------------------------------------------------

void Play5::hideHint() { loneHint::sendUp(hint, hintDrop, kHintHidden); }

void Play5::scoopPortion(int k) {
    cookedPortions[k]->runAction(serving::portionPath(kTrip, call(this, &Play5::landPortion, k)));
    spoon->runAction(serving::spoonPath(kTrip, kTrip.lift));
}

void Play5::landPortion(int k) {
    cookedPortions[k]->setVisible(false);
    cookedPile->setScale(kPileAfterPortion[k].x, kPileAfterPortion[k].y);
}

void Play5::finale() {
    // Built hidden below the edge; it shows for its rise, as in the other two recipes.
    stage::raiseBanner(successBanner, kBannerRise, [this] { celebrate(); });
}

void Play5::celebrate() {
    startHeldSound(clapSoundId, "clap2.mp3", false);
    forwardButton->setVisible(true);
    homeButton->setVisible(true);
    for (ck::Node* node : {static_cast<ck::Node*>(successBanner), static_cast<ck::Node*>(cookedPile),
                           static_cast<ck::Node*>(servingPlate)})
        Animations::scaleUpDown2(node);
}
