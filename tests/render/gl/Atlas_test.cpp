// The GL backend's own pieces that need no GL: the atlas packer and the
// trimming of a picture's clear border.
#include <gtest/gtest.h>

#include <vector>

#include "engine/PictureLevels.hpp"
#include "platform/gl/AtlasPacker.hpp"
#include "platform/gl/GlBackend.hpp"
#include "engine/Trim.hpp"

namespace rendertest {
namespace {

using ck::TexelRect;
using ck::gl::PageRect;

bool overlap(const PageRect& a, const PageRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AtlasPacker, places_every_rectangle_inside_the_page_and_none_over_another) {
    ck::gl::AtlasPacker packer(512, 512);
    std::vector<PageRect> placed;
    // Sizes as the game's pictures come: wide, tall, small, in no order.
    const int sizes[][2] = {{300, 60}, {40, 200}, {90, 90}, {130, 56}, {20, 20}, {200, 80}, {76, 130}, {60, 40}};
    for (int round = 0; round < 3; ++round)
        for (const auto& s : sizes)
            if (auto r = packer.place(s[0], s[1])) placed.push_back(*r);
    ASSERT_GE(placed.size(), 12u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PageRect& r = placed[i];
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 512 && r.y + r.height <= 512) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(r, placed[j])) << i << " over " << j;
    }
}

TEST(AtlasPacker, refuses_what_does_not_fit_and_fills_a_page_exactly) {
    ck::gl::AtlasPacker packer(100, 100);
    EXPECT_FALSE(packer.place(101, 10));
    EXPECT_FALSE(packer.place(0, 10));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(packer.place(50, 50)) << i;
    EXPECT_FALSE(packer.place(1, 1));
}

// A w x h picture, clear except for the given rectangle.
std::vector<std::uint8_t> pictureWith(int w, int h, TexelRect solid) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4, 0);
    for (int y = solid.y; y < solid.y + solid.height; ++y)
        for (int x = solid.x; x < solid.x + solid.width; ++x) rgba[(std::size_t(y) * w + x) * 4 + 3] = 255;
    return rgba;
}

struct AreaCase {
    const char* what;
    TexelRect solid, expected;
};
// A row a case, laid out by hand.
// clang-format off
const AreaCase kAreas[] = {
    {"a dot in the middle keeps one clear texel around it", {10, 12, 3, 2}, {9, 11, 5, 4}},
    {"colour touching the edges keeps the whole picture", {0, 0, 32, 32}, {0, 0, 32, 32}},
    {"colour in a corner keeps what lies inside the picture", {0, 28, 4, 4}, {0, 27, 5, 5}},
    {"a clear picture keeps nothing", {0, 0, 0, 0}, {0, 0, 0, 0}},
};
// clang-format on

class VisibleArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(VisibleArea, is_the_coloured_texels_and_a_clear_ring) {
    const AreaCase& c = GetParam();
    const auto rgba = pictureWith(32, 32, c.solid);
    const TexelRect got = ck::visibleArea(32, 32, rgba.data());
    EXPECT_EQ(got.empty(), c.expected.empty()) << c.what;
    if (c.expected.empty()) return;
    EXPECT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_EQ(got.y, c.expected.y) << c.what;
    EXPECT_EQ(got.width, c.expected.width) << c.what;
    EXPECT_EQ(got.height, c.expected.height) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, VisibleArea, ::testing::ValuesIn(kAreas));

// A quad as DrawList::addPicture makes it: bottom left, bottom right, top right, top left.
void wholePicture(float left, float top, float w, float h, ck::Vertex* q) {
    q[0] = {left, top + h, 0, 1, {}};
    q[1] = {left + w, top + h, 1, 1, {}};
    q[2] = {left + w, top, 1, 0, {}};
    q[3] = {left, top, 0, 0, {}};
}

TEST(TrimQuad, moves_a_picture_at_its_own_size_by_whole_pixels_so_it_is_still_drawn_texel_for_pixel) {
    ck::Vertex quad[4], trimmed[4];
    wholePicture(100, 50, 100, 60, quad);
    ASSERT_TRUE(ck::showsWholePicture(quad));
    ASSERT_TRUE(ck::drawnPixelForPixel(quad, 100, 60));
    ck::trimQuad(quad, 100, 60, {3, 7, 91, 41}, trimmed);
    EXPECT_EQ(trimmed[3].x, 103);
    EXPECT_EQ(trimmed[3].y, 57);
    EXPECT_EQ(trimmed[1].x, 194);
    EXPECT_EQ(trimmed[1].y, 98);
    EXPECT_FLOAT_EQ(trimmed[3].u, 0.03f);
    EXPECT_FLOAT_EQ(trimmed[1].v, 0.8f);
}

TEST(TrimQuad, keeps_a_scaled_and_turned_picture_on_its_own_sides) {
    // Twice the size and a quarter turn: the picture's top runs down the screen.
    ck::Vertex quad[4] = {{0, 0, 0, 1, {}}, {0, 40, 1, 1, {}}, {20, 40, 1, 0, {}}, {20, 0, 0, 0, {}}};
    ck::Vertex trimmed[4];
    ck::trimQuad(quad, 20, 10, {5, 0, 10, 10}, trimmed);
    // Texels 5..15 of 20 along the top are its middle half.
    EXPECT_FLOAT_EQ(trimmed[3].x, 20);
    EXPECT_FLOAT_EQ(trimmed[3].y, 10);
    EXPECT_FLOAT_EQ(trimmed[2].y, 30);
    EXPECT_FLOAT_EQ(trimmed[0].x, 0);
    EXPECT_FALSE(ck::drawnPixelForPixel(quad, 20, 10));
}

}  // namespace
}  // namespace rendertest
