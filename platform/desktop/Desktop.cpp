// The desktop host: the game in a resizable SDL window with sound. It starts
// the game as the headless host does, then runs frames paced at the game's
// frame interval (vsync when the display has it) until the game or the window ends.
#include "platform/desktop/Desktop.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/AdPacing.hpp"
#include "app/Launch.hpp"
#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"
#include "platform/desktop/DesktopServices.hpp"
#include "platform/desktop/Input.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/SdlBackend.hpp"

namespace ck::desktop {

namespace {

constexpr const char* kTitle = "Cookaboo";
constexpr int kWindowWidth = 1096;
constexpr int kWindowHeight = 640;
constexpr int kBadStart = 2;
constexpr int kNoWindow = 1;
// A breakpoint or a dragged window must not throw the game seconds ahead.
constexpr Seconds kLongestFrame = 0.1;
// While in the background the loop only waits for the window to come back.
constexpr int kBackgroundWaitMs = 100;

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// SDL's video and events for as long as the window lives.
struct VideoSystem {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~VideoSystem() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

// Without a display SDL falls back to drivers that draw nowhere; only asking for one by name counts.
bool showsWindows() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == "offscreen" || driver == "dummy";
    return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

RendererPtr makeRenderer(SDL_Window* window) {
    sdl::prepareRendererHints();
    // Accelerated with vsync if there is such a thing, else whatever SDL has, else software.
    for (Uint32 flags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC), Uint32(0),
                         Uint32(SDL_RENDERER_SOFTWARE)})
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return {r, &SDL_DestroyRenderer};
    return {nullptr, &SDL_DestroyRenderer};
}

Size windowSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {float(w), float(h)};
}

// Device pixels a window point: 2 on a display scaled 2x (the window is high-density).
double pixelsPerPoint(SDL_Window* window, SDL_Renderer* renderer) {
    int points = 0, pixels = 0, h = 0;
    SDL_GetWindowSize(window, &points, &h);
    if (SDL_GetRendererOutputSize(renderer, &pixels, &h) != 0 || points <= 0) return 1;
    return double(pixels) / points;
}

Seconds now() { return Seconds(SDL_GetPerformanceCounter()) / Seconds(SDL_GetPerformanceFrequency()); }

}  // namespace

int run(const std::string& assetDir, const std::string& firstScene) {
    std::error_code ec;
    if (!std::filesystem::is_directory(assetDir, ec)) {
        std::cerr << "cookaboo: asset folder \"" << assetDir << "\" does not exist\n";
        return kBadStart;
    }
    SceneFactory first = nullptr;
    if (!firstScene.empty() && !(first = findScene(firstScene))) {
        std::string known;
        for (const SceneEntry& e : sceneTable()) known += " " + std::string(e.name);
        std::cerr << "cookaboo: unknown scene \"" << firstScene << "\" (known:" << known << ")\n";
        return kBadStart;
    }

    VideoSystem video;
    if (!video.ok) {
        std::cerr << "cookaboo: cannot open a window: " << SDL_GetError() << " (try --headless)\n";
        return kNoWindow;
    }
    if (!showsWindows()) {
        std::cerr << "cookaboo: there is no display to open a window on (try --headless)\n";
        return kNoWindow;
    }
    WindowPtr window(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                      kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                     &SDL_DestroyWindow);
    RendererPtr sdlRenderer = window ? makeRenderer(window.get()) : RendererPtr(nullptr, &SDL_DestroyRenderer);
    if (!sdlRenderer) {
        std::cerr << "cookaboo: cannot open a window: " << SDL_GetError() << "\n";
        return kNoWindow;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer.get(), &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    int status = 0;
    {
        sdl::MixerAudio audio(assetDir);
        LocalAds ads;
        pacing::PacedAds pacedAds(ads);
        DesktopPlatform platform;
        Director director({&audio, &pacedAds, &platform}, assetDir);
        director.textures().setDensity(nearestDensity(pixelsPerPoint(window.get(), sdlRenderer.get())));
        View view;
        view.setFrameSize(windowSize(window.get()));
        director.setView(&view);

        nativeStart();
        Application* app = Application::instance();
        setFirstScene(first);
        if (app) app->didFinishLaunching();

        sdl::SdlBackend backend(sdlRenderer.get());
        Renderer renderer(backend);
        renderer.setOverlay(&platform.gate().overlay());
        InputRouter input;
        bool quit = false, background = false;
        auto finished = [&] { return quit || platform.exitStatus() || director.hasEnded(); };

        Seconds last = now();
        while (!finished()) {
            const Seconds frameStart = now();
            SDL_Event event;
            while (!finished() && SDL_PollEvent(&event)) {
                if (platform.gate().takes(event, view)) continue;
                switch (input.route(event, director, view)) {
                    case HostRequest::Quit: quit = true; break;
                    case HostRequest::ToggleFullscreen: {
                        const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                        SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                        break;
                    }
                    case HostRequest::Background:
                        if (!background && app) app->didEnterBackground();
                        background = true;
                        break;
                    case HostRequest::Foreground:
                        if (background && app) app->willEnterForeground();
                        background = false;
                        break;
                    case HostRequest::Resized: view.setFrameSize(windowSize(window.get())); break;
                    case HostRequest::None: break;
                }
            }
            if (finished()) break;

            const Seconds dt = std::min(frameStart - last, kLongestFrame);
            last = frameStart;
            // The game waits beneath the grown-up gate and goes on where it was.
            if (!platform.gate().isUp()) director.tick(dt);
            if (finished()) break;
            if (background) {
                SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
                continue;
            }
            renderer.drawFrame(director);
            SDL_RenderPresent(sdlRenderer.get());

            // Without vsync (or with a faster display) wait out the rest of the frame interval.
            const Seconds left = director.animationInterval() - (now() - frameStart);
            if (left > 0.001 && (!vsync || left > 0.002)) SDL_Delay(Uint32(left * 1000));
        }
        if (platform.exitStatus()) status = *platform.exitStatus();
    }
    return status;
}

}  // namespace ck::desktop
