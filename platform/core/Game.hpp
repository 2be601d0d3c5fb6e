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

// What holds the game while it stays on screen: a full-screen advertisement or the grown-up gate stops its
// clock and its sound; a phone's lost audio focus its sound; a focus shared with another app lowers it.
struct Hold {
    bool clock = false;
    bool sound = false;
    bool ducked = false;
    bool operator==(const Hold&) const = default;
};

// The sound's level while another app's sound has the focus it shares.
inline constexpr float kDuckedLevel = 0.25f;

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
    // Holds the game (or lets it go on) as `hold` says; the background's own pause is kept apart.
    void hold(const Hold& hold);
    const Hold& held() const { return hold_; }
    // Whether the music and the effects are paused, by the background or a hold.
    bool soundPaused() const { return background_ || hold_.sound; }
    // One frame of dt seconds; none while the clock is held.
    void frame(Seconds dt) {
        if (!hold_.clock) director.tick(dt);
    }

    Director director;
    View view;

private:
    // Pauses or resumes the sound when what pauses it has changed.
    void soundFollows(bool wasPaused);

    Audio* audio_;
    Application* app_ = nullptr;
    bool background_ = false;
    Hold hold_;
};

}  // namespace ck::core
