// The off-screen software target of the benchmarks.
#include "bench/SoftwareTarget.hpp"

#include <stdexcept>
#include <string>

#include "engine/Texture.hpp"

namespace bench {

// Builds from the bottom up, each layer over the one before: surface, SDL renderer, backend,
// engine renderer. A failure of either SDL step throws with SDL's own message.
SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot make the picture to draw into: ") + SDL_GetError());
    ck::sdl::prepareRendererHints();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("cannot start the software renderer: ") + SDL_GetError());
    backend_ = std::make_unique<ck::sdl::SdlBackend>(renderer_);
    frame_ = std::make_unique<ck::Renderer>(*backend_);
}

SoftwareTarget::~SoftwareTarget() {
    // Explicit resets keep the teardown in reverse order. Left to the members' own destructors,
    // the backend would go only after this body had already destroyed the SDL renderer it was
    // given.
    frame_.reset();
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

ck::DrawList boundCopy(const ck::DrawList& frame) {
    ck::DrawList copy = frame;
    // Handles are read once, so the copy does not follow a later change of backendId.
    for (ck::Batch& b : copy.batches()) b.handle = b.texture->backendId;
    return copy;
}

}  // namespace bench
