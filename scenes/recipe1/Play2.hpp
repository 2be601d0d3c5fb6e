// Recipe one, stage three: plating and garnishing. Four spoonfuls go onto the
// plate, where the dish grows; three garnishes fly onto it; applause.
#pragma once

#include <span>

#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/OneBased.hpp"

class Play2 : public CookingStage<Play2>, public kitchen::Parts {
public:
    static constexpr FrameRules kRules{"Play2", "", FrameRules::Keys::ClickEveryKey};

private:
    enum Step : int { kServe, kGarnish };
    static std::span<const Row<Play2>> besideStove();
    static std::span<const Row<Play2>> layout();
    static std::span<const StepRow<Play2>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    const ck::EffectId* heldSound() const override { return &clapSoundId; }

    // Steps
    void serve();
    void garnish();

    // Callbacks
    void portionLands(int k);
    void portionLanded(int k);
    void finale();
    void celebrate();

    ck::Sprite* restingSpoon = nullptr;
    ck::Sprite* successBanner = nullptr;
    ck::EffectId clapSoundId = 0;
    ck::Sprite* garnishPlate = nullptr;
    ck::Sprite* dishPlate = nullptr;
    OneBased<ck::Sprite*, 4> dishPortions;
    ck::Sprite* dish = nullptr;
    OneBased<ck::Sprite*, 3> garnishes;
};
