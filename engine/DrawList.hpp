// A frame as a list of textured, coloured quads (two triangles each), batched
// by texture and blend mode. Positions are output pixels, origin top left.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Types.hpp"

namespace ck {

class Texture;

enum class BlendMode : std::uint8_t { Alpha, Additive };

// A colour of 8 bits a channel, laid out as r, g, b, a.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// A colour component clamped to 0..1 as a byte, rounded half up (inline: every quad makes four).
inline std::uint8_t channelByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// Colour components clamped to 0..1, alpha multiplied by opacity.
inline Rgba8 toRgba8(Color c, float opacity) {
    return {channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a * opacity)};
}

struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Rgba8 color;
};

// A run of quads drawn with one texture and one blend mode.
struct Batch {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    std::uint32_t handle = 0;  // the backend's texture, filled in before submission
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

class DrawList {
public:
    // Starts a new frame for an output of this size; storage is kept for reuse.
    void clear(Size output);
    Size outputSize() const { return output_; }

    // Adds a quad with corners in the order bottom left, bottom right, top right, top left of
    // the picture; a quad wholly outside the output is dropped.
    void addQuad(const Texture& texture, BlendMode blend, const Vertex (&corners)[4]);
    // The picture's whole area, the rectangle (0, 0)..size of a node's space mapped by `toOutput`.
    void addPicture(const Texture& texture, BlendMode blend, const Affine& toOutput, Size size, Rgba8 color);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return batches_; }
    std::span<Batch> batches() { return batches_; }
    // Indices of the two triangles of every quad, relative to a batch's first vertex;
    // long enough for the largest batch.
    std::span<const std::uint32_t> quadIndices() const { return indices_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }

private:
    Size output_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace ck
