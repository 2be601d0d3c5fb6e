// Recipe two, stage one: marinating the chicken. Empty the plate of chicken
// into the bowl, then pour vinegar, tip in cornflour, pour soy sauce and
// shake salt over it.
#pragma once

#include <span>

#include "engine/Particles.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/OneBased.hpp"

class Play3 : public CookingStage<Play3> {
public:
    static constexpr FrameRules kRules{"Play3", "cacheSlot2", FrameRules::Keys::ClickEveryKey};

private:
    enum Step : int { kEmptyChicken, kPourVinegar, kTipCornflour, kPourSoy, kShakeSalt };
    static std::span<const Row<Play3>> layout();
    static std::span<const StepRow<Play3>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;

    // Steps
    void emptyChicken();
    void pourVinegar();
    void pourSoy();
    void shakeSalt();
    void tipCornflour();

    // Callbacks
    void tiltChickenPlate();
    void showChickenPieces();
    void dropChickenPiece(int k);
    void chickenPieceLands(int k);
    void returnChickenPlate();
    void vinegarPours();
    void soyPours();
    void saltShakes();
    void showCornflourPieces();
    void tiltCornflourPlate();
    void dropCornflourPiece(int k);
    void cornflourShrinks(int k);
    void returnCornflourPlate();
    void spreadGrows();
    void stageEnd();

    // Where the chicken pieces and the cornflour lumps are shown.
    static constexpr ck::Vec2 pieceStart{328, 360};

    ck::Sprite* bowlBack = nullptr;
    ck::Sprite* bowlFront = nullptr;
    ck::Sprite* bowlChicken = nullptr;
    ck::Sprite* vinegarBottle = nullptr;
    ck::Sprite* soyBottle = nullptr;
    ck::Sprite* saltShaker = nullptr;
    ck::Sprite* cornflourPlate = nullptr;
    ck::Sprite* chickenPlate = nullptr;
    ck::Sprite* vinegarCover = nullptr;
    ck::Sprite* soyCover = nullptr;
    ck::Sprite* plateChicken = nullptr;
    ck::Sprite* cornflour = nullptr;
    ck::Sprite* saltSpread = nullptr;
    float spreadScale = 0;
    OneBased<ck::Sprite*, 5> chickenPieces;
    OneBased<ck::Sprite*, 5> cornflourPieces;
    ck::ParticleSystem* saltSprinkle = nullptr;
    ck::ParticleSystem* vinegarStream = nullptr;
    ck::ParticleSystem* soyStream = nullptr;
};
