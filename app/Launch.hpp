// How a host starts the game: the native start hook, the table of scenes by
// class name, and the first-scene override that the headless host's --scene uses.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "toolkit/GameHooks.hpp"

struct SceneEntry {
    std::string_view name;
    SceneFactory create;
};

// The native start hook: logs one line, hands the toolkit its hooks and creates the one application object.
void nativeStart();

// Every scene of the game by its class name.
std::span<const SceneEntry> sceneTable();
SceneFactory findScene(std::string_view name);

// Makes the launch handler run this scene first instead of the splash.
void setFirstScene(SceneFactory factory);
SceneFactory firstScene();
