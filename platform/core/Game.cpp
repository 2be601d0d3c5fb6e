// The launch, the background and the foreground, the same in every host.
#include "platform/core/Game.hpp"

#include "engine/Application.hpp"
#include "engine/Shown.hpp"

namespace ck::core {

// An empty name succeeds with `out` null, so callers must go by the returned bool, not by `out`.
bool findFirstScene(const std::string& name, SceneFactory& out, std::string& error) {
    out = nullptr;
    if (name.empty()) return true;
    out = findScene(name);
    if (out) return true;
    std::string known;
    for (const SceneEntry& e : sceneTable()) known += " " + std::string(e.name);
    error = "unknown scene " + shown(name) + " (known:" + known + ")";
    return false;
}

Game::Game(Services services, std::string assetDir) : director(services, std::move(assetDir)), audio_(services.audio) {
    director.setView(&view);
}

void Game::launch(SceneFactory first) {
    // The application is fetched only after the start hook has run; if it is null, its handlers
    // are skipped here and later.
    nativeStart();
    app_ = Application::instance();
    setFirstScene(first);
    if (app_) app_->didFinishLaunching();
}

void Game::enterBackground() {
    if (background_) return;
    // Taken before background_ changes, so that soundFollows sees only real changes: if a hold
    // already paused the sound, pauseAll is not called again.
    const bool wasPaused = soundPaused();
    background_ = true;
    if (app_) app_->didEnterBackground();
    soundFollows(wasPaused);
}

void Game::enterForeground() {
    if (!background_) return;
    const bool wasPaused = soundPaused();
    background_ = false;
    // A hold that still stops the sound keeps it paused here.
    soundFollows(wasPaused);
    if (app_) app_->willEnterForeground();
}

void Game::hold(const Hold& hold) {
    if (hold == hold_) return;
    const bool wasPaused = soundPaused();
    const bool wasDucked = hold_.ducked;
    hold_ = hold;
    soundFollows(wasPaused);
    // The level follows `ducked` alone, so it is set even while the sound is paused.
    if (audio_ && hold_.ducked != wasDucked) audio_->setLevel(hold_.ducked ? kDuckedLevel : 1.0f);
}

void Game::soundFollows(bool wasPaused) {
    if (!audio_ || soundPaused() == wasPaused) return;
    if (soundPaused())
        audio_->pauseAll();
    else
        audio_->resumeAll();
}

}  // namespace ck::core
