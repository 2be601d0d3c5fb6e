// The phone host: SDL's Android activity loads the native library and calls
// SDL_main, which runs the same window game as the desktop binary does, its
// warnings and fatal errors in the platform log.
#include <SDL.h>

#include "app/Exports.hpp"
#include "platform/android/AndroidLog.hpp"
#include "platform/android/PhoneHolds.hpp"
#include "platform/phone/PhoneWindowServices.hpp"
#include "platform/window/WindowHost.hpp"

extern "C" COOKABOO_EXPORT int SDL_main(int argc, char* argv[]) {
    // The process outlives a run (SDL's activity can start SDL_main again): an earlier run's holds go.
    ck::android::clearHolds();
    ck::android::sendErrorsToPlatformLog();
    return ck::window::runFromArgs(argc, argv, &ck::phone::PhoneWindowServices::make);
}
