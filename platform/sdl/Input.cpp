// Event routing of the desktop host. The mouse is touch 0 while any button is
// held; each finger gets the lowest free touch id from 1 on.
#include "platform/sdl/Input.hpp"

#include <algorithm>

#include "engine/Director.hpp"
#include "engine/View.hpp"

namespace ck::sdl {

namespace {
constexpr int kMouseTouch = 0;

Vec2 mouseInDesign(const View& view, int x, int y) { return view.screenToDesign({float(x), float(y)}); }

Vec2 fingerInDesign(const View& view, const SDL_TouchFingerEvent& f) {
    // Finger positions come as fractions of the window.
    const Size frame = view.frameSize();
    return view.screenToDesign({f.x * frame.width, f.y * frame.height});
}
}  // namespace

int gameKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return kBackKeyCode;
    default:
        return int(key);
    }
}

int InputRouter::touchIdOf(SDL_TouchID device, SDL_FingerID finger, bool add) {
    for (const Finger& f : fingers_)
        if (f.device == device && f.finger == finger) return f.id;
    if (!add) return -1;
    int id = kMouseTouch + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({device, finger, id});
    return id;
}

void InputRouter::forgetTouch(int id) {
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

HostRequest InputRouter::route(const SDL_Event& event, Director& director, const View& view) {
    switch (event.type) {
    case SDL_QUIT:
        return HostRequest::Quit;

    case SDL_MOUSEBUTTONDOWN: {
        // Touches also arrive as fingers; the mouse copies SDL makes of them are left out.
        if (event.button.which == SDL_TOUCH_MOUSEID) return HostRequest::None;
        const bool first = mouseButtons_ == 0;
        mouseButtons_ |= SDL_BUTTON(event.button.button);
        if (first) director.touchBegan(kMouseTouch, mouseInDesign(view, event.button.x, event.button.y));
        return HostRequest::None;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || mouseButtons_ == 0) return HostRequest::None;
        director.touchMoved(kMouseTouch, mouseInDesign(view, event.motion.x, event.motion.y));
        return HostRequest::None;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || mouseButtons_ == 0) return HostRequest::None;
        mouseButtons_ &= ~SDL_BUTTON(event.button.button);
        if (mouseButtons_ == 0) director.touchEnded(kMouseTouch, mouseInDesign(view, event.button.x, event.button.y));
        return HostRequest::None;

    case SDL_FINGERDOWN:
        director.touchBegan(touchIdOf(event.tfinger.touchId, event.tfinger.fingerId, true),
                            fingerInDesign(view, event.tfinger));
        return HostRequest::None;
    case SDL_FINGERMOTION: {
        const int id = touchIdOf(event.tfinger.touchId, event.tfinger.fingerId, false);
        if (id >= 0) director.touchMoved(id, fingerInDesign(view, event.tfinger));
        return HostRequest::None;
    }
    case SDL_FINGERUP: {
        const int id = touchIdOf(event.tfinger.touchId, event.tfinger.fingerId, false);
        if (id < 0) return HostRequest::None;
        forgetTouch(id);
        director.touchEnded(id, fingerInDesign(view, event.tfinger));
        return HostRequest::None;
    }

    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) return HostRequest::ToggleFullscreen;
        return HostRequest::None;
    case SDL_KEYUP:
        // F11 belongs to the window, not to the game.
        if (event.key.keysym.sym != SDLK_F11) director.keyReleased(gameKeyCode(event.key.keysym.sym));
        return HostRequest::None;

    case SDL_APP_WILLENTERBACKGROUND:
        return HostRequest::Background;
    case SDL_APP_DIDENTERFOREGROUND:
        return HostRequest::Foreground;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        return HostRequest::TexturesLost;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return HostRequest::Background;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return HostRequest::Foreground;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return HostRequest::Resized;
        case SDL_WINDOWEVENT_CLOSE:
            return HostRequest::Quit;
        default:
            return HostRequest::None;
        }
    default:
        return HostRequest::None;
    }
}

}  // namespace ck::sdl
