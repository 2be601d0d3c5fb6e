// GL first, with vsync where the driver offers it; SDL's renderer (accelerated,
// then software) when no GL context can be made or its backend cannot start.
#include "platform/desktop/WindowGraphics.hpp"

namespace ck::desktop {

// Sets up drawing for a window and, on success, leaves exactly one backend alive, gl_ or sdl_. The
// other methods choose their path by whether gl_ is set, so they need an open that returned true.
bool WindowGraphics::open(SDL_Window* window) {
    window_ = window;
    context_ = std::make_unique<sdl::GlContext>(window);
    if (context_->ready()) {
        vsync_ = SDL_GL_SetSwapInterval(1) == 0;
        gl_ = std::make_unique<gl::GlBackend>(context_->api(), [window] { return sdl::drawableSize(window); });
        if (gl_->ready()) return true;
        // The backend goes before the context whose functions it was given, and both before a
        // renderer is made on the same window.
        gl_.reset();
    }
    context_.reset();
    sdl::prepareRendererHints();
    for (Uint32 flags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC), Uint32(0),
                         Uint32(SDL_RENDERER_SOFTWARE)})
        if ((sdlRenderer_ = SDL_CreateRenderer(window, -1, flags))) break;
    if (!sdlRenderer_) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    // Read back from the renderer, since the later tries do not ask for vsync; this also replaces
    // a value left by a failed GL try.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    sdl_ = std::make_unique<sdl::SdlBackend>(sdlRenderer_);
    return true;
}

WindowGraphics::~WindowGraphics() {
    // Each backend is freed before the context or renderer it draws with.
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

double WindowGraphics::pixelsPerPoint() const {
    int points = 0, pixels = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    if (gl_)
        SDL_GL_GetDrawableSize(window_, &pixels, &h);
    else if (SDL_GetRendererOutputSize(sdlRenderer_, &pixels, &h) != 0)
        return 1;
    // 2560 pixels across 1280 points give 2; a width of 0 points gives 1 instead of a division by
    // zero.
    return points > 0 ? double(pixels) / points : 1;
}

std::size_t WindowGraphics::texturesMade() const { return gl_ ? gl_->texturesMade() : sdl_->texturesMade(); }

}  // namespace ck::desktop
