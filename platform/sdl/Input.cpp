// Event routing of the window host. The mouse is touch 0 while any button is
// held; each finger gets the lowest free touch id from 1 on.
#include "platform/sdl/Input.hpp"

#include <algorithm>

#include "engine/Director.hpp"
#include "engine/View.hpp"

namespace ck::sdl {

namespace {
// Sorts SDL events into two outcomes: touches and key releases go to the director at once, and
// whatever concerns the host comes back as a HostRequest. route() is the way in and hands each
// kind of event to its own helper. Two things are remembered between events: the mask of held
// mouse buttons and the table of fingers that are down. A press has to come first, since a move or
// release with no press on record is dropped.
constexpr int kMouseTouch = 0;

Vec2 mouseInDesign(const View& view, int x, int y) { return view.screenToDesign({float(x), float(y)}); }

// A finger at x 0.5 on a frame 800 wide becomes 400 here, and only then goes through the same
// conversion as the mouse.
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
        // For printable keys SDL's code is the character itself, so SDLK_a arrives as 97.
        return int(key);
    }
}

// A finger is known by its device and finger id together, since two touch devices may use the same
// finger id. An unknown one gives -1 unless `add` is set.
int InputRouter::touchIdOf(SDL_TouchID device, SDL_FingerID finger, bool add) {
    for (const Finger& f : fingers_)
        if (f.device == device && f.finger == finger) return f.id;
    if (!add) return -1;
    // With ids 1 and 3 taken, this tries 1, then settles on 2. Starting above the mouse's id keeps
    // a finger from ever sharing it.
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
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        routeMouse(event, director, view);
        return HostRequest::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        routeFinger(event.type, event.tfinger, director, view);
        return HostRequest::None;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return routeKey(event.type, event.key, director);
    case SDL_APP_WILLENTERBACKGROUND:
        return HostRequest::Background;
    case SDL_APP_DIDENTERFOREGROUND:
        return HostRequest::Foreground;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        return HostRequest::TexturesLost;
    case SDL_AUDIODEVICEADDED:
    case SDL_AUDIODEVICEREMOVED:
        // A microphone is not where the game's sound goes.
        return event.adevice.iscapture ? HostRequest::None : HostRequest::AudioDeviceChanged;
    case SDL_APP_LOWMEMORY:
        return HostRequest::LowMemory;
    case SDL_WINDOWEVENT:
        return windowRequest(event.window.event);
    default:
        return HostRequest::None;
    }
}

void InputRouter::routeMouse(const SDL_Event& event, Director& director, const View& view) {
    // Touches also arrive as fingers; the mouse copies SDL makes of them are left out.
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        // Only the first button down begins the touch. Left then right makes the mask 1, then 5;
        // letting go of left leaves 4, and the touch ends when right brings it to 0.
        const bool first = mouseButtons_ == 0;
        mouseButtons_ |= SDL_BUTTON(event.button.button);
        if (first) director.touchBegan(kMouseTouch, mouseInDesign(view, event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION) {
        // With no button held the pointer is only hovering, and there is no touch to move.
        if (event.motion.which == SDL_TOUCH_MOUSEID || mouseButtons_ == 0) return;
        director.touchMoved(kMouseTouch, mouseInDesign(view, event.motion.x, event.motion.y));
    } else {
        if (event.button.which == SDL_TOUCH_MOUSEID || mouseButtons_ == 0) return;
        mouseButtons_ &= ~SDL_BUTTON(event.button.button);
        if (mouseButtons_ == 0) director.touchEnded(kMouseTouch, mouseInDesign(view, event.button.x, event.button.y));
    }
}

void InputRouter::routeFinger(Uint32 type, const SDL_TouchFingerEvent& finger, Director& director, const View& view) {
    if (type == SDL_FINGERDOWN) {
        // The only call that may add a finger; a second press of one already in the table keeps
        // its id.
        director.touchBegan(touchIdOf(finger.touchId, finger.fingerId, true), fingerInDesign(view, finger));
        return;
    }
    const int id = touchIdOf(finger.touchId, finger.fingerId, false);
    if (id < 0) return;
    if (type == SDL_FINGERMOTION) {
        director.touchMoved(id, fingerInDesign(view, finger));
    } else {
        // `id` is a copy, so it outlives the table entry. The number is already free for a new
        // finger while the director handles the end of this one.
        forgetTouch(id);
        director.touchEnded(id, fingerInDesign(view, finger));
    }
}

// The game hears of a key when it is let go, so a held key's repeats do not reach it. Repeats of
// F11 are ignored too, or holding it would flip the window back and forth.
HostRequest InputRouter::routeKey(Uint32 type, const SDL_KeyboardEvent& key, Director& director) {
    // F11 belongs to the window, not to the game.
    if (key.keysym.sym == SDLK_F11)
        return type == SDL_KEYDOWN && !key.repeat ? HostRequest::ToggleFullscreen : HostRequest::None;
    if (type == SDL_KEYUP) director.keyReleased(gameKeyCode(key.keysym.sym));
    return HostRequest::None;
}

HostRequest InputRouter::windowRequest(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return HostRequest::Background;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return HostRequest::Foreground;
    // SDL sends this for size changes by the program as well as by the user;
    // SDL_WINDOWEVENT_RESIZED follows only the latter, so it is not needed here.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return HostRequest::Resized;
    case SDL_WINDOWEVENT_CLOSE:
        return HostRequest::Quit;
    default:
        return HostRequest::None;
    }
}

}  // namespace ck::sdl
