// Halving pictures and picking the level a quad is drawn from.
#include "engine/PictureLevels.hpp"

#include <algorithm>
#include <cmath>

namespace ck {

Image halvePicture(int width, int height, const std::uint8_t* rgba) {
    Image out;
    out.width = (width + 1) / 2;
    out.height = (height + 1) / 2;
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            unsigned sum[3] = {0, 0, 0}, alpha = 0, count = 0;
            // Clipping at the edges lets an odd last column or row average fewer pixels: at width
            // 5, output column 2 covers source column 4 alone, so `count` is 2 or 1 instead of 4.
            for (int sy = 2 * y; sy < std::min(2 * y + 2, height); ++sy)
                for (int sx = 2 * x; sx < std::min(2 * x + 2, width); ++sx) {
                    const std::uint8_t* p = &rgba[(std::size_t(sy) * width + sx) * 4];
                    for (int c = 0; c < 3; ++c) sum[c] += unsigned(p[c]) * p[3];
                    alpha += p[3];
                    ++count;
                }
            std::uint8_t* q = &out.rgba[(std::size_t(y) * out.width + x) * 4];
            // Adding half the divisor rounds to nearest, and a wholly clear block becomes 0
            // instead of dividing by zero. One opaque red pixel among three clear ones stays red
            // 255, with alpha (255 + 2) / 4 = 64.
            for (int c = 0; c < 3; ++c) q[c] = std::uint8_t(alpha ? (sum[c] + alpha / 2) / alpha : 0);
            q[3] = std::uint8_t((alpha + count / 2) / count);
        }
    return out;
}

// The shorter edge decides: 5 x 3 gives 2 levels, because 3 >> 2 is 0.
int pictureLevels(int width, int height) {
    int levels = 1;
    while (levels < kMostPictureLevels && (width >> levels) >= 1 && (height >> levels) >= 1) ++levels;
    return levels;
}

bool drawnPixelForPixel(const Vertex* q, int width, int height) {
    const Vertex &bl = q[0], &br = q[1], &tr = q[2], &tl = q[3];
    auto whole = [](float x) { return x == std::floor(x); };
    return bl.x == tl.x && br.x == tr.x && bl.y == br.y && tl.y == tr.y && br.x - bl.x == float(width) &&
           bl.y - tl.y == float(height) && whole(tl.x) && whole(tl.y) && bl.u == 0 && bl.v == 1 && br.u == 1 &&
           br.v == 1 && tr.u == 1 && tr.v == 0 && tl.u == 0 && tl.v == 0;
}

bool plainWhite(const Vertex* quad) {
    for (int i = 0; i < 4; ++i) {
        const Rgba8 c = quad[i].color;
        // The AND keeps all eight bits only if each of the four channels is 255.
        if ((c.r & c.g & c.b & c.a) != 255) return false;
    }
    return true;
}

int pictureLevelFor(const Vertex* quad, int width, int height, int levels) {
    // Squared lengths of the quad's edges on the output and of the picture's pixels they span.
    auto squared = [](float x, float y) { return x * x + y * y; };
    // Measured along the edges from the bottom left corner, so a turned quad gets the same level
    // as an upright one.
    const float outX = squared(quad[1].x - quad[0].x, quad[1].y - quad[0].y);
    const float outY = squared(quad[3].x - quad[0].x, quad[3].y - quad[0].y);
    const float du = (quad[1].u - quad[0].u) * float(width), dv = (quad[3].v - quad[0].v) * float(height);
    const float inX = du * du, inY = dv * dv;
    // A 100 px edge drawn 40 px long compares 10000 with 4 * 1600 = 6400 and passes, then with 16
    // * 1600 = 25600 and stops, which gives level 1. The worse of the two directions decides.
    int level = 0;
    // Level k + 1 still covers the quad when the picture is 2^(k+1) times its size (4^(k+1) squared).
    for (float factor = 4; level + 1 < levels; factor *= 4, ++level)
        if (inX < factor * outX || inY < factor * outY) break;
    return level;
}

}  // namespace ck
