// Layout rows: what a row makes (sprite, group, emitter, menu item), its name,
// field, place, z and look, runs of like nodes, arrivals and their callbacks.
#include "toolkit/BuildTable.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Errors.hpp"
#include "engine/Sprite.hpp"
#include "tests/support/Recorder.hpp"
#include "toolkit/OneBased.hpp"

namespace {

// Builds small layouts from static row tables and checks the nodes that come out. Layout is both
// the layer the nodes are added to and the object whose fields the rows fill, so the tests read
// results through its pointers. The fixture writes two pictures and puts a Layout in a running
// scene; each table test then calls buildRows or buildMenu, and the arrival test also steps the
// recorder's frames. The two counters show how often the callbacks ran.
struct Layout : ck::Layer {
    ck::Sprite* bottle = nullptr;
    OneBased<ck::Sprite*, 3> pieces;
    ck::Node* tray = nullptr;
    ck::Sprite* onTray = nullptr;
    ck::ParticleSystem* steam = nullptr;
    ck::MenuItemImage* yes = nullptr;
    int arrivals = 0;
    int taps = 0;
    void arrived() { ++arrivals; }
    void tapped(ck::MenuItemImage*) { ++taps; }
};

// Rows keep the address of these settings, so they live at namespace scope and outlast every table
// that points to them.
constexpr EmitterSettings kPuffs{.total = 10, .life = 1.0f, .angle = 90, .startSize = 10, .endSize = 10};

class BuildTable : public ::testing::Test {
protected:
    BuildTable() {
        recorder.writePicture("a.png", 20, 10);
        recorder.writePicture("b.png", 4, 4);
        // The scene takes ownership through the unique_ptr; the fixture keeps only the returned
        // pointer, which is valid while the scene holds the layer.
        layout = scene->addChild(std::make_unique<Layout>());
    }
    // Must stay above scene: members are initialised in declaration order, and scene's initialiser
    // calls the recorder.
    gametest::Recorder recorder;
    ck::Scene* scene = recorder.runScene();
    Layout* layout = nullptr;
};

TEST_F(BuildTable, EachRowMakesItsNodeInRowOrderAndKeepsItInItsField) {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Layout> rows[] = {
        {.picture = "a.png", .at = {548, 320}},
        {.node = FIELD(bottle), .picture = "a.png", .at = {10, 20}, .z = 2, .look = {true, 0.5f, 2, 100}},
        {.node = FIELD(tray), .at = {100, 0}},
        {.node = FIELD(onTray), .picture = "b.png", .parent = "tray", .at = {1, 2}},
        {.node = FIELD(steam), .at = {5, 5}, .z = 1, .look = kHidden, .emitter = &kPuffs},
    };
    // clang-format on
    buildRows(*layout, std::span<const Row<Layout>>(rows));

    // Five rows give four direct children, because onTray hangs under tray.
    ASSERT_EQ(layout->childCount(), 4u);
    // The unnamed sprite sorts first: it and tray share the default z and its row comes earlier,
    // while steam has z 1 and bottle z 2.
    EXPECT_EQ(layout->sortedChildren()[0]->pictureName(), "a.png");
    EXPECT_EQ(layout->sortedChildren()[0]->name(), "") << "a row without a field makes an unnamed node";
    ASSERT_NE(layout->bottle, nullptr);
    EXPECT_EQ(layout->bottle->name(), "bottle");
    EXPECT_EQ(layout->bottle->position(), (ck::Vec2{10, 20}));
    EXPECT_EQ(layout->bottle->localZ(), 2);
    // The row's look {true, 0.5f, 2, 100} reads as hidden, x scale, y scale and opacity, so a
    // leading true means not visible.
    EXPECT_FALSE(layout->bottle->isVisible());
    EXPECT_EQ(layout->bottle->scaleX(), 0.5f);
    EXPECT_EQ(layout->bottle->scaleY(), 2);
    EXPECT_EQ(layout->bottle->opacity(), 100);
    ASSERT_NE(layout->tray, nullptr);
    EXPECT_EQ(layout->tray->pictureName(), "") << "a row without a picture makes an empty group node";
    EXPECT_EQ(layout->onTray->parent(), layout->tray);
    ASSERT_NE(layout->steam, nullptr);
    EXPECT_GE(layout->steam->liveParticles(), 0) << "an emitter row makes a particle system";
}

TEST_F(BuildTable, ARowWithACountMakesThatManyNodesNamedByNumber) {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Layout> rows[] = {
        {.node = FIELD_EACH(pieces), .picture = "b.png", .at = {7, 8}, .z = 3, .look = kHidden, .count = 3},
    };
    // clang-format on
    buildRows(*layout, std::span<const Row<Layout>>(rows));
    for (int k = 1; k <= 3; ++k) {
        ASSERT_NE(layout->pieces[k], nullptr) << k;
        // The number in the name is the one-based index, so the three nodes run from "pieces[1]"
        // to "pieces[3]".
        EXPECT_EQ(layout->pieces[k]->name(), "pieces[" + std::to_string(k) + "]");
        EXPECT_EQ(layout->pieces[k]->position(), (ck::Vec2{7, 8}));
        EXPECT_EQ(layout->pieces[k]->localZ(), 3);
        EXPECT_FALSE(layout->pieces[k]->isVisible());
    }
    // Guards against one node being stored in every slot, which the checks on place, z and look
    // would not notice.
    EXPECT_NE(layout->pieces[1], layout->pieces[2]);
}

TEST_F(BuildTable, AnArrivalWaitsMovesHoldsAndThenCallsBack) {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Layout> rows[] = {
        {.node = FIELD(bottle), .picture = "a.png", .at = {0, 0}, .arrive = slideIn({120, 0}, 1.0),
         .arrived = &Layout::arrived},
    };
    // clang-format on
    buildRows(*layout, std::span<const Row<Layout>>(rows));
    // At 60 frames a second the arrival spans 180 frames: x is still 0 after 60, 120 after 120,
    // and the callback has run once by 180.
    recorder.frames(60);
    EXPECT_NEAR(layout->bottle->position().x, 0, 1e-3) << "the first second is a wait";
    recorder.frames(60);
    EXPECT_NEAR(layout->bottle->position().x, 120, 1e-3);
    EXPECT_EQ(layout->arrivals, 0) << "then it holds for a second";
    recorder.frames(60);
    EXPECT_EQ(layout->arrivals, 1);
}

TEST_F(BuildTable, AParentThatNoEarlierRowMadeStopsTheBuildNamingTheRow) {
    static const Row<Layout> rows[] = {{.node = FIELD(onTray), .picture = "b.png", .parent = "tray"}};
    // Turns the fatal error into an exception the test can catch, and keeps the old handler so
    // that it can be put back.
    auto previous = ck::setFatalHandler([](const std::string& m) { throw std::runtime_error(m); });
    try {
        buildRows(*layout, std::span<const Row<Layout>>(rows));
        // Records the failure without leaving the function, so the handler is still restored
        // below; FAIL() would return at once.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"onTray\" names a missing parent \"tray\""), std::string::npos) << message;
    }
    ck::setFatalHandler(std::move(previous));
}

TEST_F(BuildTable, MenuRowsMakeItemsThatCallTheSceneBack) {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Layout> rows[] = {
        {.node = FIELD(yes), .picture = "a.png", .selected = "b.png", .at = {50, 60}, .tapped = &Layout::tapped},
        {.picture = "b.png", .selected = "a.png", .look = kHidden, .tapped = &Layout::tapped},
    };
    // clang-format on
    auto menu = buildMenu(*layout, std::span<const Row<Layout>>(rows));
    // The items are children of the returned menu, while their fields and callbacks belong to the
    // layout.
    ASSERT_EQ(menu->childCount(), 2u);
    ASSERT_NE(layout->yes, nullptr);
    EXPECT_EQ(layout->yes->name(), "yes");
    EXPECT_EQ(layout->yes->position(), (ck::Vec2{50, 60}));
    // The second row has no field, so its item can only be reached through the menu's children.
    EXPECT_FALSE(menu->sortedChildren()[1]->isVisible());
    layout->yes->activate();
    EXPECT_EQ(layout->taps, 1);
}

TEST(OneBasedArray, HoldsItemsOneToNAndRefusesAnIndexOutsideThem) {
    OneBased<int, 3> items;
    items[1] = 10;
    items[3] = 30;
    EXPECT_EQ(items[1], 10);
    EXPECT_EQ(items[3], 30);
    EXPECT_THROW(items[0], std::out_of_range);
    EXPECT_THROW(items[4], std::out_of_range);
    // Indexing through a const reference needs an operator callable on a const array, and that
    // path must check the range too.
    const OneBased<int, 3>& kept = items;
    EXPECT_THROW(kept[4], std::out_of_range);
}

}  // namespace
