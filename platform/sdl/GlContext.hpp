// An OpenGL context on an SDL window for the GL backend: OpenGL ES 2 where the
// driver offers it, desktop OpenGL 2.1 otherwise, with its functions loaded.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/Types.hpp"
#include "platform/gl/GlApi.hpp"

namespace ck::sdl {

// Asks for windows the GL backend can draw in; call before making one with SDL_WINDOW_OPENGL.
void prepareGlWindow();

// The window's drawable in pixels (more than its size in points on a high-density screen).
Size drawableSize(SDL_Window* window);

class GlContext {
public:
    // Makes the context on `window` and makes it current; check ready() afterwards.
    explicit GlContext(SDL_Window* window);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool ready() const { return context_ != nullptr; }
    // Why there is no context.
    const std::string& problem() const { return problem_; }
    const gl::GlApi& api() const { return api_; }
    // What the driver says it is, as "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe ...)".
    std::string describe() const;

private:
    SDL_GLContext context_ = nullptr;
    gl::GlApi api_;
    std::string problem_;
};

}  // namespace ck::sdl
