// Where pictures go on an atlas page: a skyline packer that puts each new
// rectangle as low as it fits, then as far left, and never moves one placed.
#pragma once

#include <optional>
#include <vector>

namespace ck::gl {

struct PageRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class AtlasPacker {
public:
    AtlasPacker(int width, int height);
    // A free place for a width x height rectangle, now taken; none when the page has no room.
    std::optional<PageRect> place(int width, int height);

private:
    // The top of what is placed, as runs from left to right: each starts at x and is `width` wide.
    struct Span {
        int x, y, width;
    };
    // The lowest y at which `width` fits starting over span i; -1 when it runs past the page's right side.
    int fitAt(std::size_t i, int width) const;

    int width_, height_;
    std::vector<Span> skyline_;
};

}  // namespace ck::gl
