// The recipe selection: its layout table, the recipe buttons and the hand-over
// to a recipe's first stage.
#include "scenes/front/Selection.hpp"

#include "engine/Action.hpp"
#include "scenes/recipe1/Play.hpp"
#include "scenes/recipe2/Play3.hpp"
#include "scenes/recipe3/Play6.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/DesignSpace.hpp"
#include "toolkit/Message.hpp"
#include "toolkit/Sound.hpp"

namespace {
constexpr float kChosenScale = 1.2f;
constexpr ck::Seconds kFadeToStage = 1.0;
}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Selection>> Selection::layout() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Selection> rows[] = {
        {.picture = "s_bg.png", .at = design::kCentre},
        {.node = FIELD(recipeButton1), .picture = "s_button_1.png", .at = {248, 270}},
        {.node = FIELD(recipeButton2), .picture = "s_button_2.png", .at = {548, 270}},
        {.node = FIELD(recipeButton3), .picture = "s_button_3.png", .at = {848, 270}},
    };
    // clang-format on
    return rows;
}

std::span<const Selection::Recipe> Selection::recipes() {
    // A row a case, laid out by hand.
    // clang-format off
    static const Recipe rows[] = {
        {&Selection::recipeButton1, &Play::createScene},
        {&Selection::recipeButton2, &Play3::createScene},
        {&Selection::recipeButton3, &Play6::createScene},
    };
    // clang-format on
    return rows;
}

// --- Build -------------------------------------------------------------------

void Selection::build() { buildRows(*this, layout()); }

// --- Touch -------------------------------------------------------------------

void Selection::touchBegan(ck::Vec2 p) {
    // One chain: the first button whose box holds p reacts, no other.
    for (const Recipe& recipe : recipes()) {
        ck::Sprite* button = this->*recipe.button;
        if (!button->boundingBox().contains(p)) continue;
        sound::play("click.mp3");
        button->setScale(kChosenScale);
        button->runAction(ck::atNextUpdate([this, stage = recipe.firstStage] { startRecipe(stage); }));
        return;
    }
}

void Selection::startRecipe(SceneFactory firstStage) {
    sendMessage("showSlot2");
    stage::goToWhenReady(firstStage, kFadeToStage);
}
