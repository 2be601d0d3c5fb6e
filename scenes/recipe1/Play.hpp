// Recipe one, stage one: cooking the spaghetti. Pour water, tip in the raw
// spaghetti, stir, then spoon four portions onto the plate.
#pragma once

#include <span>

#include "engine/Particles.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/OneBased.hpp"

// Runs a cooking stage as a chain of four tapped steps. touchBegan offers each tap to the steps
// table first and to the home and next buttons after that. A step method queues one timed action
// sequence, whose callbacks move and rescale the sprites and which ends in stepDone; the last step
// also calls dishReady, which reveals the next button. The sequences share cookingSoundId, the
// handle of the cooking loop.
class Play : public CookingStage<Play>, public kitchen::Parts {
public:
    static constexpr FrameRules kRules{"Play", "cacheSlot2", FrameRules::Keys::MutedBackOnly};

private:
    enum Step : int { kPour, kTip, kStir, kServe };
    static std::span<const Row<Play>> layout();
    static std::span<const StepRow<Play>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    const ck::EffectId* heldSound() const override { return &cookingSoundId; }

    // Steps
    void pour();
    void tip();
    void stir();
    void serve();

    // Callbacks
    void bottleArrived() { bottleReady = true; }
    void tipPlate();
    void noodleDrops(int k);
    void bundleShrinks(int k);
    void bundleDrops();
    void plateReturns();
    void cookingLoopStops();
    // Hides the base class's stepDone: it restarts the cooking sound, stopping the old one first
    // so two never overlap, then calls the base version.
    void stepDone();
    void portionLands(int k);
    void portionLanded(int k);
    void dishReady();

    ck::ParticleSystem* steam = nullptr;
    ck::ParticleSystem* pourStream = nullptr;
    ck::EffectId cookingSoundId = 0;
    ck::Sprite* spaghettiBundle = nullptr;
    OneBased<ck::Sprite*, 4> noodles;
    ck::Sprite* rawPlate = nullptr;
    ck::Sprite* servingPlate = nullptr;
    ck::Sprite* bottle = nullptr;
    ck::Sprite* cookedPile = nullptr;
    ck::Node* trayGroup = nullptr;
    OneBased<ck::Sprite*, 4> cookedPortions;
    bool bottleReady = false;
};
