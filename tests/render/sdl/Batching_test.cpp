// The frame as batches: pictures that share a texture and blend mode are one
// draw, and each texture reaches the backend once, however many frames follow.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>

#include "engine/DrawList.hpp"
#include "engine/Layer.hpp"
#include "engine/Menu.hpp"
#include "engine/Particles.hpp"
#include "engine/Renderer.hpp"
#include "engine/Sprite.hpp"
#include "tests/render/Fixture.hpp"

namespace rendertest {
namespace {

// A backend that keeps what it is given instead of drawing it.
class KeepingBackend : public ck::RenderBackend {
public:
    ck::Size outputSize() override { return {RenderFixture::kWidth, RenderFixture::kHeight}; }
    // The handle is the count of textures made so far, so the first is 1 and 0 stays free to mean
    // "not on the backend". Destroying a texture does not shorten the list, so a picture that is
    // made again gets a higher number than it had before.
    std::uint32_t createTexture(int w, int h, const std::uint8_t*) override {
        sizes.push_back({float(w), float(h)});
        return std::uint32_t(sizes.size());
    }
    void addHalvings(std::uint32_t handle, int, int, const std::uint8_t*) override { halved.push_back(handle); }
    void destroyTexture(std::uint32_t handle) override { destroyed.push_back(handle); }
    void updateTexture(std::uint32_t, int, int, const std::uint8_t*) override {}
    // The handles are replaced on each submit, while the other lists keep growing from frame to
    // frame. A test that reads the handles therefore sees the last frame alone.
    void submit(const ck::DrawList& list) override {
        handles.clear();
        for (const ck::Batch& b : list.batches()) handles.push_back(b.handle);
    }
    bool readPixels(ck::Image&) override { return false; }

    std::vector<ck::Size> sizes;           // of every texture made, in order
    std::vector<std::uint32_t> handles;    // of the batches of the last frame
    std::vector<std::uint32_t> destroyed;  // in order
    std::vector<std::uint32_t> halved;     // in order
};

TEST(Batching, only_a_picture_drawn_at_half_its_pixels_or_less_is_given_its_halvings_once) {
    RenderFixture f;
    f.scene().addChild(ck::Sprite::create("red.png"))->setPosition(100, 100);
    ck::Sprite* small = f.scene().addChild(ck::Sprite::create("green.png"));
    small->setPosition(200, 100);
    // At 0.6 more than half of the picture's pixels are still drawn, so the first frame must ask
    // for no halvings. The step to 0.4 below crosses the limit.
    small->setScale(0.6f);
    KeepingBackend backend;
    ck::Renderer renderer(backend);
    renderer.drawFrame(f.director());
    EXPECT_TRUE(backend.halved.empty());
    small->setScale(0.4f);
    renderer.drawFrame(f.director());
    // The second frame at the same scale is what shows "once": the list must still hold a single
    // handle after it.
    renderer.drawFrame(f.director());
    EXPECT_EQ(backend.halved, std::vector<std::uint32_t>{f.director().textures().find("green.png")->backendId});
}

TEST(Batching, once_a_new_scene_runs_alone_the_textures_it_does_not_draw_are_let_go_and_made_again_when_drawn) {
    RenderFixture f;
    f.scene().addChild(ck::Sprite::create("red.png"))->setPosition(100, 100);
    f.scene().addChild(ck::Sprite::create("green.png"))->setPosition(200, 100);
    KeepingBackend backend;
    ck::Renderer renderer(backend);
    // This frame gives both textures their handles. Without it there would be no handle of the red
    // picture to look for later.
    renderer.drawFrame(f.director());
    ck::Texture& red = *f.director().textures().find("red.png");
    const ck::Texture& green = *f.director().textures().find("green.png");
    // The number is copied because the texture's own backendId goes back to 0 when it is let go.
    const std::uint32_t redHandle = red.backendId;

    auto next = ck::Scene::create("next");
    ck::Sprite* shown = next->addChild(ck::Sprite::create("green.png"));
    shown->setPosition(200, 100);
    // The move empties the local pointer, so the sprite is reached through the plain pointer taken
    // before it.
    f.director().replaceScene(std::move(next), 0.5);
    f.director().tick(0.1);
    renderer.drawFrame(f.director());
    EXPECT_TRUE(backend.destroyed.empty()) << "the fade still shows the scene going out";
    // Together with the 0.1 s above, 1.1 s have passed, well beyond the 0.5 s fade, so the next
    // frame draws the new scene alone.
    f.director().tick(1.0);
    renderer.drawFrame(f.director());
    EXPECT_NE(std::find(backend.destroyed.begin(), backend.destroyed.end(), redHandle), backend.destroyed.end());
    EXPECT_EQ(red.backendId, 0u);
    // Both scenes draw the green picture, so it keeps a handle while the red one loses its own.
    EXPECT_NE(green.backendId, 0u);

    shown->setTexture(red);
    renderer.drawFrame(f.director());
    // A greater handle proves that the texture was made anew, since the backend counts upwards and
    // does not hand a number out twice.
    EXPECT_GT(red.backendId, redHandle);
    EXPECT_EQ(backend.handles, std::vector<std::uint32_t>{red.backendId});
}

TEST(Batching, draws_many_sprites_sharing_a_texture_as_one_batch) {
    RenderFixture f;
    constexpr int kSprites = 300;
    for (int i = 0; i < kSprites; ++i) {
        auto* s = f.scene().addChild(ck::Sprite::create("red.png"), i % 3);
        // The grid has 50 columns and 6 rows. The last sprite, i = 299, stands at x = 20 + 49 * 20
        // = 1000 and y = 20 + 5 * 30 = 170, so none is left out for being off the screen.
        s->setPosition(20.0f + float(i % 50) * 20, 20.0f + float(i / 50) * 30);
        s->setRotation(float(i));
    }
    KeepingBackend backend;
    ck::Renderer renderer(backend);
    const ck::DrawList& list = renderer.buildFrame(f.director());
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].vertexCount, 4u * kSprites);
    EXPECT_EQ(list.quadCount(), std::size_t(kSprites));
}

TEST(Batching, starts_a_new_batch_where_the_texture_or_blend_mode_changes) {
    RenderFixture f;
    // The five pictures lie on the same spot, so their order matters: the last red one must be
    // drawn over the green ones and cannot join the first batch.
    for (const char* picture : {"red.png", "red.png", "green.png", "green.png", "red.png"})
        f.scene().addChild(ck::Sprite::create(picture))->setPosition(100, 100);
    auto* sparks = f.scene().addChild(ck::ParticleSystem::createFireworks(200));
    auto* glow = f.scene().addChild(ck::ParticleSystem::createFireworks(200));
    glow->additive = true;
    // Half a second of ticks lets both systems emit. Each needs more than one live particle, or a
    // single batch for it would prove nothing about sharing.
    for (int i = 0; i < 30; ++i) f.director().tick(1.0 / 60);
    ASSERT_GT(sparks->liveParticles(), 1);
    ASSERT_GT(glow->liveParticles(), 1);

    KeepingBackend backend;
    ck::Renderer renderer(backend);
    const ck::DrawList& list = renderer.buildFrame(f.director());
    std::vector<std::pair<std::string, ck::BlendMode>> runs;
    for (const ck::Batch& b : list.batches()) runs.emplace_back(b.texture->file(), b.blend);
    // Both systems draw the same dot texture, so the blend mode alone separates the last two
    // batches.
    const std::string dot = f.director().textures().particleDot()->file();
    const std::vector<std::pair<std::string, ck::BlendMode>> expected = {{"red.png", ck::BlendMode::Alpha},
                                                                         {"green.png", ck::BlendMode::Alpha},
                                                                         {"red.png", ck::BlendMode::Alpha},
                                                                         {dot, ck::BlendMode::Alpha},
                                                                         {dot, ck::BlendMode::Additive}};
    EXPECT_EQ(runs, expected);
}

TEST(Batching, hands_each_texture_to_the_backend_once_over_many_frames) {
    RenderFixture f;
    f.scene().addChild(ck::Sprite::create("red.png"))->setPosition(100, 100);
    f.scene().addChild(ck::Sprite::create("twotone.png"))->setPosition(200, 100);
    f.scene().addChild(ck::Sprite::create("red.png"))->setPosition(300, 100);
    KeepingBackend backend;
    ck::Renderer renderer(backend);
    for (int frame = 0; frame < 5; ++frame) renderer.drawFrame(f.director());
    const std::vector<ck::Size> made = {{20, 20}, {40, 20}};
    EXPECT_EQ(backend.sizes, made);
    // Three sprites make two textures: red is 1 and twotone is 2. The second red sprite reuses
    // handle 1 but needs its own batch, because twotone comes between them.
    const std::vector<std::uint32_t> handles = {1, 2, 1};
    EXPECT_EQ(backend.handles, handles);
}

TEST(Batching, leaves_out_pictures_wholly_outside_the_screen) {
    RenderFixture f;
    // The picture is 20 pixels wide, so at x = -100 it ends well left of the screen wherever its
    // anchor is.
    f.scene().addChild(ck::Sprite::create("red.png"))->setPosition(-100, 300);
    f.scene().addChild(ck::Sprite::create("red.png"))->setPosition(548, 900);
    f.scene().addChild(ck::Sprite::create("red.png"))->setPosition(1095, 639);  // a corner still shows
    KeepingBackend backend;
    ck::Renderer renderer(backend);
    EXPECT_EQ(renderer.buildFrame(f.director()).quadCount(), 1u);
}

TEST(Batching, draws_a_menu_item_with_its_current_picture) {
    RenderFixture f;
    auto* menu = f.scene().addChild(ck::Menu::create());
    auto* item = menu->addItem(ck::MenuItemImage::create("red.png", "green.png", nullptr));
    item->setPosition(100, 100);
    KeepingBackend backend;
    ck::Renderer renderer(backend);
    EXPECT_EQ(renderer.buildFrame(f.director()).batches()[0].texture->file(), "red.png");
    item->setSelected(true);
    // No tick is needed in between: the picture is chosen while the frame is built, so the new
    // selection shows in the very next list.
    EXPECT_EQ(renderer.buildFrame(f.director()).batches()[0].texture->file(), "green.png");
}

}  // namespace
}  // namespace rendertest
