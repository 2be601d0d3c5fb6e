// The recipe selection: its layout table, the recipe buttons and the hand-over
// to a recipe's first stage, found by name in the scene table.
#include "scenes/front/Selection.hpp"

#include "app/Launch.hpp"
#include "engine/Action.hpp"
#include "toolkit/Message.hpp"
#include "toolkit/Sound.hpp"

using front::SpriteRow;

namespace {
constexpr float kChosenScale = 1.2f;
constexpr ck::Seconds kFadeToStage = 1.0;
}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const SpriteRow<Selection>> Selection::layout() {
    static const SpriteRow<Selection> rows[] = {
        {"", nullptr, "s_bg.png", {548, 320}, 0},
        {FIELD(recipeButton1), "s_button_1.png", {248, 270}, 0},
        {FIELD(recipeButton2), "s_button_2.png", {548, 270}, 0},
        {FIELD(recipeButton3), "s_button_3.png", {848, 270}, 0},
    };
    return rows;
}

std::span<const Selection::Recipe> Selection::recipes() {
    static const Recipe rows[] = {
        {&Selection::recipeButton1, "Play"},
        {&Selection::recipeButton2, "Play3"},
        {&Selection::recipeButton3, "Play6"},
    };
    return rows;
}

// --- Build -------------------------------------------------------------------

void Selection::build() { front::buildSprites(*this, layout()); }

// --- Touch -------------------------------------------------------------------

void Selection::touchBegan(ck::Vec2 p) {
    // One chain: the first button whose box holds p reacts, no other.
    for (const Recipe& recipe : recipes()) {
        ck::Sprite* button = this->*recipe.button;
        if (!button->boundingBox().contains(p)) continue;
        sound::play("click.mp3");
        button->setScale(kChosenScale);
        button->runAction(ck::seq(ck::call([this, stage = recipe.firstStage] { startRecipe(stage); })));
        return;
    }
}

void Selection::startRecipe(std::string_view firstStage) {
    sendMessage("showSlot2");
    // A name the scene table does not know leaves the player here.
    if (SceneFactory create = findScene(firstStage)) ck::director().replaceScene(create(), kFadeToStage);
}
