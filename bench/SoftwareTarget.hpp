// Where the benchmarks draw: an off-screen RGBA picture of the design size with
// SDL's software renderer on it, as the headless host's screenshots use, and
// the engine's backend and renderer over it.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/Renderer.hpp"
#include "platform/sdl/SdlBackend.hpp"

namespace bench {

class SoftwareTarget {
public:
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    ck::sdl::SdlBackend& backend() { return *backend_; }
    ck::Renderer& renderer() { return *frame_; }
    // SDL queues draws; this waits until they are all in the picture.
    void finish() { SDL_RenderFlush(renderer_); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<ck::sdl::SdlBackend> backend_;
    std::unique_ptr<ck::Renderer> frame_;
};

// A copy of a built frame whose batches carry the handles of `backend`'s textures,
// as the renderer hands it over (draw the frame once first, so the textures exist).
ck::DrawList boundCopy(const ck::DrawList& frame);

}  // namespace bench
