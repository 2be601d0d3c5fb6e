// The node tree: drawing order, bounding boxes, visibility.
#include <gtest/gtest.h>

#include "engine/Director.hpp"
#include "engine/Sprite.hpp"
#include "tests/engine/Fixture.hpp"

using namespace ck;
using enginetest::EngineFixture;

namespace {

// The tests build small trees in the scene the fixture already runs, then compare what the tree
// answers with values worked out by hand. A node is made unattached and handed to its parent
// through addChild; the raw pointer that comes back is what a test goes on to use. Each test gets
// a fixture of its own, so names, z values and positions never carry over from one test to the
// next.
struct NodeTest : ::testing::Test, EngineFixture {
    Scene* scene = runScene();
};

std::vector<std::string> names(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes) out.push_back(n->name());
    return out;
}

// The parent takes ownership through the move, so n is empty afterwards and the caller keeps only
// a borrowed pointer.
Node* named(Node& parent, const std::string& name, int z) {
    auto n = Node::create();
    n->setName(name);
    return parent.addChild(std::move(n), z);
}

TEST_F(NodeTest, ChildrenDrawByZThenByTheOrderTheyWereAdded) {
    named(*scene, "a", 1);
    named(*scene, "b", 0);
    named(*scene, "c", 1);
    named(*scene, "d", -1);
    // "a" and "c" tie at z 1 and keep the order they were added in; "b" at 0 and "d" at -1 go
    // ahead of them.
    EXPECT_EQ(names(scene->sortedChildren()), (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST_F(NodeTest, NegativeZChildrenDrawBeforeTheirParentTheRestAfter) {
    scene->setName("scene");
    Node* parent = named(*scene, "parent", 0);
    named(*parent, "behind", -1);
    named(*parent, "front", 0);
    std::vector<Node*> order;
    Director::collectInDrawOrder(*scene, order);
    EXPECT_EQ(names(order), (std::vector<std::string>{"scene", "behind", "parent", "front"}));
}

TEST_F(NodeTest, ChangingZReordersSiblingsThatWereAlreadySorted) {
    Node* a = named(*scene, "a", 0);
    named(*scene, "b", 0);
    // Sorted once first, so the order below comes from the change of z alone, not from the adds.
    ASSERT_EQ(names(scene->sortedChildren()), (std::vector<std::string>{"a", "b"}));
    // Equal z had put "a" first by age; at 5 against 0 it must now come last.
    a->setLocalZ(5);
    EXPECT_EQ(names(scene->sortedChildren()), (std::vector<std::string>{"b", "a"}));
}

struct BoxCase {
    const char* what;
    float sx, sy, rotation;
    Rect box;
};

TEST_F(NodeTest, BoundingBoxFollowsScaleAndRotationAroundTheCentre) {
    // box100x50.png at (200, 100)
    // A row a case, laid out by hand.
    // clang-format off
    const BoxCase cases[] = {
        {"plain", 1, 1, 0, {150, 75, 250, 125}},
        {"scaled", 2, 0.5f, 0, {100, 87.5f, 300, 112.5f}},
        {"quarter turn", 1, 1, 90, {175, 50, 225, 150}},
        {"half turn", 1, 1, 180, {150, 75, 250, 125}},
        {"scaled and turned", 0.5f, 2, -90, {150, 75, 250, 125}},
        {"scale zero", 0, 1, 0, {200, 75, 200, 125}},
        // Off the quarter turns a box needs all four corners: half extents |w cos| + |h sin|, |w sin| + |h cos|.
        {"stretched wide and turned 30", 2, 0.5f, 30, {107.14746f, 39.17468f, 292.85254f, 160.82532f}},
        {"stretched tall and turned 45", 0.5f, 3, 45, {129.28932f, 29.28932f, 270.71068f, 170.71068f}},
        {"stretched wide and turned -30", 2, 0.5f, -30, {107.14746f, 39.17468f, 292.85254f, 160.82532f}},
    };
    // clang-format on
    for (const BoxCase& c : cases) {
        // The sprites pile up in one scene, which does no harm: a box depends on its own sprite.
        // Take "scaled and turned": 100 x 50 becomes 50 x 100 by scale, and the quarter turn swaps
        // the sides back to 100 x 50, the same box as "plain".
        Sprite* s = scene->addChild(Sprite::create("box100x50.png"));
        s->setPosition(200, 100);
        s->setScale(c.sx, c.sy);
        s->setRotation(c.rotation);
        Rect b = s->boundingBox();
        // Turned corners go through sines and cosines in floating point, hence a tolerance instead
        // of equality.
        EXPECT_NEAR(b.minX, c.box.minX, 1e-3) << c.what;
        EXPECT_NEAR(b.minY, c.box.minY, 1e-3) << c.what;
        EXPECT_NEAR(b.maxX, c.box.maxX, 1e-3) << c.what;
        EXPECT_NEAR(b.maxY, c.box.maxY, 1e-3) << c.what;
    }
}

TEST_F(NodeTest, AHiddenNodeKeepsItsBox) {
    Sprite* s = scene->addChild(Sprite::create("box40x40.png"));
    s->setPosition(20, 20);
    s->setVisible(false);
    EXPECT_EQ(s->boundingBox(), (Rect{0, 0, 40, 40}));
}

struct HitCase {
    Vec2 p;
    bool inside;
};

TEST_F(NodeTest, APointOnTheEdgeOfABoxCountsAsInside) {
    const Rect box{10, 20, 30, 40};
    const HitCase cases[] = {
        {{10, 20}, true}, {{30, 40}, true}, {{20, 30}, true}, {{9.99f, 30}, false}, {{20, 40.01f}, false}};
    for (const HitCase& c : cases) EXPECT_EQ(box.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST_F(NodeTest, ChildrenLiveInTheParentsSpace) {
    Node* group = scene->addChild(Node::create());
    group->setPosition(-290, 250);
    Sprite* s = group->addChild(Sprite::create("box40x40.png"));
    s->setPosition(600, 100);
    // (20, 20) lies in the sprite's own space, measured from its corner. It lands on (600, 100) in
    // the group, and the group's offset (-290, 250) makes that (310, 350).
    Vec2 world = s->nodeToWorld().apply({20, 20});  // the sprite's centre
    EXPECT_NEAR(world.x, 310, 1e-3);
    EXPECT_NEAR(world.y, 350, 1e-3);
    EXPECT_EQ(s->boundingBox(), (Rect{580, 80, 620, 120})) << "the box is in the parent's space";
}

TEST_F(NodeTest, RemovingANodeReleasesItsSubtree) {
    // The fixture's scene is already counted here, so only the difference matters: the group and
    // its two children make 3.
    const long before = Node::liveCount();
    Node* group = scene->addChild(Node::create());
    group->addChild(Node::create());
    group->addChild(Sprite::create("box40x40.png"));
    EXPECT_EQ(Node::liveCount(), before + 3);
    group->removeFromParent();
    EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
