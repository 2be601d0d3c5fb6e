// Draws each batch with one SDL_RenderGeometryRaw call straight from the
// DrawList's vertices; textures are static RGBA32 with linear filtering.
#include "platform/sdl/SdlBackend.hpp"

#include <cstddef>
#include <iostream>

#include "engine/DrawList.hpp"

namespace ck::sdl {

static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && offsetof(Rgba8, a) == offsetof(SDL_Color, a),
              "vertex colours are handed to SDL as they are");

void prepareRendererHints() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

SdlBackend::~SdlBackend() { dropTextures(); }

void SdlBackend::dropTextures() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
}

Size SdlBackend::outputSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
    return {float(w), float(h)};
}

std::uint32_t SdlBackend::createTexture(int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        std::cerr << "cookaboo: cannot make a " << width << "x" << height << " texture: " << SDL_GetError() << "\n";
    } else {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    }
    textures_.push_back(t);
    ++made_;
    return std::uint32_t(textures_.size());
}

void SdlBackend::updateTexture(std::uint32_t handle, int width, int, const std::uint8_t* rgba) {
    if (handle == 0 || handle > textures_.size() || !textures_[handle - 1]) return;
    SDL_UpdateTexture(textures_[handle - 1], nullptr, rgba, width * 4);
}

void SdlBackend::submit(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const auto vertices = list.vertices();
    const auto indices = list.quadIndices();
    for (const Batch& batch : list.batches()) {
        if (batch.handle == 0 || batch.handle > textures_.size() || batch.vertexCount == 0) continue;
        SDL_Texture* texture = textures_[batch.handle - 1];
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const Vertex* first = &vertices[batch.firstVertex];
        constexpr int kStride = sizeof(Vertex);
        SDL_RenderGeometryRaw(renderer_, texture, &first->x, kStride, reinterpret_cast<const SDL_Color*>(&first->color),
                              kStride, &first->u, kStride, int(batch.vertexCount), indices.data(),
                              int(batch.vertexCount / 4 * 6), sizeof(std::uint32_t));
    }
}

bool SdlBackend::readPixels(Image& out) {
    const Size size = outputSize();
    out.width = int(size.width);
    out.height = int(size.height);
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    if (out.rgba.empty()) return false;
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) == 0;
}

}  // namespace ck::sdl
