/*
 * Prepares the director at launch and stops or restarts its animation as the application leaves or
 * regains the foreground. Launch starts the ads and sets up the view before it runs the scene that
 * firstScene() picks. The music flag is a plain global beside it, shared with the exported getter
 * and setter.
 */
#include "app/AppDelegate.hpp"

#include "app/Exports.hpp"
#include "app/Launch.hpp"
#include "engine/Director.hpp"
#include "toolkit/DesignSpace.hpp"

int musicState = 0;
ck::Sprite* spritebg = nullptr;

int getMusicState() { return musicState; }
void setMusicState(int value) { musicState = value; }

namespace {

using design::kHeight;
using design::kWidth;
constexpr ck::Seconds kFrameInterval = 1.0 / 60;

}  // namespace

// Each new object puts the flag back to 1, even after setMusicState(0).
AppDelegate::AppDelegate() { musicState = 1; }

bool AppDelegate::didFinishLaunching() {
    ck::Director& director = ck::director();
    director.ads().init();
    director.setDisplayStats(false);
    ck::View& view = director.view();
    view.setDesignResolution(kWidth, kHeight, ck::ResolutionPolicy::ExactFit);
    director.setAnimationInterval(kFrameInterval);
    director.setView(&view);
    // The view is set up twice, as the platform's template does; the second changes nothing.
    view.setDesignResolution(kWidth, kHeight, ck::ResolutionPolicy::ExactFit);
    director.setView(&view);
    // The first call yields a factory, the second builds the scene.
    director.runWithScene(firstScene()());
    return true;
}

void AppDelegate::didEnterBackground() { ck::director().stopAnimation(); }

void AppDelegate::willEnterForeground() { ck::director().startAnimation(); }
