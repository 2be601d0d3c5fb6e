// Building the frame's quads: each quad joins the last batch when it shares
// its texture and blend mode, so a run of like pictures is one draw.
#include "engine/DrawList.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Texture.hpp"

namespace ck {

namespace {
// How near a picture's size on the output must be to its own to count as it.
constexpr float kOwnSize = 1e-3f;

// The whole pixel nearest to x, without a library call (any x on a screen fits an int).
float nearestPixel(float x) { return float(int(x < 0 ? x - 0.5f : x + 0.5f)); }
}  // namespace

void DrawList::clear(Size output) {
    output_ = output;
    vertices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Texture& texture, BlendMode blend, const Vertex (&corners)[4]) {
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vertex& v : corners) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    if (maxX < 0 || maxY < 0 || minX > output_.width || minY > output_.height) return;

    if (batches_.empty() || batches_.back().texture != &texture || batches_.back().blend != blend)
        batches_.push_back({&texture, blend, 0, std::uint32_t(vertices_.size()), 0});
    Batch& batch = batches_.back();
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    batch.vertexCount += 4;

    // The shared index pattern grows once to the largest batch, then stays. Its triangles
    // (0 1 3, 1 2 3) keep SDL's software renderer from taking a quad for a plain copy,
    // which loses a quarter turn of the picture.
    while (indices_.size() / 6 < batch.vertexCount / 4) {
        const std::uint32_t base = std::uint32_t(indices_.size() / 6 * 4);
        for (std::uint32_t i : {0u, 1u, 3u, 1u, 2u, 3u}) indices_.push_back(base + i);
    }
}

void DrawList::addPicture(const Texture& texture, BlendMode blend, const Affine& toOutput, Size size, Rgba8 color) {
    const float w = size.width, h = size.height;
    Vec2 bl = toOutput.apply({0, 0}), br = toOutput.apply({w, 0}), tr = toOutput.apply({w, h}),
         tl = toOutput.apply({0, h});
    // A picture shown upright at its own size lands on whole pixels: a software renderer
    // then copies it pixel for pixel instead of resampling it.
    const float tw = float(texture.width()), th = float(texture.height());
    const bool upright = toOutput.b == 0 && toOutput.c == 0;
    if (upright && std::abs(tr.x - tl.x - tw) < kOwnSize && std::abs(bl.y - tl.y - th) < kOwnSize) {
        const float left = nearestPixel(tl.x), top = nearestPixel(tl.y);
        bl = {left, top + th}, br = {left + tw, top + th}, tr = {left + tw, top}, tl = {left, top};
    }
    // Picture rows run from the top, so the top edge samples v = 0.
    const Vertex corners[4] = {
        {bl.x, bl.y, 0, 1, color}, {br.x, br.y, 1, 1, color}, {tr.x, tr.y, 1, 0, color}, {tl.x, tl.y, 0, 0, color}};
    addQuad(texture, blend, corners);
}

}  // namespace ck
