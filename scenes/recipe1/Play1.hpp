// Recipe one, stage two: seasoning the spaghetti. Garlic, red chili, the
// cooked spaghetti and the tomato go into the pot in turn, then the spoon stirs.
#pragma once

#include <span>

#include "engine/Particles.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/OneBased.hpp"

// Passes itself to CookingStage, Row and StepRow so that the table rows can be typed on its own
// members. Steps start a motion and callbacks carry it on, sharing the sprite pointers and
// garlicReady below.
class Play1 : public CookingStage<Play1>, public kitchen::Parts {
public:
    static constexpr FrameRules kRules{"Play1", "", FrameRules::Keys::ClickEveryKey};

private:
    enum Step : int { kAddGarlic, kAddChili, kAddSpaghetti, kAddTomato, kStirAll };
    static std::span<const Row<Play1>> layout();
    static std::span<const StepRow<Play1>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    // Hands out the address of the id, not its value, so whoever reads through it later sees the
    // id held at that moment.
    const ck::EffectId* heldSound() const override { return &cookingSoundId; }

    // Steps
    void addGarlic();
    void addChili();
    void addSpaghetti();
    void addTomato();
    void stirAll();

    // Callbacks
    void garlicArrived() { garlicReady = true; }
    // The sprites come in as arguments, so the callback is not tied to one ingredient's fields.
    void ingredientDrops(ck::Sprite* ingredient, ck::Sprite* smallSpoon, ck::Vec2 spoonBack);
    void portionsShown();
    void portionFalls(int k);
    void pileFalls();
    void cookingLoopStarts();
    void sendOff();

    ck::ParticleSystem* steam = nullptr;
    ck::EffectId cookingSoundId = 0;
    ck::Sprite* servingPlate = nullptr;
    ck::Sprite* garlicPlate = nullptr;
    ck::Sprite* garlic = nullptr;
    ck::Sprite* chiliPlate = nullptr;
    ck::Sprite* tomatoPlate = nullptr;
    ck::Sprite* cookedPile = nullptr;
    ck::Sprite* garlicSpoon = nullptr;
    ck::Node* garlicGroup = nullptr;
    ck::Node* chiliGroup = nullptr;
    ck::Sprite* chili = nullptr;
    // Counted from 1: the portions are 1 to 4, and there is no portion 0.
    OneBased<ck::Sprite*, 4> potPortions;
    ck::Sprite* chiliSpoon = nullptr;
    OneBased<ck::Sprite*, 3> fallingPortions;
    ck::Node* tomatoGroup = nullptr;
    ck::Sprite* tomatoSpoon = nullptr;
    ck::Sprite* tomato = nullptr;
    // False until garlicArrived runs.
    bool garlicReady = false;
};
