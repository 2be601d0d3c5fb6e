// The visible area is found once, when the picture is uploaded; trimming a
// quad is then a few multiplications per corner while the frame is copied.
#include "engine/Trim.hpp"

#include <algorithm>

namespace ck {

TexelRect visibleArea(int width, int height, const std::uint8_t* rgba) {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + std::size_t(y) * width * 4;
        int first = 0;
        while (first < width && row[first * 4 + 3] == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last * 4 + 3] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    left = std::max(0, left - 1), top = std::max(0, top - 1);
    right = std::min(width - 1, right + 1), bottom = std::min(height - 1, bottom + 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

bool showsWholePicture(const Vertex* q) {
    return q[0].u == 0 && q[0].v == 1 && q[1].u == 1 && q[1].v == 1 && q[2].u == 1 && q[2].v == 0 && q[3].u == 0 &&
           q[3].v == 0;
}

void trimQuad(const Vertex* q, int width, int height, const TexelRect& area, Vertex* out) {
    // The quad is a parallelogram: texel (x, y) of the picture is its top left corner plus x steps along
    // the top and y steps down the left side. A picture drawn at its own size steps exactly one pixel.
    const Vertex& tl = q[3];
    const float ax = (q[2].x - tl.x) / float(width), ay = (q[2].y - tl.y) / float(width);
    const float bx = (q[0].x - tl.x) / float(height), by = (q[0].y - tl.y) / float(height);
    auto at = [&](const Vertex& corner, int x, int y) {
        return Vertex{tl.x + ax * float(x) + bx * float(y), tl.y + ay * float(x) + by * float(y),
                      float(x) / float(width), float(y) / float(height), corner.color};
    };
    const int left = area.x, right = area.x + area.width, top = area.y, bottom = area.y + area.height;
    out[0] = at(q[0], left, bottom);
    out[1] = at(q[1], right, bottom);
    out[2] = at(q[2], right, top);
    out[3] = at(q[3], left, top);
}

}  // namespace ck
