// The launch, the background and the foreground, the same in every host.
#include "platform/core/Game.hpp"

#include "engine/Application.hpp"

namespace ck::core {

bool findFirstScene(const std::string& name, SceneFactory& out, std::string& error) {
    out = nullptr;
    if (name.empty()) return true;
    out = findScene(name);
    if (out) return true;
    std::string known;
    // Each name brings its own leading space, so scenes A and B give "(known: A B)".
    for (const SceneEntry& e : sceneTable()) known += " " + std::string(e.name);
    error = "unknown scene \"" + name + "\" (known:" + known + ")";
    return false;
}

Game::Game(Services services, std::string assetDir) : director(services, std::move(assetDir)), audio_(services.audio) {
    director.setView(&view);
}

void Game::launch(SceneFactory first) {
    nativeStart();
    // Read only after the start hook has run; it may be null, and the handlers are then skipped.
    app_ = Application::instance();
    setFirstScene(first);
    if (app_) app_->didFinishLaunching();
}

void Game::enterBackground() {
    if (background_) return;
    background_ = true;
    // The handler runs before the pause here and after the resume in enterForeground, so neither
    // runs while this class holds the sound paused.
    if (app_) app_->didEnterBackground();
    if (audio_) audio_->pauseAll();
}

void Game::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (audio_) audio_->resumeAll();
    if (app_) app_->willEnterForeground();
}

}  // namespace ck::core
