// Every scene of the game by its class name.
#include <array>

#include "app/Launch.hpp"
#include "app/SplashScene.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/front/Selection.hpp"

namespace {
// An entry added here is found by both functions below, with no count to update.
const std::array kScenes{
    SceneEntry{"splashScene", &splashScene::createScene},
    SceneEntry{"Home", &Home::createScene},
    SceneEntry{"Selection", &Selection::createScene},
};
}  // namespace

std::span<const SceneEntry> sceneTable() { return kScenes; }

// Compares names exactly, case included; an unknown one gives null, which must not be called.
SceneFactory findScene(std::string_view name) {
    for (const SceneEntry& e : kScenes)
        if (e.name == name) return e.create;
    return nullptr;
}
