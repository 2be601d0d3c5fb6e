// The desktop's gate: SDL's presses in design space go to the gate's keys, and
// a passed gate opens its link. Presses act as they go down.
#include "platform/desktop/DesktopGate.hpp"

#include <algorithm>
#include <utility>

#include "engine/View.hpp"
#include "platform/sdl/Input.hpp"

namespace ck::desktop {

Seconds sdlSeconds() { return Seconds(SDL_GetTicks64()) / 1000; }

DesktopGate::DesktopGate(std::uint32_t seed, Opener open, gate::Clock clock, GateFile file)
    : gate_(seed), clock_(std::move(clock)), file_(std::move(file)), open_(std::move(open)) {
    gate_.keepIn(file_, clock_());
}

void DesktopGate::pressAt(Vec2 design) {
    if (gate_.press(design, clock_()) == gate::Outcome::Passed) open_(gate_.url());
}

bool DesktopGate::takes(const SDL_Event& event, const View& view) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (!isUp()) return false;
        // The mouse copies SDL makes of touches are left out, as the game's input leaves them.
        // A second button held with the first presses nothing more.
        if (event.button.which == SDL_TOUCH_MOUSEID || mouseOnGate_) return true;
        mouseOnGate_ = true;
        pressAt(view.screenToDesign({float(event.button.x), float(event.button.y)}));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (mouseOnGate_) {
            mouseOnGate_ = false;
            return true;
        }
        return isUp() && event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEMOTION:
        return mouseOnGate_ || (isUp() && event.motion.which == SDL_TOUCH_MOUSEID);

    case SDL_FINGERDOWN: {
        if (!isUp()) return false;
        fingersOnGate_.push_back(event.tfinger.fingerId);
        const Size frame = view.frameSize();
        pressAt(view.screenToDesign({event.tfinger.x * frame.width, event.tfinger.y * frame.height}));
        return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto it = std::find(fingersOnGate_.begin(), fingersOnGate_.end(), event.tfinger.fingerId);
        if (it == fingersOnGate_.end()) return false;
        if (event.type == SDL_FINGERUP) fingersOnGate_.erase(it);
        return true;
    }

    case SDL_KEYDOWN:
        // F11 still belongs to the window.
        return isUp() && event.key.keysym.sym != SDLK_F11;
    case SDL_KEYUP:
        if (!isUp() || event.key.keysym.sym == SDLK_F11) return false;
        if (sdl::gameKeyCode(event.key.keysym.sym) == sdl::kBackKeyCode) gate_.cancel();
        return true;
    default:
        return false;
    }
}

}  // namespace ck::desktop
