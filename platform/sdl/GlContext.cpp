// The ES 2 profile first; a driver without it gets a desktop 2.1 context, which
// has every function and shader feature the backend uses.
#include "platform/sdl/GlContext.hpp"

namespace ck::sdl {

namespace {

struct Profile {
    int mask, major, minor;
};
constexpr Profile kProfiles[] = {{SDL_GL_CONTEXT_PROFILE_ES, 2, 0}, {0, 2, 1}};

void askFor(const Profile& p) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.mask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
}

void* lookUp(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace

void prepareGlWindow() {
    // An opaque 8-bit colour buffer and nothing else: the frame is drawn over black, in order.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    askFor(kProfiles[0]);
}

Size drawableSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {float(w), float(h)};
}

GlContext::GlContext(SDL_Window* window) {
    for (const Profile& p : kProfiles) {
        askFor(p);
        if ((context_ = SDL_GL_CreateContext(window))) break;
    }
    if (!context_) {
        problem_ = std::string("cannot make an OpenGL context: ") + SDL_GetError();
        return;
    }
    if (!gl::loadGlApi(api_, &lookUp, problem_)) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
}

GlContext::~GlContext() {
    if (context_) SDL_GL_DeleteContext(context_);
}

std::string GlContext::describe() const {
    if (!ready()) return "no OpenGL";
    auto text = [&](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(api_.GetString(what));
        return std::string(s ? s : "?");
    };
    return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

}  // namespace ck::sdl
