// The window host's services on a desktop: the stand-in advertisements and the
// browser behind the gate the host draws over the game.
#pragma once

#include <memory>

#include "platform/desktop/DesktopServices.hpp"
#include "platform/window/WindowServices.hpp"

namespace ck {

class DesktopWindowServices : public window::WindowServices {
public:
    explicit DesktopWindowServices(bool verbose) : ads_(verbose), platform_(verbose) {}
    static std::unique_ptr<window::WindowServices> make(bool verbose) {
        return std::make_unique<DesktopWindowServices>(verbose);
    }

    AdClient& ads() override { return ads_; }
    Platform& platform() override { return platform_; }
    std::optional<int> exitStatus() const override { return platform_.exitStatus(); }
    const Overlay* gateOverlay() override { return &platform_.gate().overlay(); }
    bool gateTakes(const SDL_Event& event, const View& view) override { return platform_.gate().takes(event, view); }
    // The game waits beneath the grown-up gate and goes on where it was.
    core::Hold hold() override { return {.clock = platform_.gate().isUp()}; }

private:
    desktop::LocalAds ads_;
    desktop::DesktopPlatform platform_;
};

}  // namespace ck
