// Smaller copies of a picture for drawing it much smaller than its pixels (a
// hint banner at 0.4): each level halves the one before, and a quad is drawn
// from the level that still has a pixel for every pixel it covers.
#pragma once

#include "engine/DrawList.hpp"
#include "engine/RenderBackend.hpp"

namespace ck {

// The picture itself and up to three halvings (down to an eighth).
constexpr int kMostPictureLevels = 4;

// The next level: half as wide and high (odd edges rounded up), each pixel the
// alpha-weighted mean of the pixels it covers, so no dark fringe comes in from clear pixels.
Image halvePicture(int width, int height, const std::uint8_t* rgba);

// How many levels a picture of this size has: halvings stop before an edge would drop under one pixel.
int pictureLevels(int width, int height);

// The level to draw a quad from (corners as DrawList makes them: bottom left, bottom right, top right,
// top left) for a picture of width x height pixels with `levels` levels: the most halvings that still
// leave a picture pixel for every output pixel both ways.
int pictureLevelFor(const Vertex* quad, int width, int height, int levels);

}  // namespace ck
