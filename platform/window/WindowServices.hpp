// What the window host is handed by its entry point: the advertisement client and
// platform the game calls, the gate the host draws and lets take events first (if
// any), and what holds the game. The desktop's are in platform/DesktopWindowServices.hpp,
// the phone's in platform/phone/PhoneWindowServices.hpp.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/Renderer.hpp"
#include "engine/Services.hpp"
#include "engine/View.hpp"
#include "platform/core/Game.hpp"

namespace ck::window {

class WindowServices {
public:
    virtual ~WindowServices() = default;
    virtual AdClient& ads() = 0;
    virtual Platform& platform() = 0;
    // The status the game asked to exit with, once asked.
    virtual std::optional<int> exitStatus() const = 0;
    // The gate drawn over the game, or null where the platform shows its own.
    virtual const Overlay* gateOverlay() = 0;
    // Whether the gate took the event (the game then never sees it).
    virtual bool gateTakes(const SDL_Event& event, const View& view) = 0;
    virtual core::Hold hold() = 0;
};

// Makes the services once the window is open; verbose asks for the start-up and advertisement lines.
using MakeWindowServices = std::unique_ptr<WindowServices> (*)(bool verbose);

}  // namespace ck::window
