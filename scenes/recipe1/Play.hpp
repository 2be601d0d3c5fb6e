// Recipe one, stage one: cooking the spaghetti. Pour water, tip in the raw
// spaghetti, stir, then spoon four portions onto the plate.
#pragma once

#include <span>

#include "engine/Particles.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/OneBased.hpp"

class Play : public CookingStage<Play>, public kitchen::Parts {
public:
    static constexpr const FrameRules& kRules = frame::kPlay;

private:
    static std::span<const Row<Play>> layout();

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
    void streamOn() { pourStream->setVisible(true); }
    void streamOff() { pourStream->setVisible(false); }
    void tipPlate();
    void noodleDrops(int k);
    void bundleDrops();
    void plateReturns();
    void cookingLoopStops();
    void stepDone();
    void portionLands(int k);
    void dishReady();

    static constexpr int hintIndex = 3;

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
    bool bottlePending = true;
    bool trayPending = true;
    bool servePending = true;
    bool stirPending = true;
    bool bottleReady = false;
};
