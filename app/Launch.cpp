// How a host starts the game: the native start hook with the one application
// object, the first-scene override, and every scene by its class name.
#include "app/Launch.hpp"

#include <array>

#include "app/AppDelegate.hpp"
#include "app/Exports.hpp"
#include "app/SplashScene.hpp"
#include "engine/Director.hpp"
#include "scenes/front/Home.hpp"
#include "scenes/front/Selection.hpp"
#include "scenes/recipe1/Play.hpp"
#include "scenes/recipe1/Play1.hpp"
#include "scenes/recipe1/Play2.hpp"
#include "scenes/recipe2/Play3.hpp"
#include "scenes/recipe2/Play4.hpp"
#include "scenes/recipe2/Play5.hpp"
#include "scenes/recipe3/Play6.hpp"
#include "scenes/recipe3/Play7.hpp"
#include "scenes/recipe3/Play8.hpp"

namespace {
// A framed scene under the name its rules give it.
template <class S>
constexpr SceneEntry entryOf() {
    return {S::kRules.sceneName, &S::createScene};
}

// Every scene the game has, the one list of them: scenes.txt and the tests read it from here.
const std::array kScenes{
    SceneEntry{"splashScene", &splashScene::createScene},
    entryOf<Home>(),
    entryOf<Selection>(),
    entryOf<Play>(),
    entryOf<Play1>(),
    entryOf<Play2>(),
    entryOf<Play3>(),
    entryOf<Play4>(),
    entryOf<Play5>(),
    entryOf<Play6>(),
    entryOf<Play7>(),
    entryOf<Play8>(),
};

// The one application object of the process.
std::unique_ptr<AppDelegate>& applicationHolder() {
    // Built on the first call, so it doesn't depend on the order in which globals are set up.
    static std::unique_ptr<AppDelegate> holder;
    return holder;
}

// Null means no override, and firstScene() then falls back to the splash.
SceneFactory g_firstScene = nullptr;

}  // namespace

void nativeStart() {
    ck::director().platform().log("main", "Cookaboo native library loaded");
    setGameHooks({.home = &Home::createScene, .message = &privateMessage});
    applicationHolder().reset();
    applicationHolder() = std::make_unique<AppDelegate>();
}

// Call it before didFinishLaunching(), which reads the choice once. Passing null brings the splash
// back.
void setFirstScene(SceneFactory factory) { g_firstScene = factory; }
SceneFactory firstScene() { return g_firstScene ? g_firstScene : &splashScene::createScene; }

std::span<const SceneEntry> sceneTable() { return kScenes; }

// Returns null for an unknown name, so check the result before calling it.
SceneFactory findScene(std::string_view name) {
    for (const SceneEntry& e : kScenes)
        if (e.name == name) return e.create;
    return nullptr;
}
