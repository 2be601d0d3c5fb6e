// Recipe three, stage three: serving the dish. Five spoonfuls go from the pot
// onto the plate, then the applause and the way back to the recipes.
#pragma once

#include <span>

#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/Kitchen.hpp"
#include "toolkit/OneBased.hpp"

class Play8 : public CookingStage<Play8>, public kitchen::Parts {
public:
    static constexpr const FrameRules& kRules = frame::kPlay8;

private:
    enum Step : int { kServe };
    static std::span<const Row<Play8>> layout();
    static std::span<const StepRow<Play8>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    const ck::EffectId* heldSound() const override { return &clapSoundId; }

    // Steps
    void serve();

    // Callbacks
    void hintOut();
    void portionLands(int k);
    void portionLifts(int k);
    void finale();
    void applause();

    static constexpr ck::Vec2 hintHidden = kitchen::kHintHidden;
    static constexpr ck::Vec2 hintShown = kitchen::kHintShown;
    static constexpr ck::Vec2 portionStart{214, 223};

    ck::Sprite* hint = nullptr;
    ck::ActionHandle hintDrop;  // the hint's drop, stopped when it is sent up
    ck::Sprite* servingPlate = nullptr;
    ck::Sprite* cookedPile = nullptr;
    ck::Sprite* successBanner = nullptr;
    OneBased<ck::Sprite*, 5> cookedPortions;
    ck::EffectId clapSoundId = 0;
};
