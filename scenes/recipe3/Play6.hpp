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

// Runs the stage as a chain of tapped steps: a touch is offered to the steps table before the
// buttons, each row after the first names the step it follows, and each step's action calls
// stepDone.
class Play6 : public CookingStage<Play6>, public kitchen::Parts {
public:
    static constexpr FrameRules kRules{"Play6", "cacheSlot2", FrameRules::Keys::ClickEveryKey};

private:
    enum Step : int { kPour, kAddRice, kStir, kServe };
    static std::span<const Row<Play6>> layout();
    static std::span<const StepRow<Play6>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    const ck::EffectId* heldSound() const override { return &cookingSoundId; }

    // Steps
    void pour();
    void addRice();
    void stir();
    void serve();

    // Callbacks
    void cookingLoopStarts() { startHeldSound(cookingSoundId, "cooking.mp3", true); }
    // Grain k takes k - 1 seconds, so grain 5 lands after 4 s, within the 5 s the bag stays
    // tipped.
    void riceFalls();
    void portionLands(int k);
    // Takes k from 1 to 4 as a direct index into the pile scales: portion 2 gives 0.5 by 0.8.
    void portionLanded(int k);
    void dishReady();

    static constexpr ck::Vec2 hintHidden = kitchen::kHintHidden;
    static constexpr ck::Vec2 hintShown = kitchen::kHintShown;
    static constexpr ck::Vec2 grainStart{283, 420};
    static constexpr ck::Vec2 portionStart{214, 223};

    ck::EffectId cookingSoundId = 0;
    ck::Sprite* riceBag = nullptr;
    ck::Sprite* bottle = nullptr;
    ck::Sprite* bottleCover = nullptr;
    ck::Sprite* servingPlate = nullptr;
    // Laid out at zero width, not hidden, so setting its scale is enough to reveal it.
    ck::Sprite* cookedPile = nullptr;
    OneBased<ck::Sprite*, 5> riceGrains;
    OneBased<ck::Sprite*, 5> cookedPortions;
    ck::ParticleSystem* pourStream = nullptr;
    ck::ParticleSystem* steam = nullptr;
};
