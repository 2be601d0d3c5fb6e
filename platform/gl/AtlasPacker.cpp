// The skyline: placing a rectangle raises the spans under it to its top and
// merges neighbours of the same height, so the list stays short.
#include "platform/gl/AtlasPacker.hpp"

#include <algorithm>

namespace ck::gl {

AtlasPacker::AtlasPacker(int width, int height) : width_(width), height_(height), skyline_{{0, 0, width}} {}

int AtlasPacker::fitAt(std::size_t i, int width) const {
    if (skyline_[i].x + width > width_) return -1;
    int y = 0;
    for (int left = width; left > 0 && i < skyline_.size(); ++i) {
        y = std::max(y, skyline_[i].y);
        left -= skyline_[i].width;
    }
    return y;
}

std::optional<PageRect> AtlasPacker::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    std::size_t best = skyline_.size();
    int bestY = height_;
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        const int y = fitAt(i, width);
        if (y >= 0 && y + height <= height_ && y < bestY) best = i, bestY = y;
    }
    if (best == skyline_.size()) return std::nullopt;
    const PageRect placed{skyline_[best].x, bestY, width, height};

    // The new span covers [x, x + width); spans under it shrink or go.
    const int right = placed.x + width;
    std::vector<Span> next(skyline_.begin(), skyline_.begin() + std::ptrdiff_t(best));
    next.push_back({placed.x, bestY + height, width});
    for (std::size_t i = best; i < skyline_.size(); ++i) {
        const Span& s = skyline_[i];
        if (s.x + s.width <= right) continue;
        const int cut = std::max(0, right - s.x);
        next.push_back({s.x + cut, s.y, s.width - cut});
    }
    skyline_.clear();
    for (const Span& s : next) {
        if (!skyline_.empty() && skyline_.back().y == s.y)
            skyline_.back().width += s.width;
        else
            skyline_.push_back(s);
    }
    return placed;
}

}  // namespace ck::gl
