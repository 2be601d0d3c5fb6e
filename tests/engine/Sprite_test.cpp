// Sprites: the picture's size, the cache, a missing picture, and the one quad
// a sprite adds to a frame over its content.
#include "engine/Sprite.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/DrawList.hpp"
#include "engine/Errors.hpp"
#include "tests/engine/Fixture.hpp"

using namespace ck;
using enginetest::EngineFixture;

namespace {

struct SpriteTest : ::testing::Test, EngineFixture {
    Scene* scene = runScene();

    // What the sprite adds to an empty frame, drawn through its own node-to-world transform.
    DrawList drawn(const Sprite& s, float opacity = 1) {
        // The sprite is drawn directly into a list of its own, not through the director, so the
        // batches and quads counted by the tests are this sprite's alone.
        DrawList list;
        list.clear({2000, 2000});
        s.draw(list, s.nodeToWorld(), opacity);
        return list;
    }
};

// Comparing the addresses of the two textures shows that both sprites share one loaded picture;
// equal sizes alone would not.
TEST_F(SpriteTest, TakesItsPicturesSizeAndTheCacheLoadsAPictureOnce) {
    Sprite* a = scene->addChild(Sprite::create("box20x10.png"));
    Sprite* b = scene->addChild(Sprite::create("box20x10.png"));
    EXPECT_EQ(a->contentSize(), (Size{20, 10}));
    EXPECT_EQ(&a->texture(), &b->texture());
    EXPECT_EQ(a->pictureName(), "box20x10.png");
}

TEST_F(SpriteTest, AMissingPictureIsAnErrorNamingTheFile) {
    std::string message;
    // Throwing from the handler brings control back to the test, where the message can be caught.
    // If no error is raised the message stays empty and the check at the end fails.
    auto previous = setFatalHandler([&](const std::string& m) { throw std::runtime_error(m); });
    try {
        Sprite::create("no_such_picture.png");
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    // Restored before the check, so the throwing handler does not stay in place for tests that
    // follow in the same process.
    setFatalHandler(std::move(previous));
    EXPECT_NE(message.find("\"no_such_picture.png\""), std::string::npos) << message;
}

// The opacity is the argument given to draw, not the node's own. It goes into alpha only: red
// stays at 255, so the colour is not multiplied by the opacity. The sprite is 80 points wide after
// scaling and centred on (100, 100), hence 60 to 140.
TEST_F(SpriteTest, DrawsOneQuadOfItsPictureOverItsContentWithItsOpacityAsAlpha) {
    Sprite* s = scene->addChild(Sprite::create("box40x40.png"));
    s->setPosition(100, 100);
    s->setScale(2);
    const DrawList list = drawn(*s, 0.5f);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, &s->texture());
    ASSERT_EQ(list.quadCount(), 1u);
    // Bottom left, bottom right, top right, top left of the 40 x 40 picture, doubled about its centre.
    const Vec2 corners[] = {{60, 60}, {140, 60}, {140, 140}, {60, 140}};
    for (int k = 0; k < 4; ++k) {
        const Vertex& v = list.vertices()[std::size_t(k)];
        EXPECT_NEAR(v.x, corners[k].x, 1e-3) << "corner " << k;
        EXPECT_NEAR(v.y, corners[k].y, 1e-3) << "corner " << k;
        EXPECT_EQ(v.color.a, channelByte(0.5f)) << "corner " << k;
        EXPECT_EQ(v.color.r, 255) << "corner " << k;
    }
}

// Setting a texture swaps the picture but leaves the content size alone, so the 20 x 10 picture is
// stretched over 40 x 40. Vertices 0 and 2 are opposite corners, and their difference gives the
// drawn width and height.
TEST_F(SpriteTest, AnotherPictureIsDrawnAtTheSizeTheSpriteAlreadyHad) {
    Sprite* s = scene->addChild(Sprite::create("box40x40.png"));
    s->setTexture(*director().textures().load("box20x10.png"));
    EXPECT_EQ(s->pictureName(), "box20x10.png");
    EXPECT_EQ(s->contentSize(), (Size{40, 40}));
    const DrawList list = drawn(*s);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, director().textures().find("box20x10.png"));
    EXPECT_NEAR(list.vertices()[2].x - list.vertices()[0].x, 40, 1e-3);
    EXPECT_NEAR(list.vertices()[2].y - list.vertices()[0].y, 40, 1e-3);
}

}  // namespace
