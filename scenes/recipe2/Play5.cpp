// Recipe two, stage three: the layout table, the touch tests, the serving
// with its five portions, the finale and the two ways out.
#include "scenes/recipe2/Play5.hpp"

#include "engine/Action.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/front/Selection.hpp"
#include "toolkit/Animations.hpp"
#include "toolkit/Kitchen.hpp"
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

// --- Build -------------------------------------------------------------------

std::span<const Row<Play5>> Play5::layout() {
    static const Row<Play5> rows[] = {
        {"", nullptr, "a_bg.png", {}, kCentre, 0},
        {FIELD(flameA), "s2_fire1.png", {}, kFlame, 2, {true, kFlameScaleX, kFlameScaleY}},
        {FIELD(flameB), "s2_fire2.png", {}, kFlame, 2, {true, kFlameScaleX, kFlameScaleY}},
        {FIELD(stove), "a_stove.png", {}, kStove, 1},
        {FIELD(potBack), "a_pot_back.png", {}, kPot, 0},
        {FIELD(spoon), "a_spoon.png", {}, kSpoon, 0},
        {FIELD(potFront), "a_pot_front.png", {}, kPot, 3},
        {FIELD(servingPlate), "r3S3_plate.png", {}, {1348, 150}, 0, {}, slideIn(kPlateServed)},
        {FIELD_AT(cookedPortions, 1), "r2S3_dish_used.png", {}, portionStart, 1},
        {FIELD_AT(cookedPortions, 2), "r2S3_dish_used.png", {}, portionStart, 1},
        {FIELD_AT(cookedPortions, 3), "r2S3_dish_used.png", {}, portionStart, 1},
        {FIELD_AT(cookedPortions, 4), "r2S3_dish_used.png", {}, portionStart, 1},
        {FIELD_AT(cookedPortions, 5), "r2S3_dish_used.png", {}, portionStart, 1},
        {FIELD(cookedPile), "r2S3_dish.png", {}, kPlateServed, 0, {false, 0, 1}},
        {FIELD(successBanner), "success.png", {}, kBannerStart, 4, {true, kBannerScale, kBannerScale}},
        {FIELD(homeButton), "a_home.png", {}, kHomeButton, kButtonZ},
        {FIELD(forwardButton), "a_right.png", {}, kForwardButton, kButtonZ, kHidden},
        {FIELD(hint), "n_2.png", {}, kHintHidden, 0},
    };
    return rows;
}

void Play5::build() {
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hintDrop = loneHint::dropIn(hint, kHintShown);
}

// --- Touch -------------------------------------------------------------------

void Play5::touchBegan(ck::Vec2 p) {
    if (stage::inside(potFront, p) && servePending && !busy) return serve();
    // Each button leaves one action update after the tap, from its own action.
    if (stage::pressed(homeButton, p)) return leaveFromButton(homeButton, &Home::createScene, &clapSoundId, kExit);
    if (stage::pressed(forwardButton, p))
        return leaveFromButton(forwardButton, &Selection::createScene, &clapSoundId, kExit);
}

// --- Steps -------------------------------------------------------------------

void Play5::serve() {
    startStep(servePending);
    auto scoop = [this](int k) { return call([this, k] { scoopPortion(k); }); };
    cookedPortions[1]->runAction(serving::portionPath(kTrip, [this] { landPortion(1); }));
    spoon->runAction(seq(call([this] { hideHint(); }), serving::spoonPath(kTrip, kTrip.lift), scoop(2),
                         delay(kBetweenScoops), scoop(3), delay(kBetweenScoops), scoop(4), delay(kBetweenScoops),
                         scoop(5), delay(kBetweenScoops), call([this] { finale(); }), call([this] { stepDone(); })));
}

// --- Callbacks ---------------------------------------------------------------

void Play5::hideHint() { loneHint::sendUp(hint, hintDrop, kHintHidden); }

void Play5::scoopPortion(int k) {
    cookedPortions[k]->runAction(serving::portionPath(kTrip, [this, k] { landPortion(k); }));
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
