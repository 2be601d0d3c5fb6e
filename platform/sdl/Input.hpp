// Turns SDL's events into the game's input: mouse buttons and fingers become
// one-by-one touches in design space, key releases become key codes (6 is back),
// and window events become requests the host carries out.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "toolkit/DesignSpace.hpp"

namespace ck {
class Director;
class View;
}  // namespace ck

namespace ck::sdl {

// The Android back key's code, given by Escape, Backspace and AC Back.
constexpr int kBackKeyCode = design::kBackKey;

// The game's key code of a desktop key: the back key's for the three back keys, else SDL's own code.
int gameKeyCode(SDL_Keycode key);

enum class HostRequest {
    None,
    Quit,
    ToggleFullscreen,
    Background,
    Foreground,
    Resized,
    TexturesLost,
    AudioDeviceChanged,  // an output device came or went: the sound moves to the one there is now
    LowMemory,           // the system runs short: pictures not on screen are let go
};

class InputRouter {
public:
    // Hands one event to the director; returns what the host itself has to do about it.
    HostRequest route(const SDL_Event& event, Director& director, const View& view);

private:
    // The mouse is touch 0 while any button is down; each finger a touch of its own.
    void routeMouse(const SDL_Event& event, Director& director, const View& view);
    void routeFinger(Uint32 type, const SDL_TouchFingerEvent& finger, Director& director, const View& view);
    HostRequest routeKey(Uint32 type, const SDL_KeyboardEvent& key, Director& director);
    static HostRequest windowRequest(Uint8 windowEvent);
    int touchIdOf(SDL_TouchID device, SDL_FingerID finger, bool add);
    void forgetTouch(int id);

    struct Finger {
        SDL_TouchID device;
        SDL_FingerID finger;
        int id;
    };
    std::vector<Finger> fingers_;
    std::uint32_t mouseButtons_ = 0;  // buttons held down
};

}  // namespace ck::sdl
