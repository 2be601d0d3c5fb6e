// The SDL2 render backend: textures and batches through SDL_Renderer and
// SDL_RenderGeometry, the same path in a window and in software.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/RenderBackend.hpp"
#include "engine/Trim.hpp"

namespace ck::sdl {

// SDL turns its own batching off when a particular renderer is asked for; call before making a renderer.
void prepareRendererHints();

class SdlBackend : public RenderBackend {
public:
    // Draws with `renderer`, which stays the caller's.
    explicit SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Size outputSize() override;
    std::uint32_t createTexture(int width, int height, const std::uint8_t* rgba) override;
    std::string textureProblem() const override { return problem_; }
    void addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) override;
    void destroyTexture(std::uint32_t handle) override;
    void updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) override;
    void dropTextures() override;
    void submit(const DrawList& list) override;
    bool readPixels(Image& out) override;
    // Textures made since the backend began (rebuilt ones included).
    std::size_t texturesMade() const { return made_; }

private:
    // A picture and its halvings (level k at k); no levels where SDL could not make the picture (it is not drawn).
    struct Levels {
        std::vector<SDL_Texture*> level;
        int width = 0, height = 0;
        TexelRect visible;  // of the picture itself: what a copy of it takes
    };
    SDL_Renderer* renderer_;
    // Handle h is at h - 1.
    std::vector<Levels> textures_;
    std::size_t made_ = 0;
    std::string problem_;  // why the last texture that failed could not be made
};

}  // namespace ck::sdl
