// The window host's services on a phone: the Java platform class, whose dialog
// shows the native gate's question (so the host draws no gate), and the holds of
// full-screen advertisements, the Java gate and the audio focus.
#pragma once

#include <memory>

#include "platform/android/JavaServices.hpp"
#include "platform/android/PhoneHolds.hpp"
#include "platform/window/WindowServices.hpp"

namespace ck::phone {

class PhoneWindowServices : public window::WindowServices {
public:
    // The log always goes to the platform log, so there is nothing to be verbose about.
    static std::unique_ptr<window::WindowServices> make(bool /*verbose*/) {
        return std::make_unique<PhoneWindowServices>();
    }

    AdClient& ads() override { return ads_; }
    Platform& platform() override { return platform_; }
    std::optional<int> exitStatus() const override { return platform_.exitStatus(); }
    const Overlay* gateOverlay() override { return nullptr; }
    bool gateTakes(const SDL_Event&, const View&) override { return false; }
    // Whatever SDL does meanwhile, the game waits while one of them is up.
    core::Hold hold() override { return android::currentHold(); }

private:
    android::JavaAds ads_;
    android::JavaPlatform platform_;
};

}  // namespace ck::phone
