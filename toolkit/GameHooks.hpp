// What the toolkit asks of the layers above it, handed over by the application as the game starts
// (a lower layer never includes an upper one): the title scene and the message bridge.
#pragma once

#include <memory>
#include <string>

#include "engine/Layer.hpp"

using SceneFactory = ck::SceneMaker;

struct GameHooks {
    // Where the back key leads from every scene but the title.
    SceneFactory home = nullptr;
    // The message bridge; until the game starts a message goes nowhere.
    void (*message)(const std::string* name) = nullptr;
};

// Set by the application's start hook, before any scene is built.
void setGameHooks(const GameHooks& hooks);
const GameHooks& gameHooks();
