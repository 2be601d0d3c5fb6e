// The advertisement client and platform the window host runs with: on a desktop the
// stand-in advertisements and the browser behind the gate the host draws; on a phone
// the Java platform class, whose dialog shows the native gate's question, so the host draws no gate.
#pragma once

#include <SDL.h>

#include "engine/Renderer.hpp"
#include "engine/View.hpp"
#include "platform/core/Game.hpp"

#ifdef __ANDROID__
#include "platform/android/JavaServices.hpp"
#include "platform/android/PhoneHolds.hpp"
#else
#include "platform/desktop/DesktopServices.hpp"
#endif

namespace ck::desktop {

#ifdef __ANDROID__
struct WindowServices {
    // The log always goes to the platform log, so there is nothing to be verbose about.
    explicit WindowServices(bool /*verbose*/) {}
    const Overlay* gateOverlay() const { return nullptr; }
    bool gateTakes(const SDL_Event&, const View&) { return false; }
    // A full-screen advertisement, the Java gate or the audio focus, whatever SDL does meanwhile.
    core::Hold hold() const { return android::currentHold(); }

    android::JavaAds ads;
    android::JavaPlatform platform;
};
#else
struct WindowServices {
    explicit WindowServices(bool verbose) : ads(verbose), platform(verbose) {}
    const Overlay* gateOverlay() { return &platform.gate().overlay(); }
    bool gateTakes(const SDL_Event& event, const View& view) { return platform.gate().takes(event, view); }
    // The game waits beneath the grown-up gate and goes on where it was.
    core::Hold hold() { return {.clock = platform.gate().isUp()}; }

    LocalAds ads;
    DesktopPlatform platform;
};
#endif

}  // namespace ck::desktop
