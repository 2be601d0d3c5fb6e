// The floor a frame cannot beat: its triangles built once, then handed to
// SDL_RenderGeometry straight from ready arrays, one call a batch, with no
// scene graph, no draw list and no backend in between.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/DrawList.hpp"

namespace bench {

class RawFloor {
public:
    // Copies the frame's vertices and indices and makes SDL textures of its pictures.
    RawFloor(SDL_Renderer* renderer, const ck::DrawList& frame);
    ~RawFloor();
    RawFloor(const RawFloor&) = delete;
    RawFloor& operator=(const RawFloor&) = delete;

    // Clears and draws every batch (SDL may still hold the draws; flush to finish them).
    void submit();

private:
    struct Run {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    SDL_Renderer* renderer_;
    std::vector<Run> runs_;
    std::vector<SDL_Texture*> textures_;
};

}  // namespace bench
