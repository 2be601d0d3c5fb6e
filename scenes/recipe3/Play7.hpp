// Recipe three, stage two: the boiled rice and four vegetables go into the
// pot, a stir, soy sauce and salt, and a second stir.
#pragma once

#include <span>

#include "engine/Particles.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/KitchenRows.hpp"
#include "toolkit/Kitchen.hpp"
#include "toolkit/OneBased.hpp"

class Play7 : public CookingStage<Play7>, public kitchen::Parts {
public:
    static constexpr FrameRules kRules{"Play7", "", FrameRules::Keys::ClickEveryKey};

private:
    using Pieces = OneBased<ck::Sprite*, 5>;
    // What differs between the five pours from a plate: the tapped plate, what
    // lies on it, how high and how far it travels, its pieces and their fall,
    // and the hints it hands over.
    struct PlatePour {
        ck::Sprite* Play7::*plate = nullptr;
        ck::Sprite* Play7::*source = nullptr;
        float rise = 0, across = 0;
        Pieces Play7::*pieces = nullptr;
        int hintOut = 0, hintIn = 0;
        float sourceScale[5] = {};  // after drops 1 to 5
        float pieceDx[5] = {};      // sideways fall of pieces 1 to 5
        bool showsSteam = false;
        bool startsCookingLoop = false;
    };
    static const PlatePour kRicePour, kCarrotPour, kPotatoPour, kPeaPour, kCapsicumPour;

    enum Step : int {
        kPourRice,
        kPourCarrot,
        kPourPotato,
        kPourPea,
        kPourCapsicum,
        kStir,
        kAddSoySauce,
        kAddSalt,
        kSecondStir
    };
    static std::span<const Row<Play7>> layout();
    static std::span<const StepRow<Play7>> steps();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    const ck::EffectId* heldSound() const override { return &cookingSoundId; }

    // Steps
    void pourRice();
    void pourCarrot();
    void pourPotato();
    void pourPea();
    void pourCapsicum();
    void pourFromPlate(const PlatePour& pour);
    void stir();
    void addSoySauce();
    void addSalt();
    void secondStir();

    // Callbacks
    void piecesShown(const PlatePour* pour);
    void drop(const PlatePour* pour, int k);
    void cookingLoopStarts() { startHeldSound(cookingSoundId, "cooking.mp3", true); }
    void spoonsSwap();
    void dishReady();

    static constexpr ck::Vec2 hintHidden = kitchen::kHintHidden;
    static constexpr ck::Vec2 hintShown = kitchen::kHintShown;
    static constexpr ck::Vec2 carrotPieceStart{253, 425};
    static constexpr ck::Vec2 potatoPieceStart{263, 430};
    static constexpr ck::Vec2 peaPieceStart{298, 430};
    static constexpr ck::Vec2 capsicumPieceStart{298, 430};
    static constexpr ck::Vec2 riceBitStart{353, 470};

    ck::EffectId cookingSoundId = 0;
    ck::ParticleSystem* soyStream = nullptr;
    ck::ParticleSystem* saltSprinkle = nullptr;
    ck::ParticleSystem* steam = nullptr;
    ck::Sprite* secondSpoon = nullptr;
    ck::Sprite* soyBottle = nullptr;
    ck::Sprite* soyCover = nullptr;
    ck::Sprite* saltShaker = nullptr;
    ck::Sprite* ricePlate = nullptr;
    ck::Sprite* plateRice = nullptr;
    ck::Sprite* carrot = nullptr;
    ck::Sprite* potatoPlate = nullptr;
    ck::Sprite* peaPlate = nullptr;
    ck::Sprite* capsicumPlate = nullptr;
    ck::Sprite* carrotPlate = nullptr;
    ck::Sprite* potato = nullptr;
    ck::Sprite* pea = nullptr;
    ck::Sprite* capsicum = nullptr;
    Pieces carrotPieces;
    Pieces potatoPieces;
    Pieces peaPieces;
    Pieces capsicumPieces;
    Pieces riceBits;
};
