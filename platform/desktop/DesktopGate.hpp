// The grown-up gate in the desktop window: drawn by the host above the game,
// it takes the window's presses and the back key while it is up, and hands the
// link on to be opened only after the right answer. Its wait outlives the game, in a file.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/GateFile.hpp"
#include "platform/gate/GateOverlay.hpp"
#include "platform/gate/GrownUpGate.hpp"

namespace ck {
class View;
}

namespace ck::desktop {

// SDL's ticks, in seconds.
Seconds sdlSeconds();

class DesktopGate {
public:
    using Opener = std::function<void(const std::string& url)>;
    // `clock` is the host's (SDL's ticks unless a test hands another); the wrong answers and the wait
    // are kept in `file` between runs.
    DesktopGate(std::uint32_t seed, Opener open, gate::Clock clock = sdlSeconds, GateFile file = GateFile());

    // Asks a grown-up before `url` opens; a gate already up stays the only one.
    void ask(std::string_view url) { gate_.ask(url); }
    bool isUp() const { return gate_.isUp(); }
    // Takes the events that belong to the gate: while it is up, every press, the keys (the back
    // key cancels) and the rest of a press made on it. False for what still goes to the game or
    // the window (window events, the end of a touch that began before the gate).
    bool takes(const SDL_Event& event, const View& view);
    const Overlay& overlay() const { return overlay_; }

private:
    void pressAt(Vec2 design);

    gate::GrownUpGate gate_;
    gate::Clock clock_;
    GateFile file_;
    gate::GateOverlay overlay_{gate_, clock_};
    Opener open_;
    bool mouseOnGate_ = false;
    std::vector<SDL_FingerID> fingersOnGate_;
};

}  // namespace ck::desktop
