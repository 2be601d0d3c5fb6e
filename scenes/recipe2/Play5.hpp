// Recipe two, stage three: serving the chicken. One tap on the pot and the
// spoon carries five portions onto the plate; then applause and the way back
// to the recipe selection.
#pragma once

#include <span>

#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/OneBased.hpp"

class Play5 : public CookingStage<Play5>, public kitchen::Parts {
public:
    static constexpr const FrameRules& kRules = frame::kPlay5;

private:
    enum Step : int { kServe };
    static std::span<const Row<Play5>> layout();
    static std::span<const StepRow<Play5>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    const ck::EffectId* heldSound() const override { return &clapSoundId; }

    // Steps
    void serve();

    // Callbacks
    void hideHint();
    void scoopPortion(int k);
    void landPortion(int k);
    void finale();
    void celebrate();

    // Where the five portions wait in the pot.
    static constexpr ck::Vec2 portionStart{214, 223};

    ck::Sprite* hint = nullptr;
    // The banner's drop, stopped if the pot is tapped before it is down.
    ck::ActionHandle hintDrop;
    ck::EffectId clapSoundId = 0;
    ck::Sprite* servingPlate = nullptr;
    ck::Sprite* cookedPile = nullptr;
    ck::Sprite* successBanner = nullptr;
    ck::Sprite* forwardButton = nullptr;
    OneBased<ck::Sprite*, 5> cookedPortions;
};
