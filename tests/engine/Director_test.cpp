// The director: touch priority and claiming, menus, keys, and replacing
// scenes through a fade.
#include <gtest/gtest.h>

#include "engine/Action.hpp"
#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"
#include "tests/engine/Fixture.hpp"

using namespace ck;
using enginetest::EngineFixture;

namespace {

// Starts with a running scene named "First"; the listeners write what they hear to log, so a test
// checks who was asked and in which order.
struct DirectorTest : ::testing::Test, EngineFixture {
    Scene* scene = runScene("First");
    std::vector<std::string> log;

    // A node with a listener that logs and answers `claim`.
    Node* listening(Node& parent, const std::string& name, int z, bool claim, bool swallow) {
        Node* n = parent.addChild(Node::create(), z);
        auto l = std::make_unique<TouchListener>();
        l->swallow = swallow;
        // The name and the answer are captured by value, because the listener lives on in the node
        // after this method has returned.
        l->began = [this, name, claim](const Touch&) {
            log.push_back(name + " began");
            return claim;
        };
        l->ended = [this, name](const Touch&) { log.push_back(name + " ended"); };
        n->addTouchListener(std::move(l));
        return n;
    }
    // One finger, id 0, pressed and let go at the same point. The end is heard by listeners that
    // claimed the beginning.
    void tap(Vec2 p = {10, 10}) {
        director().touchBegan(0, p);
        director().touchEnded(0, p);
    }
};

TEST_F(DirectorTest, TheTopmostDrawnListenerIsAskedFirst) {
    listening(*scene, "low", 0, false, true);
    listening(*scene, "high", 1, false, true);
    listening(*scene, "later", 0, false, true);
    tap();
    // The higher z comes first. "low" and "later" share z 0, where the one added later is drawn on
    // top and so is asked earlier.
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "later began", "low began"}));
}

TEST_F(DirectorTest, AClaimingSwallowingListenerGetsTheWholeTouchAndHidesItFromOthers) {
    listening(*scene, "below", 0, true, true);
    listening(*scene, "top", 1, true, true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "top ended"}));
}

TEST_F(DirectorTest, ABeganThatReturnsFalseClaimsNothingEvenWithSwallow) {
    listening(*scene, "below", 0, true, false);
    listening(*scene, "top", 1, false, true);
    tap();
    // Swallowing takes effect only together with a claim. "top" declines, so "below" is asked,
    // claims the touch and is the one to hear its end.
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "below began", "below ended"}));
}

TEST_F(DirectorTest, AMenuActivatesAnItemWhenTheTouchEndsOnIt) {
    Menu* menu = scene->addChild(Menu::create(), 3);
    std::vector<MenuItemImage*> activated;
    auto cb = [&](MenuItemImage* sender) { activated.push_back(sender); };
    MenuItemImage* item = menu->addItem(MenuItemImage::create("box40x40.png", "box20x10.png", cb));
    item->setPosition(100, 100);
    // Lies under the menu and declines each touch, so the log shows just those touches that the
    // menu let through.
    listening(*scene, "layer", 0, false, true);

    director().touchBegan(0, {100, 100});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->pictureName(), "box20x10.png") << "the selected picture shows while pressed";
    director().touchEnded(0, {100, 100});
    EXPECT_EQ(activated, std::vector<MenuItemImage*>{item});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(log.empty()) << "the menu swallowed the touch";

    director().touchBegan(0, {100, 100});
    // Far outside the 40 by 40 item at (100, 100), so the press is dropped without a callback.
    director().touchEnded(0, {300, 300});
    EXPECT_EQ(activated.size(), 1u) << "a touch that ends off the item does not activate it";

    item->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"layer began"})) << "a hidden item lets the touch through";

    item->setVisible(true);
    // The item itself is visible again here; hiding its parent is enough to keep touches from it.
    menu->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(activated.size(), 1u) << "a hidden menu takes no touch";
}

TEST_F(DirectorTest, GoingToTheBackgroundCancelsAMenuPressWithoutActivatingTheItem) {
    Menu* menu = scene->addChild(Menu::create(), 3);
    int activated = 0;
    MenuItemImage* item =
        menu->addItem(MenuItemImage::create("box40x40.png", "box20x10.png", [&](MenuItemImage*) { ++activated; }));
    item->setPosition(100, 100);

    director().touchBegan(0, {100, 100});
    ASSERT_TRUE(item->isSelected());
    // Stopping the animation cancels the press at once, before a release arrives.
    director().stopAnimation();
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(item->pictureName(), "box40x40.png") << "the normal picture shows again";
    director().touchEnded(0, {100, 100});
    director().startAnimation();
    // The release is sent twice, once while stopped and once after the restart, and neither may
    // find a press to finish.
    director().touchEnded(0, {100, 100});
    frames(1);
    EXPECT_EQ(activated, 0) << "a cancelled press activates nothing, whenever its release comes";
    EXPECT_FALSE(item->isSelected());

    tap({100, 100});
    EXPECT_EQ(activated, 1) << "the menu is back at rest and takes the next tap";
}

TEST_F(DirectorTest, GoingToTheBackgroundEndsEveryClaimedTouchAsCancelledWhereItWasLastSeen) {
    Node* claiming = listening(*scene, "claiming", 1, true, false);
    // A plain pointer into the list the node owns, good for as long as the node keeps its
    // listener.
    auto* l = claiming->touchListeners().front().get();
    std::vector<Vec2> cancelledAt;
    l->cancelled = [&](const Touch& t) {
        log.push_back("claiming cancelled " + std::to_string(t.id));
        cancelledAt.push_back(t.location);
    };
    listening(*scene, "lapsing", 0, true, false);  // claims, and has no cancelled handler
    listening(*scene, "declining", 2, false, false);

    director().touchBegan(3, {10, 10});
    // Moves the last known place from (10, 10) to (30, 40). The cancellation comes without a point
    // of its own, so it must report this one.
    director().touchMoved(3, {30, 40});
    director().stopAnimation();
    director().startAnimation();
    director().touchEnded(3, {30, 40});
    EXPECT_EQ(log,
              (std::vector<std::string>{"declining began", "claiming began", "lapsing began", "claiming cancelled 3"}))
        << "no ended follows a cancelled touch; a listener without a cancelled handler hears nothing";
    EXPECT_EQ(cancelledAt, (std::vector<Vec2>{{30, 40}}));

    log.clear();
    // The first stop already dropped the claims, so this one finds nothing to cancel.
    director().stopAnimation();
    EXPECT_TRUE(log.empty()) << "with no touch in progress nothing is cancelled";
}

// How a touch can go on after the node it claimed is gone.
const std::pair<const char*, void (*)(Director&)> kTouchGoesOn[] = {
    {"ends",
     [](Director& d) {
         d.touchEnded(0, {20, 20});
     }},
    {"moves",
     [](Director& d) {
         d.touchMoved(0, {20, 20});
     }},
    {"is cut off by the background",
     [](Director& d) {
         d.stopAnimation();
         d.startAnimation();
     }},
    {"begins again",
     [](Director& d) {
         // The same id begins anew while its old claim would still be open, which is when an
         // earlier claim gets cancelled; with the node gone there must be none.
         d.touchBegan(0, {500, 500});
         d.touchEnded(0, {500, 500});
     }},
};

TEST_F(DirectorTest, ANodeRemovedWithAFingerOnItTakesItsClaimAlong) {
    // Under the sanitizers a claim that outlived its listener is a use after free in the director.
    for (const auto& [how, goOn] : kTouchGoesOn) {
        log.clear();
        Node* held = listening(*scene, "held", 1, true, false);
        // This reference ends with the node, so the handlers are set before the removal and l is
        // not used after it.
        TouchListener& l = *held->touchListeners().front();
        l.moved = [this](const Touch&) { log.push_back("held moved"); };
        l.cancelled = [this](const Touch&) { log.push_back("held cancelled"); };
        director().touchBegan(0, {10, 10});
        held->removeFromParent();
        goOn(director());
        // A further end for each row: a claim left behind by the step before would still log "held
        // ended" here.
        director().touchEnded(0, {20, 20});
        EXPECT_EQ(log, std::vector<std::string>{"held began"}) << "a touch that " << how;
    }
}

TEST_F(DirectorTest, AListenerWhoseNodeAnEarlierHandlerRemovedIsNotAsked) {
    Node* below = listening(*scene, "below", 0, true, false);
    Node* top = scene->addChild(Node::create(), 1);
    auto l = std::make_unique<TouchListener>();
    l->began = [this, below](const Touch&) {
        log.push_back("top began");
        // Happens while the director is going through the listeners. "below" has the lower z and
        // would be asked next, so the director must notice that it has gone.
        below->removeFromParent();
        return false;
    };
    top->addTouchListener(std::move(l));
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"top began"});
}

// Under the sanitizers a claim kept here is a use after free: its `swallow` and later its `ended` read a freed
// listener.
TEST_F(DirectorTest, AListenerWhoseOwnBeganRemovedItsNodeClaimsNothingAndHidesNothing) {
    listening(*scene, "below", 0, true, false);
    Node* top = scene->addChild(Node::create(), 1);
    auto l = std::make_unique<TouchListener>();
    l->swallow = true;
    l->began = [this, top](const Touch&) {
        log.push_back("top began");
        // Nothing captured is used after this line, since the listener holding this very lambda
        // can go with the node.
        top->removeFromParent();
        return true;
    };
    l->ended = [this](const Touch&) { log.push_back("top ended"); };
    top->addTouchListener(std::move(l));
    tap();
    // The answer was true and swallow was set, yet "below" is still asked and gets the touch: a
    // claim counts only if its listener is still there after began returns.
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "below began", "below ended"}));
}

TEST_F(DirectorTest, ATouchThatBeginsAgainBeforeItsEndCancelsItsEarlierClaim) {
    Node* first = listening(*scene, "first", 1, true, false);
    first->touchListeners().front()->cancelled = [this](const Touch&) { log.push_back("first cancelled"); };
    director().touchBegan(0, {10, 10});
    // Keeps "first" from being asked at the second beginning, so that "second" gets the touch.
    // Being disabled does not spare it the cancellation of the claim it already holds.
    first->touchListeners().front()->enabled = false;
    listening(*scene, "second", 0, true, false);
    // The same id begins again with no end in between. The old claim is cancelled before anyone is
    // asked about the new touch.
    director().touchBegan(0, {10, 10});
    director().touchEnded(0, {10, 10});
    // The first end has closed the claim, so this one reaches no listener.
    director().touchEnded(0, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "first cancelled", "second began", "second ended"}))
        << "one end, reaching only the claim of the touch's latest beginning";
}

TEST_F(DirectorTest, KeyReleasesReachOnlyLayersWithTheKeypadOn) {
    struct KeyLayer : Layer {
        // Has to be set before the first key arrives, because keyReleased() writes through it
        // unchecked.
        std::vector<int>* keys;
        void keyReleased(int code) override { keys->push_back(code); }
    };
    std::vector<int> keys;
    auto layer = std::make_unique<KeyLayer>();
    layer->keys = &keys;
    // The scene takes over the layer; the pointer handed back keeps the layer's own type for the
    // calls below.
    KeyLayer* raw = scene->addChild(std::move(layer));
    director().keyReleased(6);
    raw->setKeypadEnabled(true);
    director().keyReleased(6);
    director().keyReleased(42);
    // A single 6: the release sent while the keypad was off is lost, not kept for later.
    EXPECT_EQ(keys, (std::vector<int>{6, 42}));
}

// Writes each event as a word and the scene's name in one list, so the order between scenes can be
// checked too.
struct Recorder : SceneObserver {
    std::vector<std::string> events;
    void sceneRun(const Scene& s) override { events.push_back("run " + s.name()); }
    void sceneReplaceRequested(const Scene& s, Seconds) override { events.push_back("replace " + s.name()); }
    void sceneEntered(const Scene& s) override { events.push_back("enter " + s.name()); }
};

TEST_F(DirectorTest, AReplacementTakesEffectAtTheEndOfTheFrameAndTheLaterRequestWins) {
    Recorder rec;
    director().setSceneObserver(&rec);
    director().replaceScene(Scene::create("A"), 1.0);
    // Both requests are reported as they are made, but B takes A's place before the frame ends, so
    // A is not entered.
    director().replaceScene(Scene::create("B"), 1.0);
    EXPECT_EQ(director().runningScene(), scene) << "nothing changes before the frame ends";
    frames(1);
    EXPECT_TRUE(director().inTransition());
    EXPECT_EQ(director().runningScene()->name(), "B");
    // The first frame only put B in place. The fade's 1 s is the 60 frames after it, so 59 leave
    // it unfinished and one more ends it.
    frames(59);
    EXPECT_TRUE(director().inTransition());
    frames(1);
    EXPECT_FALSE(director().inTransition());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"replace A", "replace B", "enter B"}));
    // rec is local to the test while the director belongs to the fixture and outlives it, so the
    // pointer must be taken back first.
    director().setSceneObserver(nullptr);
}

TEST_F(DirectorTest, ASecondReplacementDuringAFadeStartsTheFadeAgainFromItsBeginning) {
    Recorder rec;
    director().setSceneObserver(&rec);
    director().replaceScene(Scene::create("A"), 1.0);
    frames(1 + 36);  // 0.6 s into the fade to A
    director().replaceScene(Scene::create("B"), 1.0);
    frames(1);
    EXPECT_EQ(director().runningScene()->name(), "B");
    // The fade to A stood at 0.6. The new one does not go on from there but counts from 0.
    EXPECT_NEAR(director().transitionProgress(), 0, 1e-6);
    frames(30);
    EXPECT_NEAR(director().transitionProgress(), 0.5, 1e-6);
    frames(29);
    EXPECT_TRUE(director().inTransition()) << "B gets a whole second of fade";
    frames(1);
    EXPECT_FALSE(director().inTransition());
    // A was on screen for part of a fade, but that fade was cut off, so no "enter A" is reported.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"replace A", "replace B", "enter B"}));
    director().setSceneObserver(nullptr);
}

TEST_F(DirectorTest, TheOutgoingSceneFreezesWhileTheIncomingSceneRunsFromTheStartOfTheFade) {
    bool outgoingFired = false;
    Node* old = scene->addChild(Node::create());
    // Would fire at frame 30 if the old scene kept running. It gets one frame before the fade and
    // none of the 30 that follow.
    old->runAction(seq(delay(0.5), call([&] { outgoingFired = true; })));
    auto next = Scene::create("Next");
    Node* fresh = next->addChild(Node::create());
    fresh->runAction(moveBy(1.0, {60, 0}));
    director().replaceScene(std::move(next), 1.0);
    frames(1);  // the fade starts at the end of this frame
    frames(30);
    EXPECT_FALSE(outgoingFired);
    // The new scene's actions run with the fade: 30 of 60 frames move the node 30 of its 60 units.
    EXPECT_NEAR(fresh->position().x, 30, 1e-3);
    EXPECT_NEAR(director().transitionProgress(), 0.5, 1e-6);
}

TEST_F(DirectorTest, NoInputArrivesDuringAFade) {
    auto next = Scene::create("Next");
    Node* n = next->addChild(Node::create());
    auto l = std::make_unique<TouchListener>();
    l->began = [this](const Touch&) {
        log.push_back("began");
        // Declining is enough, since the test asks only whether the touch arrives.
        return false;
    };
    n->addTouchListener(std::move(l));
    director().replaceScene(std::move(next), 1.0);
    frames(1);
    // This tap is dropped, not saved up: after the fade the log holds one "began", from the second
    // tap.
    tap();
    EXPECT_TRUE(log.empty());
    frames(60);
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"began"});
}

// A gate that lets a scene be made only once its files are "in".
struct HeldGate : SceneGate {
    bool in = false;
    // Gives the same answer whichever scene is asked about; a test opens the gate by setting in.
    bool ready(SceneMaker) override { return in; }
};
// A plain function, so its address can stand for the scene and be compared with what
// waitingScene() returns.
std::unique_ptr<Scene> makeLater() { return Scene::create("Later"); }

TEST_F(DirectorTest, AGatedSceneIsMadeAtTheFirstFrameItsFilesAreInAndTheOldSceneTakesNoInputMeanwhile) {
    HeldGate gate;
    director().setSceneGate(&gate);
    // Claims and swallows, so it would surely log a tap that got through to the old scene.
    listening(*scene, "old", 0, true, true);
    int made = 0;
    // The callback is kept until the gate opens, so made, which it holds by reference, has to
    // outlive the wait.
    director().whenSceneReady(&makeLater, [this, &made] {
        ++made;
        // A fade of 0 s, so the new scene is already the running one when this same frame is over.
        director().replaceScene(makeLater(), 0);
    });
    frames(3);
    tap();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(director().waitingScene(), &makeLater);
    EXPECT_TRUE(log.empty()) << "a tap while waiting reaches no one";
    gate.in = true;
    // The gate is asked again on a later frame without a new request, and the callback runs once.
    frames(1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(director().waitingScene(), nullptr);
    EXPECT_EQ(director().runningScene()->name(), "Later");
    director().setSceneGate(nullptr);
}

TEST_F(DirectorTest, WithoutAGateASceneIsMadeAtOnce) {
    int made = 0;
    // With no gate set the callback runs inside this call; no frame is stepped before the check.
    director().whenSceneReady(&makeLater, [&made] { ++made; });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(director().waitingScene(), nullptr);
}

TEST_F(DirectorTest, TheOutgoingSceneIsReleasedWhenTheFadeEnds) {
    for (int i = 0; i < 10; ++i) scene->addChild(Node::create());
    const long before = Node::liveCount();
    director().replaceScene(Scene::create("Next"), 0.5);
    frames(1);
    // Both scenes exist during the fade; the new one adds a single node, the scene itself.
    EXPECT_EQ(Node::liveCount(), before + 1);
    frames(30);
    // 0.5 s is 30 frames. The old scene then goes with its ten children, 11 nodes in all, since a
    // scene counts as a node too.
    EXPECT_EQ(Node::liveCount(), before + 1 - 11);
}

}  // namespace
