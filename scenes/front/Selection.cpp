// The recipe selection: its layout table, the recipe buttons and the hand-over
// to a recipe's first stage, found by name in the scene table.
#include "scenes/front/Selection.hpp"

#include "app/Launch.hpp"
#include "engine/Action.hpp"
#include "toolkit/DesignSpace.hpp"
#include "toolkit/Message.hpp"
#include "toolkit/Sound.hpp"

namespace {
constexpr float kChosenScale = 1.2f;
constexpr ck::Seconds kFadeToStage = 1.0;
}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Selection>> Selection::layout() {
    static const Row<Selection> rows[] = {
        {.picture = "s_bg.png", .at = design::kCentre},
        {.node = FIELD(recipeButton1), .picture = "s_button_1.png", .at = {248, 270}},
        {.node = FIELD(recipeButton2), .picture = "s_button_2.png", .at = {548, 270}},
        {.node = FIELD(recipeButton3), .picture = "s_button_3.png", .at = {848, 270}},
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

void Selection::startRecipe(std::string_view firstStage) {
    sendMessage("showSlot2");
    // A name the scene table does not know leaves the player here.
    if (SceneFactory create = findScene(firstStage))
        ck::director().whenSceneReady(create, [create] { ck::director().replaceScene(create(), kFadeToStage); });
}
