// Recipe two, stage two: cooking the chicken in the pot. Pour oil, tip the
// chicken in, stir, add ginger and garlic paste, pour pineapple juice, stir again.
#pragma once

#include <span>

#include "engine/Particles.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/OneBased.hpp"

class Play4 : public CookingStage<Play4>, public kitchen::Parts {
public:
    static constexpr FrameRules kRules{"Play4", "", FrameRules::Keys::ClickEveryKey};

private:
    enum Step : int { kPourOil, kTipChicken, kFirstStir, kAddGinger, kAddGarlic, kPourJuice, kSecondStir };
    static std::span<const Row<Play4>> layout();
    static std::span<const StepRow<Play4>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    const ck::EffectId* heldSound() const override { return &cookingSoundId; }

    // Steps
    void pourOil();
    void addGinger();
    void addGarlic();
    void pourJuice();
    void tipChicken();
    void firstStir();
    void secondStir();

    // Callbacks
    void startCookingSound() { startHeldSound(cookingSoundId, "cooking.mp3", true); }
    void showPiecesAndDropFirst();
    void dropPiece(int k);
    void bowlShrinks(int k);
    void stageEnd();

    // Where the chicken pieces are shown, above the pot.
    static constexpr ck::Vec2 pieceStart{293, 410};

    ck::ParticleSystem* oilStream = nullptr;
    ck::ParticleSystem* steam = nullptr;
    ck::ParticleSystem* juiceStream = nullptr;
    ck::Sprite* secondSpoon = nullptr;
    ck::Sprite* bottleBack = nullptr;
    ck::Sprite* gingerPaste = nullptr;
    ck::Sprite* garlicPaste = nullptr;
    ck::Sprite* pineapple = nullptr;
    ck::Sprite* pineappleEmpty = nullptr;
    ck::Sprite* pineappleCover = nullptr;
    ck::Sprite* bowlBack = nullptr;
    ck::Sprite* bowlFront = nullptr;
    ck::Sprite* bowlChicken = nullptr;
    ck::Sprite* bottleFull = nullptr;
    ck::Sprite* bottleCut = nullptr;
    ck::Sprite* bottleHalf = nullptr;
    ck::Sprite* bottleFront = nullptr;
    OneBased<ck::Sprite*, 5> chickenPieces;
    ck::EffectId cookingSoundId = 0;
};
