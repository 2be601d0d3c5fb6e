// Leaving out the clear border of a picture: a quad showing the whole picture
// shrinks to the part that has any colour, so no pixel is blended for nothing.
// The part keeps one clear texel around it, so a filtered edge still fades out.
#pragma once

#include <cstdint>

#include "engine/DrawList.hpp"

namespace ck {

// A rectangle of a picture's texels, x to the right and y down from its top left.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The texels with alpha above 0, grown by one texel on each side within the picture; empty when all are clear.
TexelRect visibleArea(int width, int height, const std::uint8_t* rgba);

// Whether the quad's texture coordinates are the whole picture's, corners in DrawList order.
bool showsWholePicture(const Vertex* quad);

// The part of a whole-picture quad (of a width x height picture) that shows `area`: its corners
// moved in along its own sides, texture coordinates narrowed to match.
void trimQuad(const Vertex* quad, int width, int height, const TexelRect& area, Vertex* out);

}  // namespace ck
