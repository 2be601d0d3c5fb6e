// The last stage of recipes two and three: one tap on the pot and the spoon
// carries five spoonfuls onto the plate, where the dish grows; then the success
// banner rises, the applause plays and a button leads back to the recipes.
// Each recipe gives its row of ServingDish; the rest is the same stage.
#pragma once

#include <span>
#include <string_view>

#include "engine/Action.hpp"
#include "toolkit/Animations.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/Kitchen.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/OneBased.hpp"
#include "toolkit/SpoonTrip.hpp"

// What one recipe's serving stage has of its own.
struct ServingDish {
    std::string_view spoonful, dish;  // pictures: a spoonful waiting in the pot, the dish on the plate
    ck::Vec2 dishAt;
    ck::Seconds beforeFinale = 0;      // from the last spoonful's lift to the banner's wait
    std::string_view forwardButton;    // the forward button's node name
    bool forwardLeavesAtOnce = false;  // else it leaves from its own action, one action update after the tap
    // At the applause the banner, dish and plate pulse (scaleUpDown2); else the banner alone breathes (scaleUpDown5).
    bool wholeDishPulses = false;
    SceneFactory recipes = nullptr;  // where the forward button leads (the home button, to the title)
};

namespace servingStage {
inline constexpr ck::Vec2 kPlateStart{1348, 150};
inline constexpr ck::Vec2 kPlateServed{633, 150};
// Where the five spoonfuls wait in the pot.
inline constexpr ck::Vec2 kPortionStart{214, 223};
// A spoonful rises 150, crosses 400 and drops 190 onto the plate, (614, 183); the spoon waits there 0.7 s.
inline constexpr SpoonTrip kTrip{0.6, 0.8, 0.7, {0, 150}, {400, 0}, {0, -190}, 0.7};
// The dish's scale (horizontal, vertical) once spoonful k has landed.
inline constexpr ck::Vec2 kDishAfterPortion[] = {{}, {0.2f, 0.5f}, {0.4f, 0.6f}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1, 1}};
// The spoon's trip takes 3.5 s: the next spoonful is lifted as it is back.
inline constexpr ck::Seconds kBetweenSpoonfuls = 3.5;
inline constexpr ck::Vec2 kBannerStart{533, -230};
inline constexpr Look kBannerLook{true, 0.7f, 0.7f};
// The banner waits 4 s, then rises 700 in 1 s, and the applause comes.
inline constexpr stage::BannerRise kBannerRise{4.0, 1.0, {0, 700}};
inline constexpr stage::Exit kExit{.message = "showSlot2"};
}  // namespace servingStage

template <class Derived>
class ServingStage : public CookingStage<Derived>, public kitchen::Parts {
protected:
    enum Step : int { kServe };

    static std::span<const Row<Derived>> layout() {
        using namespace servingStage;
        const ServingDish& d = Derived::kDish;
        // A row a node, laid out by hand.
        // clang-format off
        static const Row<Derived> rows[] = {
            {.node = FIELD(servingPlate), .picture = "r3S3_plate.png", .at = kPlateStart,
             .arrive = slideIn(kPlateServed)},
            {.node = FIELD_EACH(cookedPortions), .picture = d.spoonful, .at = kPortionStart, .z = 1, .count = 5},
            {.node = FIELD(cookedPile), .picture = d.dish, .at = d.dishAt, .look = {false, 0, 1}},
            {.node = FIELD(successBanner), .picture = "success.png", .at = kBannerStart, .z = 4, .look = kBannerLook},
            {.node = FIELD(homeButton), .picture = "a_home.png", .at = kitchen::kHomeButton, .z = kitchen::kButtonZ},
            {.node = {d.forwardButton, [](auto& s, ck::Node* n, int) { bindNode(s.nextButton, n); }},
             .picture = "a_right.png", .at = kitchen::kForwardButton, .z = kitchen::kButtonZ, .look = kHidden},
            {.node = FIELD(hint), .picture = "n_2.png", .at = kitchen::kHintHidden},
        };
        // clang-format on
        return rows;
    }

    static std::span<const StepRow<Derived>> steps() {
        // A row a step, laid out by hand.
        // clang-format off
        static const StepRow<Derived> rows[] = {
            {.step = kServe, .item = &ServingStage::potFront, .run = &ServingStage::serve},
        };
        // clang-format on
        return rows;
    }

    void build() override {
        Derived& self = static_cast<Derived&>(*this);
        buildRows(self, kitchen::rows<Derived>({}));
        buildRows(self, layout());
        stage::startFlameFlicker(flameA, flameB);
        hintDrop = loneHint::dropIn(hint, kitchen::kHintShown);
    }

    void touchBegan(ck::Vec2 p) override {
        const ServingDish& d = Derived::kDish;
        if (this->startTappedStep(steps(), p)) return;
        // The home button leaves from its own action, one action update after the tap.
        if (stage::pressed(this->homeButton, p))
            return this->leaveFromButton(this->homeButton, gameHooks().home, &clapSoundId, servingStage::kExit);
        if (!stage::pressed(this->nextButton, p)) return;
        if (d.forwardLeavesAtOnce) return this->leaveBy(d.recipes, &clapSoundId, servingStage::kExit);
        this->leaveFromButton(this->nextButton, d.recipes, &clapSoundId, servingStage::kExit);
    }

    const ck::EffectId* heldSound() const override { return &clapSoundId; }

    // The spoon carries the first spoonful to the plate, then lifts the other four as it comes back each time.
    void serve() {
        using namespace servingStage;
        spoon->runAction(ck::together(
            ck::seq(ck::call(this, &ServingStage::hintOut), serving::spoonPath(kTrip, kTrip.lift),
                    ck::callInTurn(2, 5, kBetweenSpoonfuls, this, &ServingStage::portionLifts),
                    ck::delay(Derived::kDish.beforeFinale), ck::call(this, &ServingStage::finale),
                    ck::call(this, &ServingStage::stepDone)),
            ck::on(cookedPortions[1], serving::portionPath(kTrip, ck::call(this, &ServingStage::portionLands, 1)))));
    }

    // --- Callbacks -----------------------------------------------------------

    void hintOut() { loneHint::sendUp(hint, hintDrop, kitchen::kHintHidden); }

    void portionLifts(int k) {
        using servingStage::kTrip;
        cookedPortions[k]->runAction(serving::portionPath(kTrip, ck::call(this, &ServingStage::portionLands, k)));
        spoon->runAction(serving::spoonPath(kTrip, kTrip.lift));
    }

    void portionLands(int k) {
        cookedPortions[k]->setVisible(false);
        cookedPile->setScale(servingStage::kDishAfterPortion[k].x, servingStage::kDishAfterPortion[k].y);
    }

    // The banner, made hidden below the edge, shows as it starts to rise into view.
    void finale() {
        stage::raiseBanner(successBanner, servingStage::kBannerRise, [this] { applause(); });
    }

    void applause() {
        this->startHeldSound(clapSoundId, "clap2.mp3", false);
        this->nextButton->setVisible(true);
        if (!Derived::kDish.wholeDishPulses) return Animations::scaleUpDown5(successBanner);
        for (ck::Node* node : {static_cast<ck::Node*>(successBanner), static_cast<ck::Node*>(cookedPile),
                               static_cast<ck::Node*>(servingPlate)})
            Animations::scaleUpDown2(node);
    }

    ck::Sprite* hint = nullptr;
    ck::ActionHandle hintDrop;  // the hint's drop, stopped when the pot is tapped before it is down
    ck::Sprite* servingPlate = nullptr;
    ck::Sprite* cookedPile = nullptr;
    ck::Sprite* successBanner = nullptr;
    OneBased<ck::Sprite*, 5> cookedPortions;
    ck::EffectId clapSoundId = 0;
};
