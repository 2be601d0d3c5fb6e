// Recipe one, stage three: the layout table, the touch tests, the two steps and their callbacks.
#include "scenes/recipe1/Play2.hpp"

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
using ck::moveBy;
using ck::seq;

namespace {

constexpr ck::Vec2 kGarnishRest{893, 170};
constexpr ck::Vec2 kInPot{223, 240};
constexpr ck::Vec2 kDishAt{593, 190};
constexpr ck::Vec2 kBannerBelow{533, -230};
constexpr float kBannerScale = 0.7f;

// A spoonful is lifted (0.3 s), carried across (0.7 s) and lowered onto the plate (1.0 s);
// the spoon waits over the plate for 1.0 s.
constexpr SpoonTrip kTrip{0.3, 0.7, 1.0, {0.5f, 100}, {390, 0}, {0, -150}, 1.0};
constexpr ck::Seconds kServeWaits = 1.0;  // the spoon dips before the first spoonful
constexpr ck::Seconds kBetweenPortions = 3.0;

// What each landing does: the dish's size once portion k is on it, and the spoon's sideways nudge as it lifts.
struct Landing {
    ck::Vec2 dishScale;
    float spoonNudgeX;
};
constexpr Landing kLandings[] = {{}, {{0.4f, 0.4f}, 0.5f}, {{0.6f, 0.8f}, 0.5f}, {{0.8f, 0.8f}, 0}, {{1, 1}, 0.5f}};

// Each garnish waits its turn, flies above the dish, then drops onto it.
struct GarnishFlight {
    ck::Seconds wait;
    ck::Vec2 over, down;
};
constexpr GarnishFlight kFlights[] = {{}, {0, {-250, 200}, {0, -150}}, {2, {-300, 200}, {0, -200}}, {4, {-340, 200}, {0, -150}}};
constexpr ck::Seconds kGarnishFlies = 1.0;
constexpr ck::Seconds kAfterLastGarnish = 1.0;

// The banner waits 4 s, then rises 700 in 1 s.
constexpr stage::BannerRise kBannerRise{4.0, 1.0, {0, 700}};

constexpr HintRange kHints{1, 9, 1, kHintHiddenLow, kHintShownLow};

}  // namespace

// --- Build -------------------------------------------------------------------

// Between the stove and the pot: the spoon at rest beside the pot, the dish's plate and the garnish.
std::span<const Row<Play2>> Play2::besideStove() {
    static const Row<Play2> rows[] = {
        {.node = FIELD(restingSpoon), .picture = "a_spoon.png", .at = kSpoon},
        {.node = FIELD(dishPlate), .picture = "r3S3_plate.png", .at = {1348, 170}, .arrive = slideIn({593, 170})},
        {.node = FIELD(garnishPlate), .picture = "r1S2_garnishPlate.png", .at = {1248, 170}, .arrive = slideIn(kGarnishRest)},
    };
    return rows;
}

std::span<const Row<Play2>> Play2::layout() {
    // The banner waits below the screen, hidden, until the finale sends it up.
    static constexpr Look kBannerLook{true, kBannerScale, kBannerScale};
    static const Row<Play2> rows[] = {
        {.node = FIELD_EACH(dishPortions), .picture = "r1s3_dish_used.png", .at = kInPot, .count = 4},
        {.node = FIELD(dish), .picture = "r1S3_dish.png", .at = kDishAt, .look = kHidden},
        {.node = FIELD_EACH(garnishes), .picture = "r1S2_garnish.png", .at = {1248, 170}, .z = 4, .arrive = slideIn(kGarnishRest), .count = 3},
        {.node = FIELD(successBanner), .picture = "success.png", .at = kBannerBelow, .z = 4, .look = kBannerLook},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "a_right.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
    };
    return rows;
}

void Play2::build() {
    buildRows(*this, kitchen::rows<Play2>({}, besideStove()));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(hintIndex - 1, 1.0);
}

// --- Touch -------------------------------------------------------------------

void Play2::touchBegan(ck::Vec2 p) {
    using stage::inside;
    if (inside(potFront, p) && servePending && !busy) return serve();
    if (inside(garnishPlate, p) && garnishPending && !servePending && !busy) return garnish();
    // The scene changes from the button's own callback; "showSlot2" follows the change, on the way home only.
    if (stage::pressed(homeButton, p))
        return leaveFromButton(homeButton, &Home::createScene, &clapSoundId,
                               {.message = "showSlot2", .messageAfterChange = true});
    if (stage::pressed(nextButton, p)) return leaveFromButton(nextButton, &Selection::createScene, &clapSoundId, {});
}

// --- Steps -------------------------------------------------------------------

void Play2::serve() {
    startStep(servePending);
    restingSpoon->setVisible(false);
    dishPortions[1]->runAction(
        seq(delay(kServeWaits), moveBy(kTrip.liftFor, kTrip.lift), moveBy(kTrip.carryFor, kTrip.across)));
    // The pot may be tapped before its hint has come down: that drop is called off, not left to finish.
    spoon->runAction(seq(call([this] { hints.handOver(hintIndex - 1, hintIndex + 6, 12.0); }), delay(kServeWaits),
                         moveBy(kTrip.liftFor, kTrip.lift), moveBy(kTrip.carryFor, kTrip.across),
                         call([this] { portionLands(1); }),
                         delay(kBetweenPortions), call([this] { portionLands(2); }), delay(kBetweenPortions),
                         call([this] { portionLands(3); }), delay(kBetweenPortions), call([this] { portionLands(4); }),
                         delay(kBetweenPortions), call([this] { stepDone(); })));
}

void Play2::garnish() {
    startStep(garnishPending);
    const GarnishFlight &g1 = kFlights[1], &g2 = kFlights[2], &g3 = kFlights[3];
    garnishes[1]->runAction(seq(call([this] { hints.hide(hintIndex + 6); }), moveBy(kGarnishFlies, g1.over),
                                moveBy(kGarnishFlies, g1.down), call([this] { stepDone(); })));
    garnishes[2]->runAction(seq(delay(g2.wait), moveBy(kGarnishFlies, g2.over), moveBy(kGarnishFlies, g2.down),
                                call([this] { stepDone(); })));
    garnishes[3]->runAction(seq(delay(g3.wait), moveBy(kGarnishFlies, g3.over), moveBy(kGarnishFlies, g3.down),
                                call([this] { finale(); }), call([this] { stepDone(); }), delay(kAfterLastGarnish)));
}

// --- Callbacks ---------------------------------------------------------------

void Play2::portionLands(int k) {
    ck::Sprite* portion = dishPortions[k];
    const Landing& landing = kLandings[k];
    auto landed = [this, portion, landing] {
        portion->setVisible(false);
        dish->setScale(landing.dishScale.x, landing.dishScale.y);
    };
    if (k == 1) return serving::firstPortionLands(kTrip, portion, spoon, landed, dish);
    portion->runAction(serving::portionPath(kTrip, landed));
    spoon->runAction(serving::spoonPath(kTrip, {landing.spoonNudgeX, kTrip.lift.y}));
}

void Play2::finale() {
    stage::raiseBanner(successBanner, kBannerRise, [this] { celebrate(); });
}

void Play2::celebrate() {
    startHeldSound(clapSoundId, "clap2.mp3", false);
    nextButton->setVisible(true);
    homeButton->setVisible(true);
    for (ck::Sprite* part : {successBanner, dish, dishPlate, garnishes[1], garnishes[2], garnishes[3]})
        Animations::scaleUpDown2(part);
}
