// Draws each batch with SDL_RenderGeometryRaw straight from the DrawList's
// vertices, one call for each run of quads drawn from the same level of the picture;
// a picture drawn upright at its own size on whole pixels, untinted, is copied instead,
// only its coloured part (SDL's blitters, in software faster than its triangles, and no
// clear pixel blended for nothing). Textures are static RGBA32 with linear filtering,
// each with its halvings.
#include "platform/sdl/SdlBackend.hpp"

#include <cstddef>
#include <string>

#include "engine/DrawList.hpp"
#include "engine/PictureLevels.hpp"
#include "engine/Trim.hpp"

namespace ck::sdl {

// Keeps a table of textures, each with its smaller levels, and draws a DrawList's batches from it.
// A handle is the table position plus one, so 0 stands for no texture. createTexture() comes first
// and addHalvings() may follow; submit() then clears the target and draws, and readPixels()
// fetches what was drawn. The renderer must outlive the textures made on it.
static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && offsetof(Rgba8, a) == offsetof(SDL_Color, a),
              "vertex colours are handed to SDL as they are");

// SDL_CreateRenderer reads the batching hint as it makes a renderer, so this has to run before
// that.
void prepareRendererHints() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

namespace {
SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // The pitch of width * 4 means the rows must be packed, with no padding between them.
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    return t;
}

// Fills in the halvings after the picture itself, while SDL can make them.
void makeHalvings(SDL_Renderer* renderer, std::vector<SDL_Texture*>& level, int width, int height,
                  const std::uint8_t* rgba) {
    // Ending at the first failure leaves no gap, so level[k] is always the k-th halving. A shorter
    // chain still works, as submit() passes on its real length.
    forEachHalving(width, height, rgba, [&](const Image& half) {
        SDL_Texture* t = makeTexture(renderer, half.width, half.height, half.rgba.data());
        if (t) level.push_back(t);
        return t != nullptr;
    });
}

}  // namespace

// This must run while the renderer is alive: SDL_DestroyRenderer frees the textures itself, and
// they would then be destroyed twice.
SdlBackend::~SdlBackend() { dropTextures(); }

void SdlBackend::dropTextures() {
    for (Levels& t : textures_)
        for (SDL_Texture* level : t.level) SDL_DestroyTexture(level);
    // Every handle given out so far is void after this, and the next texture made gets 1 again.
    textures_.clear();
}

Size SdlBackend::outputSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
    return {float(w), float(h)};
}

std::uint32_t SdlBackend::createTexture(int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* t = makeTexture(renderer_, width, height, rgba);
    if (!t) {
        problem_ =
            "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " texture: " + SDL_GetError();
        return 0;
    }
    // The coloured area is worked out once here, so that submit() need not look at pixels.
    textures_.push_back({{t}, width, height, visibleArea(width, height, rgba)});
    ++made_;
    return std::uint32_t(textures_.size());
}

void SdlBackend::addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) {
    // A level count other than 1 means the texture was destroyed (0) or has its halvings already,
    // so a second call adds nothing.
    if (handle == 0 || handle > textures_.size() || textures_[handle - 1].level.size() != 1) return;
    makeHalvings(renderer_, textures_[handle - 1].level, width, height, rgba);
}

void SdlBackend::destroyTexture(std::uint32_t handle) {
    if (handle == 0 || handle > textures_.size()) return;
    for (SDL_Texture* level : textures_[handle - 1].level) SDL_DestroyTexture(level);
    // The emptied entry stays in the table: after destroying 2 of 3 textures' handles, handle 3
    // still finds index 2. Empty levels also make a second destroy do nothing.
    textures_[handle - 1].level.clear();
}

// The size must be the one the texture was made with: the whole texture is overwritten and the
// stored width and height do not change.
void SdlBackend::updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) {
    if (handle == 0 || handle > textures_.size() || textures_[handle - 1].level.empty()) return;
    std::vector<SDL_Texture*>& level = textures_[handle - 1].level;
    SDL_UpdateTexture(level[0], nullptr, rgba, width * 4);
    // With the old area kept, new coloured pixels outside it would be missing wherever the picture
    // is copied.
    textures_[handle - 1].visible = visibleArea(width, height, rgba);
    // The halvings, if it has them, are made anew from the new pixels.
    if (level.size() == 1) return;
    for (std::size_t k = 1; k < level.size(); ++k) SDL_DestroyTexture(level[k]);
    level.resize(1);
    makeHalvings(renderer_, level, width, height, rgba);
}

void SdlBackend::submit(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const auto vertices = list.vertices();
    const auto indices = list.quadIndices();
    constexpr int kStride = sizeof(Vertex);
    for (const Batch& batch : list.batches()) {
        if (batch.handle == 0 || batch.handle > textures_.size() || batch.vertexCount == 0) continue;
        const Levels& picture = textures_[batch.handle - 1];
        if (picture.level.empty()) continue;
        const SDL_BlendMode blend = batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        const int levels = int(picture.level.size());
        forEachLevelRun(
            vertices.data(), batch.firstVertex, batch.vertexCount, picture.width, picture.height, levels,
            [&](int level, std::uint32_t start, std::uint32_t vertexCount) {
                SDL_Texture* texture = picture.level[level];
                // SDL keeps the blend mode on the texture, not on the draw call, so it is set for
                // each level used and holds for copies and triangles alike.
                SDL_SetTextureBlendMode(texture, blend);
                // Draws the quads from vertex `from` up to `to`. The indices count from the first
                // vertex passed, so one list serves any range: 8 vertices are 2 quads and use its
                // first 12 entries.
                auto geometry = [&](std::uint32_t from, std::uint32_t to) {
                    if (from == to) return;
                    const Vertex* first = &vertices[from];
                    const int count = int(to - from);
                    SDL_RenderGeometryRaw(renderer_, texture, &first->x, kStride,
                                          reinterpret_cast<const SDL_Color*>(&first->color), kStride, &first->u,
                                          kStride, count, indices.data(), count / 4 * 6, sizeof(std::uint32_t));
                };
                const std::uint32_t end = start + vertexCount;
                // `pending` is the first vertex not yet drawn. With quads at 0, 4 and 8 and the
                // middle one copied, 0 to 4 is drawn, then the copy, then 8 to 12. Drawing the
                // waiting quads before each copy keeps the list's order, which blending of
                // overlapping pictures depends on.
                std::uint32_t pending = start;
                // Smaller levels skip this loop, and their whole run is drawn as triangles below.
                for (std::uint32_t q = start; level == 0 && q < end; q += 4) {
                    const Vertex* quad = &vertices[q];
                    if (!drawnPixelForPixel(quad, picture.width, picture.height) || !plainWhite(quad)) continue;
                    geometry(pending, q);
                    const TexelRect& part = picture.visible;
                    const SDL_Rect from{part.x, part.y, part.width, part.height};
                    // The coloured part keeps its place in the picture: with quad[3] at (100, 50)
                    // and the part at (3, 2), it lands at (103, 52).
                    const SDL_Rect to{int(quad[3].x) + part.x, int(quad[3].y) + part.y, part.width, part.height};
                    // A wholly clear picture copies nothing, yet `pending` still moves past it, so
                    // it is not drawn as triangles either.
                    if (!part.empty()) SDL_RenderCopy(renderer_, texture, &from, &to);
                    pending = q + 4;
                }
                geometry(pending, end);
            });
    }
}

bool SdlBackend::readPixels(Image& out) {
    const Size size = outputSize();
    out.width = int(size.width);
    out.height = int(size.height);
    // Widening to size_t first keeps the product out of int, which 20000 x 30000 pixels of 4 bytes
    // would overflow.
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    if (out.rgba.empty()) return false;
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) == 0;
}

}  // namespace ck::sdl
