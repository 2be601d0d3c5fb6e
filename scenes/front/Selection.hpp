// The recipe selection: three recipes side by side; a tap starts the first
// stage of the chosen one, the back key leads home.
#pragma once

#include <span>

#include "engine/Sprite.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/GameHooks.hpp"
#include "toolkit/SceneFrame.hpp"

class Selection : public SceneFrame<Selection> {
public:
    static constexpr FrameRules kRules{"Selection", "", FrameRules::Keys::ClickEveryKey};

private:
    // A recipe: its button and the scene of its first stage.
    struct Recipe {
        ck::Sprite* Selection::*button;
        SceneFactory firstStage;
    };
    static std::span<const Row<Selection>> layout();
    static std::span<const Recipe> recipes();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    void startRecipe(SceneFactory firstStage);

    ck::Sprite* recipeButton1 = nullptr;
    ck::Sprite* recipeButton2 = nullptr;
    ck::Sprite* recipeButton3 = nullptr;
};
