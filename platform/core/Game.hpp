// What every host runs the same way: the director and its view, the launch
// (native start hook, application object, first scene, launch handler), going
// to the background and back, and one frame. Hosts add their services, their
// drawing and their loop around it.
#pragma once

#include <string>

#include "app/Launch.hpp"
#include "engine/Director.hpp"

namespace ck {
class Application;
}

namespace ck::core {

// The scene a host names to start with (empty: the splash, null); false with a message listing the scenes.
bool findFirstScene(const std::string& name, SceneFactory& out, std::string& error);

class Game {
public:
    // The services outlive the game; pictures come from services.assets or plain files in `assetDir`.
    Game(Services services, std::string assetDir);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The native start hook and the launch handler, with `first` (null: the splash) as the first scene.
    void launch(SceneFactory first);
    // The app leaves the screen or comes back: the launch handler's two other calls, with sound paused meanwhile.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }
    // One frame of dt seconds.
    void frame(Seconds dt) { director.tick(dt); }

    Director director;
    View view;

private:
    Audio* audio_;
    Application* app_ = nullptr;
    bool background_ = false;
};

}  // namespace ck::core
