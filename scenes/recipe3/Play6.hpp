// Recipe three, stage one: boiling the rice. Pour water, tip in the rice,
// stir, then spoon four portions of boiled rice onto the plate.
#pragma once

#include <span>

#include "engine/Particles.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/Kitchen.hpp"
#include "toolkit/OneBased.hpp"

class Play6 : public CookingStage<Play6>, public kitchen::Parts {
public:
    static constexpr const FrameRules& kRules = frame::kPlay6;

private:
    static std::span<const Row<Play6>> layout();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    const ck::EffectId* heldSound() const override { return &cookingSoundId; }

    // Steps
    void pour();
    void addRice();
    void stir();
    void serve();

    // Callbacks
    void capOff() { bottleCover->setVisible(false); }
    void streamOn() { pourStream->setVisible(true); }
    void streamOff() { pourStream->setVisible(false); }
    void cookingLoopStarts() { startHeldSound(cookingSoundId, "cooking.mp3", true); }
    void riceFalls();
    void allSoundsStop() { sound::stopAll(); }
    void portionLands(int k);
    void dishReady();

    // Hints: slot i holds hint i + 1; hint 22 comes before the rice.
    static constexpr int hintIndex = 21;
    static constexpr ck::Vec2 hintHidden = kitchen::kHintHidden;
    static constexpr ck::Vec2 hintShown = kitchen::kHintShown;
    static constexpr ck::Vec2 grainStart{283, 420};
    static constexpr ck::Vec2 portionStart{214, 223};

    ck::EffectId cookingSoundId = 0;
    ck::Sprite* riceBag = nullptr;
    ck::Sprite* bottle = nullptr;
    ck::Sprite* bottleCover = nullptr;
    ck::Sprite* servingPlate = nullptr;
    ck::Sprite* cookedPile = nullptr;
    OneBased<ck::Sprite*, 5> riceGrains;
    OneBased<ck::Sprite*, 5> cookedPortions;
    ck::ParticleSystem* pourStream = nullptr;
    ck::ParticleSystem* steam = nullptr;
    bool ricePending = true;
    bool bottlePending = true;
    bool stirPending = true;
    bool servePending = true;
};
