// Pixel tests of the renderer: small fixture scenes drawn in software and read back.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

#include "engine/Particles.hpp"
#include "engine/Renderer.hpp"
#include "engine/Sprite.hpp"
#include "tests/render/Fixture.hpp"

namespace rendertest {
namespace {

struct Probe {
    ck::Vec2 at;
    Rgb expected;
};

struct PlacementCase {
    const char* what;
    ck::Vec2 position;
    ck::Vec2 anchor;
    float scaleX, scaleY;
    float rotation;
    std::vector<Probe> probes;
};

// The 40 x 20 two-tone picture: red in its lower half, blue in its upper half.
// A row a case, laid out by hand.
// clang-format off
const PlacementCase kPlacements[] = {
    {"centred on its position by default", {100, 100}, {0.5f, 0.5f}, 1, 1, 0,
     {{{100, 96}, kRed}, {{100, 104}, kBlue}, {{81, 91}, kRed}, {{118, 108}, kBlue},
      {{78, 100}, kBlack}, {{122, 100}, kBlack}, {{100, 88}, kBlack}, {{100, 112}, kBlack}}},
    {"with anchor (0, 0) its bottom left corner on its position", {100, 100}, {0, 0}, 1, 1, 0,
     {{{101, 101}, kRed}, {{138, 118}, kBlue}, {{97, 105}, kBlack}, {{120, 97}, kBlack}, {{142, 110}, kBlack}}},
    {"with anchor (1, 1) its top right corner on its position", {300, 300}, {1, 1}, 1, 1, 0,
     {{{298, 298}, kBlue}, {{262, 282}, kRed}, {{302, 290}, kBlack}, {{280, 302}, kBlack}}},
    {"stretched by scale x and squeezed by scale y", {300, 100}, {0.5f, 0.5f}, 2, 0.5f, 0,
     {{{262, 97}, kRed}, {{338, 103}, kBlue}, {{342, 100}, kBlack}, {{258, 100}, kBlack}, {{300, 107}, kBlack},
      {{300, 93}, kBlack}}},
    {"turned clockwise by a positive rotation", {500, 300}, {0.5f, 0.5f}, 1, 1, 90,
     // Its top (blue) now faces right, its width runs down the screen.
     {{{505, 300}, kBlue}, {{495, 300}, kRed}, {{505, 318}, kBlue}, {{495, 282}, kRed},
      {{513, 300}, kBlack}, {{500, 323}, kBlack}, {{500, 277}, kBlack}}},
    {"turned about its anchor", {700, 300}, {0, 0}, 1, 1, 90,
     // The bottom left corner stays; the picture hangs below and to the right of it.
     {{{702, 298}, kRed}, {{718, 262}, kBlue}, {{710, 303}, kBlack}, {{697, 280}, kBlack}}},
    {"mirrored by a negative scale", {900, 300}, {0.5f, 0.5f}, 1, -1, 0,
     {{{900, 296}, kBlue}, {{900, 304}, kRed}}},
};
// clang-format on

class SpritePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SpritePlacement, lands_where_position_anchor_scale_and_rotation_put_it) {
    const PlacementCase& c = GetParam();
    RenderFixture f;
    auto* sprite = f.scene().addChild(ck::Sprite::create("twotone.png"));
    sprite->setPosition(c.position);
    sprite->setAnchor(c.anchor);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    f.draw();
    for (const Probe& p : c.probes)
        EXPECT_EQ(f.at(p.at.x, p.at.y), p.expected) << c.what << " at (" << p.at.x << ", " << p.at.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Cases, SpritePlacement, ::testing::ValuesIn(kPlacements));

TEST(Renderer, draws_a_picture_with_a_clear_border_the_same_on_whole_pixels_and_between_them) {
    // 20 x 20, clear but for a red 8 x 6 block whose top left texel is (7, 5).
    std::vector<std::uint8_t> rgba(20 * 20 * 4, 0);
    for (int y = 5; y < 11; ++y)
        for (int x = 7; x < 15; ++x) rgba[(y * 20 + x) * 4] = 255, rgba[(y * 20 + x) * 4 + 3] = 255;
    RenderFixture f;
    ASSERT_TRUE(stbi_write_png((f.assets.path / "framed.png").c_str(), 20, 20, 4, rgba.data(), 20 * 4));
    // Bottom left corners (anchor 0, 0) on a whole pixel and a quarter pixel off one.
    for (const ck::Vec2 corner : {ck::Vec2{200, 100}, ck::Vec2{400.25f, 100.25f}}) {
        auto* sprite = f.scene().addChild(ck::Sprite::create("framed.png"));
        sprite->setAnchor({0, 0});
        sprite->setPosition(corner);
    }
    f.draw();
    for (const float left : {200.0f, 400.25f}) {
        // The block spans x 7..15 and y 9..15 from the bottom left corner (the picture's rows run down).
        EXPECT_EQ(f.at(left + 11, 100 + 12), kRed) << left;
        EXPECT_EQ(f.at(left + 8, 100 + 10), kRed) << left;
        EXPECT_EQ(f.at(left + 5, 100 + 12), kBlack) << left;
        EXPECT_EQ(f.at(left + 17, 100 + 12), kBlack) << left;
        EXPECT_EQ(f.at(left + 11, 100 + 7), kBlack) << left;
        EXPECT_EQ(f.at(left + 11, 100 + 17), kBlack) << left;
    }
}

TEST(Renderer, stretches_the_design_space_over_the_whole_output) {
    RenderFixture f;
    auto* sprite = f.scene().addChild(ck::Sprite::create("red.png"));
    sprite->setAnchor({0, 0});
    sprite->setScale(RenderFixture::kWidth / 20.0f, RenderFixture::kHeight / 20.0f);
    f.draw();
    for (ck::Vec2 p : {ck::Vec2{0.5f, 0.5f}, ck::Vec2{1095.5f, 639.5f}, ck::Vec2{0.5f, 639.5f}, ck::Vec2{548, 320}})
        EXPECT_EQ(f.at(p.x, p.y), kRed) << p.x << ", " << p.y;
}

struct OverlapCase {
    const char* what;
    int redZ;  // red is added first, green second
    int greenZ;
    Rgb onTop;
};

// A row a case, laid out by hand.
// clang-format off
const OverlapCase kOverlaps[] = {
    {"equal z: the later child on top", 0, 0, kGreen},
    {"equal non-zero z: the later child on top", 5, 5, kGreen},
    {"higher z on top though added first", 2, 1, kRed},
    {"lower z below though added later", 0, -3, kRed},
    {"higher z of the later child on top", -2, 4, kGreen},
};
// clang-format on

class Overlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(Overlap, is_decided_by_z_order_then_insertion_order) {
    const OverlapCase& c = GetParam();
    RenderFixture f;
    auto* red = f.scene().addChild(ck::Sprite::create("red.png"), c.redZ);
    auto* green = f.scene().addChild(ck::Sprite::create("green.png"), c.greenZ);
    red->setPosition(200, 200);
    green->setPosition(210, 200);
    f.draw();
    EXPECT_EQ(f.at(205, 200), c.onTop) << c.what;
    EXPECT_EQ(f.at(195, 200), kRed);
    EXPECT_EQ(f.at(218, 200), kGreen);
}

INSTANTIATE_TEST_SUITE_P(Cases, Overlap, ::testing::ValuesIn(kOverlaps));

TEST(Renderer, draws_children_with_negative_z_behind_their_parent_and_the_rest_in_front) {
    RenderFixture f;
    auto* parent = f.scene().addChild(ck::Sprite::create("red.png"));
    parent->setPosition(300, 300);
    auto* behind = parent->addChild(ck::Sprite::create("green.png"), -1);
    behind->setPosition(5, 10);  // overlaps the parent's left half
    auto* front = parent->addChild(ck::Sprite::create("blue.png"), 1);
    front->setPosition(25, 10);  // overlaps the parent's right half
    f.draw();
    EXPECT_EQ(f.at(293, 300), kRed);    // the parent over the child behind it
    EXPECT_EQ(f.at(287, 300), kGreen);  // the part of the child behind that sticks out
    EXPECT_EQ(f.at(307, 300), kBlue);   // the child in front over the parent
}

TEST(Renderer, leaves_out_a_hidden_node_and_everything_under_it) {
    RenderFixture f;
    auto* parent = f.scene().addChild(ck::Sprite::create("red.png"));
    parent->setPosition(300, 300);
    auto* child = parent->addChild(ck::Sprite::create("green.png"));
    child->setPosition(50, 10);
    parent->setVisible(false);
    f.draw();
    EXPECT_EQ(f.at(300, 300), kBlack);
    EXPECT_EQ(f.at(340, 300), kBlack);
}

TEST(Renderer, blends_a_node_by_its_opacity_multiplied_down_the_tree) {
    RenderFixture f;
    auto* under = f.scene().addChild(ck::Sprite::create("blue.png"));
    under->setPosition(200, 200);
    under->setScale(10);
    auto* half = f.scene().addChild(ck::Sprite::create("red.png"));
    half->setPosition(150, 200);
    half->setOpacity(128);
    auto* holder = f.scene().addChild(ck::Node::create());
    holder->setOpacity(128);
    auto* quarter = holder->addChild(ck::Sprite::create("red.png"));
    quarter->setPosition(250, 200);
    quarter->setOpacity(128);
    f.draw();
    EXPECT_PRED3(near, f.at(150, 200), (Rgb{128, 0, 127}), 3) << f.at(150, 200);
    EXPECT_PRED3(near, f.at(250, 200), (Rgb{64, 0, 191}), 3) << f.at(250, 200);
    EXPECT_EQ(f.at(200, 150), kBlue);
}

// A full-screen picture of one colour in a new scene.
std::unique_ptr<ck::Scene> fullScreenScene(const char* picture) {
    auto scene = ck::Scene::create(picture);
    auto* sprite = scene->addChild(ck::Sprite::create(picture));
    sprite->setAnchor({0, 0});
    sprite->setScale(RenderFixture::kWidth / 20.0f, RenderFixture::kHeight / 20.0f);
    return scene;
}

TEST(Renderer, fades_the_old_scene_to_black_at_the_middle_then_the_new_one_in) {
    RenderFixture f;
    f.director().runWithScene(fullScreenScene("red.png"));
    f.director().replaceScene(fullScreenScene("green.png"), 1.0);
    f.director().tick(0);  // the fade starts at the end of this frame
    struct Step {
        double by;
        Rgb expected;
    };
    const Step steps[] = {{0.25, {128, 0, 0}}, {0.25, kBlack}, {0.25, {0, 128, 0}}, {0.3, kGreen}};
    for (const Step& s : steps) {
        f.director().tick(s.by);
        f.draw();
        EXPECT_PRED3(near, f.at(548, 320), s.expected, 3)
            << "at progress " << f.director().transitionProgress() << ": " << f.at(548, 320);
        EXPECT_EQ(f.at(10, 10), f.at(548, 320)) << "the fade covers the whole screen";
    }
}

TEST(Renderer, draws_live_particles_inside_the_area_they_were_emitted_into) {
    RenderFixture f;
    constexpr ck::Vec2 kCentre{400, 300};
    constexpr float kSpread = 30, kSize = 10;
    auto* stream = f.scene().addChild(ck::ParticleSystem::createFireworks(40));
    stream->setPosition(0, 0);
    stream->gravity = {};
    stream->speed = stream->speedVar = 0;
    stream->posVar = {kSpread, kSpread};
    stream->life = 100;
    stream->lifeVar = 0;
    stream->emissionRate = 400;
    stream->startSize = kSize;
    stream->startSizeVar = 0;
    stream->startColor = {2, 0, 0, 1};  // a component above 1 draws at full intensity
    stream->startColorVar = stream->endColorVar = {0, 0, 0, 0};
    stream->endColor = stream->startColor;
    for (int i = 0; i < 12; ++i) f.director().tick(1.0 / 60);
    ASSERT_EQ(stream->liveParticles(), 40);
    // Particles keep their place in the emitter's space, so they go where the emitter goes.
    stream->setPosition(kCentre);
    f.draw();

    const float reach = kSpread + kSize / 2 + 1;
    int lit = 0, strayed = 0, brightest = 0;
    for (int row = 0; row < RenderFixture::kHeight; ++row)
        for (int column = 0; column < RenderFixture::kWidth; ++column) {
            const Rgb c = f.at(column + 0.5f, row + 0.5f);
            if (c == kBlack) continue;
            ++lit;
            brightest = std::max(brightest, c.r);
            if (std::abs(column + 0.5f - kCentre.x) > reach || std::abs(row + 0.5f - kCentre.y) > reach) ++strayed;
            EXPECT_EQ(c.g + c.b, 0);
        }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(strayed, 0);
    EXPECT_GE(brightest, 240);
}

// Keeps the pixels of every texture it is asked to make; draws nothing.
struct RecordingBackend : ck::RenderBackend {
    std::vector<std::vector<std::uint8_t>> made;
    ck::Size outputSize() override { return {RenderFixture::kWidth, RenderFixture::kHeight}; }
    std::uint32_t createTexture(int width, int height, const std::uint8_t* rgba) override {
        made.emplace_back(rgba, rgba + std::size_t(width) * height * 4);
        return std::uint32_t(made.size());
    }
    void addHalvings(std::uint32_t, int, int, const std::uint8_t*) override {}
    void destroyTexture(std::uint32_t) override {}
    void updateTexture(std::uint32_t, int, int, const std::uint8_t*) override {}
    void submit(const ck::DrawList&) override {}
    bool readPixels(ck::Image&) override { return false; }
};

// Memory running short (a phone's trim or low-memory event): of the textures the backend holds, those of
// pictures the last frame did not draw go, those on screen stay; a picture shown again is made again.
TEST(Renderer, on_low_memory_lets_the_textures_not_on_screen_go_and_keeps_those_on_screen) {
    RenderFixture f;
    ck::Node* red = f.scene().addChild(ck::Sprite::create("red.png"));
    red->setPosition(300, 300);
    ck::Node* green = f.scene().addChild(ck::Sprite::create("green.png"));
    green->setPosition(400, 300);
    RecordingBackend window;
    ck::Renderer renderer(window);
    renderer.drawFrame(f.director());
    const std::size_t both = renderer.textureBytes();
    ASSERT_EQ(both, 2u * 20 * 20 * 4);
    green->setVisible(false);
    renderer.drawFrame(f.director());
    EXPECT_EQ(renderer.textureBytes(), both) << "a hidden picture's texture is kept while the scene runs";

    renderer.dropUnusedTextures();
    EXPECT_EQ(renderer.textureBytes(), both / 2) << "the hidden picture's texture goes";
    renderer.drawFrame(f.director());
    EXPECT_EQ(window.made.size(), 2u) << "the picture on screen was not made again";
    green->setVisible(true);
    renderer.drawFrame(f.director());
    EXPECT_EQ(window.made.size(), 3u) << "the hidden one is made again when shown";
    EXPECT_EQ(renderer.textureBytes(), both);
}

// The decoded pixels a picture still holds (one drawn by no backend yet) go the same way.
TEST(TextureCache, on_low_memory_lets_every_pictures_decoded_pixels_go) {
    RenderFixture f;
    f.scene().addChild(ck::Sprite::create("red.png"));
    const ck::Texture* red = f.director().textures().find("red.png");
    ASSERT_NE(red, nullptr);
    ASSERT_FALSE(red->pixels().empty());
    EXPECT_GT(f.director().textures().decodedBytes(), 0u);
    f.director().textures().releaseDecoded();
    EXPECT_FALSE(red->decoded());
    EXPECT_EQ(red->pixels()[0], 255) << "decoded again when asked";
}

TEST(Renderer, decodes_a_picture_when_first_drawn_frees_it_once_uploaded_and_decodes_it_again_for_another_backend) {
    RenderFixture f;
    f.scene().addChild(ck::Sprite::create("red.png"))->setPosition(300, 300);
    const ck::Texture* red = f.director().textures().find("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(red->decoded()) << "only its header is read when it is named";

    RecordingBackend window;
    ck::Renderer renderer(window);
    renderer.drawFrame(f.director());
    renderer.drawFrame(f.director());
    ASSERT_EQ(window.made.size(), 1u) << "made once, kept by the backend";
    EXPECT_FALSE(red->decoded());
    EXPECT_EQ(f.director().textures().decodedBytes(), 0u);

    RecordingBackend other;
    ck::Renderer another(other);
    another.drawFrame(f.director());
    ASSERT_EQ(other.made.size(), 1u);
    EXPECT_EQ(other.made[0], window.made[0]) << "decoded again from the file, the same pixels";
    EXPECT_EQ(other.made[0][0], 255);
    EXPECT_FALSE(red->decoded());
}

}  // namespace
}  // namespace rendertest
