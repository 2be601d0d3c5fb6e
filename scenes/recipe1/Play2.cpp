// Recipe one, stage three: the layout tables, the steps table, the two steps and their callbacks.
#include "scenes/recipe1/Play2.hpp"

#include <array>
#include <vector>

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
using ck::each;
using ck::moveBy;
using ck::on;
using ck::seq;

namespace {

// The hint banner each step waits under, by its number.
enum Hint : int { kServeHint = 2, kGarnishHint = 9 };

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
constexpr GarnishFlight kFlights[] = {
    {}, {0, {-250, 200}, {0, -150}}, {2, {-300, 200}, {0, -200}}, {4, {-340, 200}, {0, -150}}};
constexpr ck::Seconds kGarnishFlies = 1.0;

// The banner waits 4 s, then rises 700 in 1 s.
constexpr stage::BannerRise kBannerRise{4.0, 1.0, {0, 700}};

constexpr HintRange kHints{1, 9, kHintHiddenLow, kHintShownLow};

}  // namespace

// --- Layout ------------------------------------------------------------------

// Between the stove and the pot: the spoon at rest beside the pot, the dish's plate and the garnish.
std::span<const Row<Play2>> Play2::besideStove() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Play2> rows[] = {
        {.node = FIELD(restingSpoon), .picture = "a_spoon.png", .at = kSpoon},
        {.node = FIELD(dishPlate), .picture = "r3S3_plate.png", .at = {1348, 170}, .arrive = slideIn({593, 170})},
        {.node = FIELD(garnishPlate), .picture = "r1S2_garnishPlate.png", .at = {1248, 170},
         .arrive = slideIn(kGarnishRest)},
    };
    // clang-format on
    return rows;
}

std::span<const Row<Play2>> Play2::layout() {
    // The banner waits below the screen, hidden, until the finale sends it up.
    static constexpr Look kBannerLook{true, kBannerScale, kBannerScale};
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Play2> rows[] = {
        {.node = FIELD_EACH(dishPortions), .picture = "r1s3_dish_used.png", .at = kInPot, .count = 4},
        {.node = FIELD(dish), .picture = "r1S3_dish.png", .at = kDishAt, .look = kHidden},
        {.node = FIELD_EACH(garnishes), .picture = "r1S2_garnish.png", .at = {1248, 170}, .z = 4,
         .arrive = slideIn(kGarnishRest), .count = 3},
        {.node = FIELD(successBanner), .picture = "success.png", .at = kBannerBelow, .z = 4, .look = kBannerLook},
        {.node = FIELD(homeButton), .picture = "a_home.png", .at = kHomeButton, .z = kButtonZ},
        {.node = FIELD(nextButton), .picture = "a_right.png", .at = kForwardButton, .z = kButtonZ, .look = kHidden},
        {.hints = &kHints},
    };
    // clang-format on
    return rows;
}

// --- Steps -------------------------------------------------------------------

std::span<const StepRow<Play2>> Play2::steps() {
    // A row a step, laid out by hand.
    // clang-format off
    static const StepRow<Play2> rows[] = {
        {.step = kServe, .item = &Play2::potFront, .run = &Play2::serve},
        {.step = kGarnish, .item = &Play2::garnishPlate, .after = kServe, .run = &Play2::garnish},
    };
    // clang-format on
    return rows;
}

void Play2::build() {
    buildRows(*this, kitchen::rows<Play2>({}, besideStove()));
    buildRows(*this, layout());
    stage::startFlameFlicker(flameA, flameB);
    hints.show(kServeHint, 1.0);
}

void Play2::touchBegan(ck::Vec2 p) {
    if (startTappedStep(steps(), p)) return;
    // The scene changes from the button's own callback; "showSlot2" follows the change, on the way home only.
    if (stage::pressed(homeButton, p))
        return leaveFromButton(homeButton, &Home::createScene, &clapSoundId,
                               {.message = "showSlot2", .messageAfterChange = true});
    if (stage::pressed(nextButton, p)) return leaveFromButton(nextButton, &Selection::createScene, &clapSoundId, {});
}

// The spoon dips and lifts the first spoonful over the plate, then serves the other three.
// The pot may be tapped before its hint has come down: that drop is stopped, not left to finish.
void Play2::serve() {
    restingSpoon->setVisible(false);
    const std::array spoonful{spoon, dishPortions[1]};
    spoon->runAction(seq(call(&hints, &HintRail::handOver, kServeHint, kGarnishHint, 12.0), delay(kServeWaits),
                         each(spoonful, [] { return serving::firstSpoonful(kTrip); }),
                         ck::callInTurn(1, 4, kBetweenPortions, this, &Play2::portionLands), delay(kBetweenPortions),
                         call(this, &Play2::stepDone)));
}

// Each garnish waits its turn, flies above the dish and drops onto it; each landing frees the taps.
void Play2::garnish() {
    std::vector<ck::ActionPtr> flights;
    for (int k = 1; k <= int(garnishes.size()); ++k) {
        const GarnishFlight& g = kFlights[k];
        flights.push_back(on(garnishes[k], seq(delay(g.wait), moveBy(kGarnishFlies, g.over),
                                               moveBy(kGarnishFlies, g.down), call(this, &Play2::stepDone))));
    }
    garnishes[3]->runAction(
        seq(call(&hints, &HintRail::hide, kGarnishHint), ck::together(std::move(flights)), call(this, &Play2::finale)));
}

// --- Callbacks ---------------------------------------------------------------

void Play2::portionLands(int k) {
    ck::Sprite* portion = dishPortions[k];
    if (k == 1) return serving::firstPortionLands(kTrip, portion, spoon, call(this, &Play2::portionLanded, k), dish);
    portion->runAction(serving::portionPath(kTrip, call(this, &Play2::portionLanded, k)));
    spoon->runAction(serving::spoonPath(kTrip, {kLandings[k].spoonNudgeX, kTrip.lift.y}));
}

void Play2::portionLanded(int k) {
    dishPortions[k]->setVisible(false);
    dish->setScale(kLandings[k].dishScale.x, kLandings[k].dishScale.y);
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
