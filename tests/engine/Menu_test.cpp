// Menus of image items: a press follows the finger on and off its item, a
// disabled item lets the touch through, the topmost of overlapping items is
// pressed, and items are hit in the menu's own space.
#include "engine/Menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.hpp"
#include "tests/engine/Fixture.hpp"

using namespace ck;
using enginetest::EngineFixture;

namespace {

struct MenuTest : ::testing::Test, EngineFixture {
    Scene* scene = runScene();
    Menu* menu = scene->addChild(Menu::create(), 1);
    std::vector<std::string> activated;

    // A 40 x 40 item named `name` centred on `at`, which logs its activations.
    MenuItemImage* item(const std::string& name, Vec2 at, int z = 0) {
        auto made = MenuItemImage::create("box40x40.png", "box20x10.png",
                                          [this](MenuItemImage* sender) { activated.push_back(sender->name()); });
        made->setName(name);
        made->setPosition(at);
        return menu->addChild(std::move(made), z);
    }
    void tap(Vec2 p) {
        director().touchBegan(0, p);
        director().touchEnded(0, p);
    }
};

TEST_F(MenuTest, APressFollowsTheFingerOffItsItemAndBackAndActivatesOnlyWhereTheTouchEnds) {
    MenuItemImage* play = item("play", {100, 100});
    MenuItemImage* quit = item("quit", {300, 100});
    director().touchBegan(0, {100, 100});
    director().touchMoved(0, {200, 100});
    EXPECT_FALSE(play->isSelected()) << "off every item";
    director().touchMoved(0, {300, 100});
    EXPECT_TRUE(quit->isSelected()) << "the item under the finger is pressed";
    EXPECT_EQ(quit->pictureName(), "box20x10.png");
    director().touchMoved(0, {105, 95});
    EXPECT_FALSE(quit->isSelected());
    EXPECT_TRUE(play->isSelected());
    director().touchEnded(0, {105, 95});
    EXPECT_FALSE(play->isSelected());
    EXPECT_EQ(activated, std::vector<std::string>{"play"});
}

TEST_F(MenuTest, ADisabledItemTakesNoTouchAndNeverActivates) {
    MenuItemImage* play = item("play", {100, 100});
    play->setEnabled(false);
    std::vector<std::string> below;
    Node* layer = scene->addChild(Node::create(), 0);
    auto listener = std::make_unique<TouchListener>();
    listener->began = [&](const Touch&) {
        below.push_back("began");
        return false;
    };
    layer->addTouchListener(std::move(listener));
    tap({100, 100});
    play->activate();
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(below, std::vector<std::string>{"began"}) << "the touch went on to the layer below";
}

TEST_F(MenuTest, OfOverlappingItemsTheOneDrawnOnTopIsPressed) {
    MenuItemImage* high = item("high", {100, 100}, 2);
    item("first", {110, 100});
    item("second", {120, 100});
    tap({110, 100});
    // Under the two others; of those, the one added last is drawn on top.
    high->setLocalZ(-1);
    tap({110, 100});
    EXPECT_EQ(activated, (std::vector<std::string>{"high", "second"}));
}

TEST_F(MenuTest, ItemsAreHitWhereTheyStandInAMovedAndScaledMenu) {
    menu->setPosition(500, 200);
    menu->setScale(2);
    item("play", {10, 10});
    // Where the menu draws the item's centre: its own (10, 10) doubled and moved.
    const Vec2 drawn = menu->nodeToWorld().apply({10, 10});
    tap({10, 10});
    EXPECT_TRUE(activated.empty()) << "the item's own coordinates are not where it is drawn";
    tap(drawn);
    tap({drawn.x + 39, drawn.y});
    tap({drawn.x + 41, drawn.y});
    EXPECT_EQ(activated, (std::vector<std::string>{"play", "play"})) << "the item is 80 points wide on screen";
}

TEST_F(MenuTest, ANewTouchAfterAPressWhoseEndNeverCameLiftsTheOldPress) {
    MenuItemImage* play = item("play", {100, 100});
    MenuItemImage* quit = item("quit", {300, 100});
    director().touchBegan(0, {100, 100});
    director().touchBegan(1, {300, 100});
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(quit->isSelected());
    director().touchEnded(1, {300, 100});
    EXPECT_EQ(activated, std::vector<std::string>{"quit"});
}

}  // namespace
