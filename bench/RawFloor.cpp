// The raw floor: ready SDL vertex arrays per batch, drawn with SDL_RenderGeometry.
#include "bench/RawFloor.hpp"

#include <map>

#include "engine/Texture.hpp"

namespace bench {

// All copying and texture making happens here, so submit() is left with only SDL calls. The
// batches' vertices are copied, so the frame is not needed afterwards, but the renderer is only
// borrowed.
RawFloor::RawFloor(SDL_Renderer* renderer, const ck::DrawList& frame) : renderer_(renderer) {
    std::map<const ck::Texture*, SDL_Texture*> made;
    const auto vertices = frame.vertices();
    const auto indices = frame.quadIndices();
    for (const ck::Batch& b : frame.batches()) {
        // A reference into the map: it is null the first time a picture turns up, and the
        // assignment below fills the entry, so batches sharing a picture share one SDL texture and
        // it enters textures_ once.
        SDL_Texture*& texture = made[b.texture];
        if (!texture) {
            const auto& pixels = b.texture->pixels();
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, b.texture->width(),
                                        b.texture->height());
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_UpdateTexture(texture, nullptr, pixels.data(), b.texture->width() * 4);
            textures_.push_back(texture);
        }
        Run run{texture, b.blend == ck::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, {}, {}};
        for (std::uint32_t i = 0; i < b.vertexCount; ++i) {
            const ck::Vertex& v = vertices[b.firstVertex + i];
            run.vertices.push_back({{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
        }
        // The same triangles as the frame's.
        run.indices.assign(indices.begin(), indices.begin() + b.vertexCount / 4 * 6);
        runs_.push_back(std::move(run));
    }
}

RawFloor::~RawFloor() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
}

void RawFloor::submit() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Run& run : runs_) {
        // Blend mode belongs to the SDL texture, and two runs may share a texture with different
        // modes, so it is set before each draw.
        SDL_SetTextureBlendMode(run.texture, run.blend);
        SDL_RenderGeometry(renderer_, run.texture, run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                           int(run.indices.size()));
    }
}

}  // namespace bench
