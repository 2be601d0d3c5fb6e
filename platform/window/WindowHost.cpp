// The window host: the game in a resizable SDL window with sound (full screen
// and landscape on a phone). It starts the game through the shared core, then
// runs frames paced at the game's frame interval (vsync when the display has
// it) until the game or the window ends. In the background nothing is drawn and
// the loop only waits for the app to come back.
#include "platform/window/WindowHost.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/AdPacing.hpp"
#include "engine/Renderer.hpp"
#include "engine/Shown.hpp"
#include "engine/Texture.hpp"
#include "platform/core/Game.hpp"
#include "platform/sdl/Input.hpp"
#include "platform/window/FramePacing.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/SdlAssets.hpp"
#include "platform/window/WindowGraphics.hpp"
#include "platform/window/WindowIcon.hpp"
#include "platform/window/WindowServices.hpp"

namespace ck::window {

namespace {

constexpr const char* kTitle = "Cookaboo";
// How long the teardown after the window closes may take: the audio thread is joined in it, and may be stuck.
constexpr std::chrono::milliseconds kMostTeardown{800};

// Ends the process with `status` once kMostTeardown has passed, whatever the teardown meanwhile is waiting on.
void endWithinTeardownTime(int status) {
    std::thread([status] {
        std::this_thread::sleep_for(kMostTeardown);
        std::fflush(nullptr);
        std::_Exit(status);
    }).detach();
}

constexpr int kWindowWidth = 1096;
constexpr int kWindowHeight = 640;
constexpr int kBadStart = 2;
constexpr int kNoWindow = 1;
// While in the background the loop only waits for the window to come back.
constexpr int kBackgroundWaitMs = 100;
#ifdef __ANDROID__
constexpr Uint32 kWindowFlags = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

int usage(const std::string& problem) {
    std::cerr << "cookaboo: " << problem << "\n"
              << "usage: cookaboo [--headless] [--scene NAME] [--assets DIR] [--verbose] ...\n";
    return kBadStart;
}

// Hints SDL reads as it starts: the phone's back button comes to us as a key, and the game lies on its side.
void prepareHints() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

// Without a display SDL falls back to drivers that draw nowhere; only asking for one by name counts.
bool showsWindows() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == "offscreen" || driver == "dummy";
    return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

Size windowSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {float(w), float(h)};
}

Seconds now() { return Seconds(SDL_GetPerformanceCounter()) / Seconds(SDL_GetPerformanceFrequency()); }

}  // namespace

std::string defaultAssetDir() {
    if (const char* named = SDL_getenv("COOKABOO_ASSETS"); named && *named) return named;
#ifdef __ANDROID__
    return "";
#else
    char* base = SDL_GetBasePath();
    const std::string folder = std::string(base ? base : "./") + "assets";
    SDL_free(base);
    return folder;
#endif
}

// Everything that lives while the window is open, in the order it is made.
struct WindowHost::Running {
    Running(WindowPtr w, std::unique_ptr<WindowGraphics> g, const WindowOptions& options, MakeWindowServices make)
        : window(std::move(w)),
          graphics(std::move(g)),
          assets(options.assetDir),
          audio(options.assetDir, sdl::MixerAudio::Device::OpenLater),
          services(make(options.verbose)),
          pacedAds(services->ads()),
          game({&audio, &pacedAds, &services->platform(), &assets}, options.assetDir),
          renderer(graphics->backend()) {
        renderer.setOverlay(services->gateOverlay());
        // The picture set nearest the screen's own density, chosen before anything is loaded.
        game.director.textures().setDensity(nearestDensity(graphics->pixelsPerPoint()));
    }

    bool finished() const { return quit || services->exitStatus() || game.director.hasEnded(); }

    WindowPtr window;
    std::unique_ptr<WindowGraphics> graphics;
    sdl::SdlAssets assets;
    sdl::MixerAudio audio;
    std::unique_ptr<WindowServices> services;
    pacing::PacedAds pacedAds;
    core::Game game;
    Renderer renderer;
    sdl::InputRouter input;
    bool quit = false;
};

WindowHost::WindowHost(const WindowOptions& options, MakeWindowServices makeServices)
    : options_(options), makeServices_(makeServices) {}

WindowHost::~WindowHost() {
    running_.reset();
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowHost::open() {
    failure_ = kBadStart;
    std::error_code ec;
    if (!options_.assetDir.empty() && !std::filesystem::is_directory(options_.assetDir, ec)) {
        std::cerr << "cookaboo: asset folder " << shown(options_.assetDir) << " does not exist\n";
        return false;
    }
    SceneFactory first = nullptr;
    if (std::string error; !core::findFirstScene(options_.scene, first, error)) {
        std::cerr << "cookaboo: " << error << "\n";
        return false;
    }

    failure_ = kNoWindow;
    prepareHints();
    videoUp_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!videoUp_) {
        std::cerr << "cookaboo: cannot open a window: " << SDL_GetError() << " (try --headless)\n";
        return false;
    }
    if (!showsWindows()) {
        std::cerr << "cookaboo: there is no display to open a window on (try --headless)\n";
        return false;
    }
    // GL only where there is a graphics device: a window made for GL loads the driver as it opens.
    const bool gl = WindowGraphics::worthGl();
    if (gl) sdl::prepareGlWindow();
    WindowPtr window(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                      kWindowHeight, kWindowFlags | (gl ? SDL_WINDOW_OPENGL : 0)),
                     &SDL_DestroyWindow);
    auto graphics = std::make_unique<WindowGraphics>();
    if (!window || !graphics->open(window.get(), gl)) {
        std::cerr << "cookaboo: cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    failure_ = 0;
    running_ = std::make_unique<Running>(std::move(window), std::move(graphics), options_, makeServices_);
    Running& r = *running_;
    setWindowIcon(r.window.get(), r.assets);
    r.graphics->keepWithinMostPixels();
    r.game.view.setFrameSize(windowSize(r.window.get()));
    r.game.launch(first);
    return true;
}

bool WindowHost::step(Seconds dt) {
    if (!running_) return false;
    Running& r = *running_;
    SDL_Event event;
    while (!r.finished() && SDL_PollEvent(&event)) {
        if (r.services->gateTakes(event, r.game.view)) continue;
        switch (r.input.route(event, r.game.director, r.game.view)) {
        case sdl::HostRequest::Quit:
            r.quit = true;
            break;
        case sdl::HostRequest::ToggleFullscreen:
            r.graphics->toggleFullscreen();
            break;
        case sdl::HostRequest::Background:
            r.game.enterBackground();
            break;
        case sdl::HostRequest::Foreground:
            r.game.enterForeground();
            break;
        case sdl::HostRequest::Resized:
            r.graphics->keepWithinMostPixels();
            r.game.view.setFrameSize(windowSize(r.window.get()));
            break;
        case sdl::HostRequest::TexturesLost:
            r.renderer.rebuildTextures();
            break;
        case sdl::HostRequest::AudioDeviceChanged:
            r.audio.deviceChanged(event.adevice.timestamp);
            break;
        case sdl::HostRequest::LowMemory:
            r.renderer.dropUnusedTextures();
            r.game.director.textures().releaseDecoded();
            break;
        case sdl::HostRequest::None:
            break;
        }
    }
    if (r.finished()) return false;
    r.game.hold(r.services->hold());
    r.game.frame(dt);
    if (r.finished()) return false;
    if (!r.game.inBackground()) {
        r.renderer.drawFrame(r.game.director);
        r.graphics->present();
        r.audio.openDevice();  // after the first frame; does nothing from then on
    }
    return true;
}

bool WindowHost::inBackground() const { return running_ && running_->game.inBackground(); }

int WindowHost::exitStatus() const {
    if (!running_) return failure_;
    return running_->services->exitStatus().value_or(0);
}

Seconds WindowHost::frameInterval() const { return running_ ? running_->game.director.animationInterval() : 1.0 / 60; }

bool WindowHost::vsync() const { return running_ && running_->graphics->vsync(); }

bool WindowHost::readPixels(Image& out) { return running_ && running_->graphics->backend().readPixels(out); }

std::size_t WindowHost::texturesMade() const { return running_ ? running_->graphics->texturesMade() : 0; }

std::size_t WindowHost::textureBytes() const { return running_ ? running_->renderer.textureBytes() : 0; }

int WindowHost::audioDevicesOpened() const { return running_ ? running_->audio.devicesOpened() : 0; }

bool WindowHost::musicPlaying() const { return running_ && running_->audio.isMusicPlaying(); }

int run(const WindowOptions& options, MakeWindowServices makeServices) {
    WindowHost host(options, makeServices);
    if (!host.open()) return host.exitStatus();
    Seconds last = now();
    for (;;) {
        const Seconds frameStart = now();
        const Seconds dt = frameStep(last, frameStart);
        last = frameStart;
        if (!host.step(dt)) break;
        if (host.inBackground()) {
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            continue;
        }
        // Without vsync (or with a faster display) wait out the rest of the frame interval.
        const Seconds wait = frameWait(host.frameInterval(), frameStart, now(), host.vsync());
        if (wait > 0) SDL_Delay(Uint32(wait * 1000));
    }
    endWithinTeardownTime(host.exitStatus());
    return host.exitStatus();
}

int runFromArgs(int argc, char** argv, MakeWindowServices makeServices) {
    WindowOptions options;
    bool namedAssets = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--scene" || arg == "--assets") {
            if (i + 1 >= argc) return usage(arg + " needs a value");
            if (!*argv[i + 1]) return usage(arg + " is empty: give it a value or leave it out");
            (arg == "--scene" ? options.scene : options.assetDir) = argv[++i];
            namedAssets = namedAssets || arg == "--assets";
        } else {
            return usage("unknown option " + shown(arg));
        }
    }
    if (!namedAssets) options.assetDir = defaultAssetDir();
    return run(options, makeServices);
}

}  // namespace ck::window
