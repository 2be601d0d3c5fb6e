// Smaller copies of a picture for drawing it much smaller than its pixels (a
// hint banner at 0.4): each level halves the one before, and a quad is drawn
// from the level that still has a pixel for every pixel it covers.
#pragma once

#include <cstdint>
#include <utility>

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

// Whether a quad shows a whole picture of width x height upright, at its own size, on whole
// pixels (as DrawList::addPicture puts it): such a quad is drawn texel for pixel, unfiltered.
bool drawnPixelForPixel(const Vertex* quad, int width, int height);
// Whether every corner of a quad is opaque white: the picture drawn as it is.
bool plainWhite(const Vertex* quad);

// Calls draw(level, firstVertex, vertexCount) for each run of the `vertexCount` vertices from `firstVertex`
// on whose quads are drawn from one level: a backend makes one draw of each run.
template <class Draw>
void forEachLevelRun(const Vertex* vertices, std::uint32_t firstVertex, std::uint32_t vertexCount, int width,
                     int height, int levels, Draw draw) {
    const std::uint32_t end = firstVertex + vertexCount;
    for (std::uint32_t start = firstVertex; start < end;) {
        const int level = pictureLevelFor(&vertices[start], width, height, levels);
        std::uint32_t stop = start + 4;
        while (stop < end && pictureLevelFor(&vertices[stop], width, height, levels) == level) stop += 4;
        draw(level, start, stop - start);
        start = stop;
    }
}

// Calls make(half) with each halving of the picture in turn; stops where make returns false.
template <class Make>
void forEachHalving(int width, int height, const std::uint8_t* rgba, Make make) {
    Image previous;
    for (int k = 1; k < pictureLevels(width, height); ++k) {
        Image half = halvePicture(width, height, rgba);
        if (!make(half)) return;
        previous = std::move(half);
        width = previous.width, height = previous.height, rgba = previous.rgba.data();
    }
}

}  // namespace ck
