// GL first, with vsync where the driver offers it; SDL's renderer (accelerated,
// then software) when no GL context can be made or its backend cannot start.
// Without a graphics device SDL's software renderer draws straight into the window.
#include "platform/window/WindowGraphics.hpp"

#include <algorithm>
#include "toolkit/DesignSpace.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ck::window {

namespace {

// The most device pixels the window draws in each direction, a 5K display's full screen: more adds no detail
// (the densest pictures are 3 x 1096 x 640) and costs 4 bytes a pixel in each buffer the drawing goes through.
constexpr int kMostPixelsWide = 5120;
constexpr int kMostPixelsHigh = 2880;

bool scanForGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

// The machine's devices do not change while the game starts: looked at once.
bool hasGraphicsDevice() {
    static const bool has = scanForGraphicsDevice();
    return has;
}

}  // namespace

bool WindowGraphics::worthGl() { return hasGraphicsDevice() && !SDL_getenv("SDL_RENDER_DRIVER"); }

bool WindowGraphics::open(SDL_Window* window, bool gl) {
    window_ = window;
    if (gl) context_ = std::make_unique<sdl::GlContext>(window);
    if (context_ && context_->ready()) {
        vsync_ = SDL_GL_SetSwapInterval(1) == 0;
        gl_ = std::make_unique<gl::GlBackend>(context_->api(), [window] { return sdl::drawableSize(window); });
        if (gl_->ready()) return true;
        gl_.reset();
    }
    context_.reset();
    sdl::prepareRendererHints();
    // Accelerated with vsync if there is such a thing, else whatever SDL has, else software.
    std::vector<Uint32> tries{SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, 0, SDL_RENDERER_SOFTWARE};
    if (!hasGraphicsDevice()) {
        // Drawn in software straight into the window's shared picture, not through a GL texture
        // (a renderer or framebuffer named in the environment still wins).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_getenv("SDL_RENDER_DRIVER")) tries = {SDL_RENDERER_SOFTWARE};
    }
    for (Uint32 flags : tries)
        if ((sdlRenderer_ = SDL_CreateRenderer(window, -1, flags))) break;
    if (!sdlRenderer_) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    sdl_ = std::make_unique<sdl::SdlBackend>(sdlRenderer_);
    return true;
}

int WindowGraphics::mostWide() const { return int(kMostPixelsWide / std::max(pixelsPerPoint(), 1.0)); }
int WindowGraphics::mostHigh() const { return int(kMostPixelsHigh / std::max(pixelsPerPoint(), 1.0)); }

#ifdef __ANDROID__
// A phone's window is its screen.
void WindowGraphics::keepWithinMostPixels() {}

void WindowGraphics::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
#else
void WindowGraphics::keepWithinMostPixels() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > mostWide() || h > mostHigh()) {
        // Nothing here draws a full screen bigger than that: it becomes a window before a frame is drawn.
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
        SDL_GetWindowSize(window_, &w, &h);
        SDL_SetWindowSize(window_, std::min(w, mostWide()), std::min(h, mostHigh()));
    }
    // Window managers keep to it; without one the size is held here as each resize arrives. Only when it
    // changes: SDL moves and raises the window as it sets it.
    int setWide = 0, setHigh = 0;
    SDL_GetWindowMaximumSize(window_, &setWide, &setHigh);
    if (setWide != mostWide() || setHigh != mostHigh()) SDL_SetWindowMaximumSize(window_, mostWide(), mostHigh());
}

void WindowGraphics::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_DisplayMode display{};
    const bool fits = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &display) == 0 &&
                      display.w <= mostWide() && display.h <= mostHigh();
    // A full screen too big is never asked for: the window manager would make it before the size could be held.
    if (full || fits)
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    else
        SDL_SetWindowSize(window_, mostWide(), mostHigh());
    keepWithinMostPixels();
}
#endif

WindowGraphics::~WindowGraphics() {
    gl_.reset();
    context_.reset();
    sdl_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
}

RenderBackend& WindowGraphics::backend() {
    if (gl_) return *gl_;
    return *sdl_;
}

void WindowGraphics::present() {
    if (gl_)
        SDL_GL_SwapWindow(window_);
    else
        SDL_RenderPresent(sdlRenderer_);
}

// The drawable's size in device pixels.
bool WindowGraphics::drawableSize(int& width, int& height) const {
    if (gl_) {
        SDL_GL_GetDrawableSize(window_, &width, &height);
        return true;
    }
    return SDL_GetRendererOutputSize(sdlRenderer_, &width, &height) == 0;
}

#ifdef __ANDROID__
// Device pixels a design point: the window fills the screen, and exact fit stretches the design space's
// height over the drawable's shorter side (its height, the game lying on its side).
double WindowGraphics::pixelsPerPoint() const {
    int w = 0, h = 0;
    if (!drawableSize(w, h) || std::min(w, h) <= 0) return 1;
    return std::min(w, h) / double(design::kHeight);
}
#else
// Device pixels a window point: 2 on a display scaled 2x (the window is high-density).
double WindowGraphics::pixelsPerPoint() const {
    int points = 0, pixels = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    if (!drawableSize(pixels, h)) return 1;
    return points > 0 ? double(pixels) / points : 1;
}
#endif

std::size_t WindowGraphics::texturesMade() const { return gl_ ? gl_->texturesMade() : sdl_->texturesMade(); }

}  // namespace ck::window
