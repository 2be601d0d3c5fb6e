// The effects of Animations: the pulses and wobbles over time, and the worked
// examples of the helpers that compute a swipe, a time, a place or an angle.
#include "toolkit/Animations.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"
#include "tests/support/Recorder.hpp"

namespace {

constexpr float kTolerance = 1e-4f;

class Effects : public ::testing::Test {
protected:
    // Needs the recorder already built: members are built in the order they are declared, so
    // `recorder` must stay above `scene`.
    Effects() : scene(recorder.runScene()) {}
    // A bare node standing at `at` in the running scene.
    ck::Node* node(ck::Vec2 at = {}) {
        ck::Node* n = scene->addChild(ck::Node::create());
        n->setPosition(at);
        return n;
    }
    // Rounds to whole frames, since a product such as 0.3 * 60 may land just below 18 and plain
    // truncation would lose a frame.
    void seconds(double s) { recorder.frames(int(std::lround(s * 60))); }

    gametest::Recorder recorder;
    ck::Scene* scene;
};

// --- Pulses --------------------------------------------------------------------

struct PulseRow {
    const char* name;
    void (*start)(ck::Node*);
    // Seconds of one swing, from one scale to the other.
    double d;
    // The scales reached at the end of the first and the second swing.
    float a, b;
};

// A row a case, laid out by hand.
// clang-format off
const PulseRow kPulses[] = {
    {"scaleUpDown", &Animations::scaleUpDown, 0.5, 0.4f, 0.6f},
    {"scaleUpDown2", &Animations::scaleUpDown2, 1.0, 0.9f, 1.1f},
    {"scaleUpDown3", &Animations::scaleUpDown3, 0.4, 1.0f, 1.3f},
    {"scaleUpDown4", &Animations::scaleUpDown4, 0.5, 0.1f, 0.2f},
    {"scaleUpDown5", &Animations::scaleUpDown5, 1.0, 0.4f, 0.45f},
    {"scaleUpDown6", &Animations::scaleUpDown6, 0.3, 1.0f, 1.05f},
};
// clang-format on

TEST_F(Effects, EachPulseGoesToItsFirstScaleThenItsSecondAndBackForever) {
    for (const PulseRow& row : kPulses) {
        ck::Node* n = node();
        row.start(n);
        seconds(row.d);
        EXPECT_NEAR(n->scaleX(), row.a, kTolerance) << row.name;
        seconds(row.d);
        // The first swing is checked on x and the second on y, so both axes are covered.
        EXPECT_NEAR(n->scaleY(), row.b, kTolerance) << row.name;
        // Two swings plus nine make eleven, an odd number, so the node is back at the first scale.
        // The single action left shows that the pulse repeats within one action instead of piling
        // up new ones.
        seconds(row.d * 9);
        EXPECT_NEAR(n->scaleX(), row.a, kTolerance) << row.name << " after eleven swings";
        EXPECT_EQ(n->actionCount(), 1u) << row.name;
    }
}

TEST_F(Effects, ScaleUpDown5OnANodeAtScaleOneShrinksToPointFourWithinTheFirstSecond) {
    ck::Node* n = node();
    Animations::scaleUpDown5(n);
    seconds(0.5);
    // The first swing starts from the node's own scale: halfway from 1 to 0.4 is 0.7. From then on
    // the pulse stays between 0.4 and 0.45, hence 0.425 half a second into the second swing.
    EXPECT_NEAR(n->scaleX(), 0.7f, kTolerance);
    seconds(0.5);
    EXPECT_NEAR(n->scaleX(), 0.4f, kTolerance);
    seconds(0.5);
    EXPECT_NEAR(n->scaleX(), 0.425f, kTolerance);
}

TEST_F(Effects, RotateScaleButtonStartsAtATenthAndRunsThreeActionsOfWhichOnlyTheBreathLasts) {
    ck::Node* n = node();
    Animations::rotatescalebutton(n);
    EXPECT_FLOAT_EQ(n->scaleX(), 0.1f);
    EXPECT_EQ(n->actionCount(), 3u);
    // Two seconds cover the full turn and the end of two of the three actions; the one left is the
    // lasting scale pulse.
    seconds(2.0);
    EXPECT_NEAR(n->rotation(), 360, kTolerance);
    EXPECT_EQ(n->actionCount(), 1u);
}

TEST_F(Effects, RotateScaleButtonTakesAnImageMenuItemTheSameWay) {
    // The picture must be in the folder before the item is created from it.
    recorder.writePicture("item.png", 10, 10);
    ck::MenuItemImage* item = scene->addChild(ck::MenuItemImage::create("item.png", "item.png", nullptr));
    Animations::rotatescalebutton(item);
    EXPECT_FLOAT_EQ(item->scaleX(), 0.1f);
    // No frame has run yet, so all three actions are still counted.
    EXPECT_EQ(item->actionCount(), 3u);
}

// --- Wobbles and shakes -------------------------------------------------------------

TEST_F(Effects, ShakeGoesByTheOffsetAndBack) {
    ck::Node* n = node({100, 100});
    // The offset is added to where the node stands: (100, 100) goes to (110, 96) in half a second,
    // and the way back takes as long again.
    Animations::shake(n, 10, -4, 0.5f);
    seconds(0.5);
    EXPECT_NEAR(n->position().x, 110, kTolerance);
    EXPECT_NEAR(n->position().y, 96, kTolerance);
    seconds(0.5);
    EXPECT_NEAR(n->position().x, 100, kTolerance);
    EXPECT_NEAR(n->position().y, 100, kTolerance);
}

TEST_F(Effects, ContinousShakeMovesOnceRelativelyThenRoundFixedCorners) {
    ck::Node* n = node({100, 100});
    Animations::ContinousShake(n, 5, 3);
    // The first move adds (5, 3) to the node's place; the next four go to fixed points around the
    // parent's origin, wherever the node stood. The sixth entry opens the second round: (5, 3) is
    // added again, now to (5, 3), giving (10, 6), and then the fixed corners follow.
    const ck::Vec2 expected[] = {{105, 103}, {-5, 3}, {-5, -3}, {5, -3}, {5, 3}, {10, 6}, {-5, 3}};
    for (ck::Vec2 at : expected) {
        seconds(0.1);
        EXPECT_NEAR(n->position().x, at.x, kTolerance);
        EXPECT_NEAR(n->position().y, at.y, kTolerance);
    }
}

TEST_F(Effects, RotatUpDownRocksToTheAngleZeroMinusTheAngleAndZero) {
    ck::Node* n = node();
    Animations::RotatUpDown(n, 0.25f, 20);
    // Four quarter-second moves make one round; the fifth value shows that it starts again.
    for (float angle : {20.0f, 0.0f, -20.0f, 0.0f, 20.0f}) {
        seconds(0.25);
        EXPECT_NEAR(n->rotation(), angle, kTolerance);
    }
}

TEST_F(Effects, HammaringLiftsForASecondAndStrikesInTwoQuickSwings) {
    ck::Node* n = node();
    Animations::hammaring(n);
    seconds(1.0);
    // The lift to 30 takes a second, the strike through to -30 takes 0.3 s, and so does the return
    // to 0.
    EXPECT_NEAR(n->rotation(), 30, kTolerance);
    seconds(0.3);
    EXPECT_NEAR(n->rotation(), -30, kTolerance);
    seconds(0.3);
    EXPECT_NEAR(n->rotation(), 0, kTolerance);
}

TEST_F(Effects, StopAnimationEndsEveryEffectWhereItStands) {
    ck::Node* n = node();
    Animations::scaleUpDown2(n);
    Animations::hammaring(n);
    // Stops both effects midway, so a scale put back to its start or moved on to its end would
    // show up below.
    seconds(0.5);
    const float scale = n->scaleX();
    Animations::StopAnimation(n);
    seconds(1.0);
    EXPECT_EQ(n->actionCount(), 0u);
    EXPECT_FLOAT_EQ(n->scaleX(), scale);
}

TEST_F(Effects, ToolTipFadesInHoldsAndFadesOutThenEnds) {
    ck::Node* n = node();
    // The fade in is seen only from a transparent start.
    n->setOpacity(0);
    Animations::toolTipShowHide(n, 1.5f);
    seconds(1.0);
    EXPECT_EQ(n->opacity(), 255);
    // 2.5 s in, the hold is just ending: one second of fading in, 1.5 s of holding, then one
    // second of fading out, 3.5 s in all.
    seconds(1.5);
    EXPECT_EQ(n->opacity(), 255);
    seconds(1.0);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_EQ(n->actionCount(), 0u);
}

// --- Sparkle ---------------------------------------------------------------------

TEST_F(Effects, RandomSparkleStandsAtFiftyPlusTheFirstDrawAndSeventyFivePlusTheSecond) {
    std::srand(7);
    // Draws the numbers the effect is about to use, then seeds again so that it gets the same
    // ones. Declarators are evaluated left to right, so r1 to r4 keep the order of the draws: x
    // then y for the first cycle, then x and y for the second. Any further std::rand call in the
    // effect would shift them.
    const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
    std::srand(7);
    ck::Node* n = node();
    Animations::randomSparkle(n);
    EXPECT_EQ(n->position(), (ck::Vec2{float(50 + r1 % 996), float(75 + r2 % 490)}));
    seconds(0.2);
    EXPECT_NEAR(n->scaleX(), 1.1f, kTolerance);
    seconds(0.2);
    EXPECT_NEAR(n->scaleX(), 0.0f, kTolerance);
    seconds(0.2);
    // The next cycle has drawn its place and starts from scale 0.
    EXPECT_EQ(n->position(), (ck::Vec2{float(50 + r3 % 996), float(75 + r4 % 490)}));
    EXPECT_NEAR(n->scaleX(), 0.0f, kTolerance);
    EXPECT_EQ(n->actionCount(), 1u);
}

TEST_F(Effects, RandomSparkleNeverLeavesItsBox) {
    ck::Node* n = node();
    for (unsigned seed : {1u, 2u, 99u}) {
        std::srand(seed);
        for (int i = 0; i < 5000; ++i) {
            Animations::randomSparkle(n);
            // Only the place set at the call matters here, and it needs no frame; stopping keeps
            // 5000 sets of actions from piling up on one node.
            n->stopAllActions();
            const ck::Vec2 p = n->position();
            // The largest remainders give the upper edges: 50 + 995 = 1045 and 75 + 489 = 564.
            ASSERT_TRUE(p.x >= 50 && p.x <= 1045 && p.y >= 75 && p.y <= 564) << p.x << ", " << p.y;
        }
    }
}

// --- Pictures ----------------------------------------------------------------------

TEST_F(Effects, ChangeTextureTakesTheNewPicturesSizeAndReusesALoadedPicture) {
    recorder.writePicture("small.png", 10, 10);
    recorder.writePicture("wide.png", 30, 20);
    ck::Sprite* sprite = scene->addChild(ck::Sprite::create("small.png"));
    Animations::changetexture(sprite, "wide.png");
    EXPECT_EQ(sprite->contentSize(), (ck::Size{30, 20}));
    EXPECT_EQ(sprite->pictureName(), "wide.png");
    Animations::changetexture(sprite, "small.png");
    EXPECT_EQ(sprite->contentSize(), (ck::Size{10, 10}));
    // Three uses of two pictures leave two textures, so going back to small.png loaded nothing
    // new.
    EXPECT_EQ(recorder.director().textures().count(), 2u);
}

// --- Helpers ----------------------------------------------------------------------

struct SwipeRow {
    ck::Vec2 start, end;
    // A percentage of the design size, 1096 by 640: 25 asks for more than 274 points across or 160
    // up or down.
    float threshold;
    int direction;
};

// A row a case, laid out by hand.
// clang-format off
const SwipeRow kSwipes[] = {
    {{600, 300}, {400, 310}, 10, Animations::kSwipeLeft},
    {{400, 310}, {600, 300}, 10, Animations::kSwipeRight},
    {{0, 0}, {500, 500}, 1, Animations::kSwipeNone},  // as far up as across
    {{500, 500}, {0, 0}, 1, Animations::kSwipeNone},
    {{274, 0}, {0, 0}, 25, Animations::kSwipeNone},  // exactly a quarter of the width
    {{274.1f, 0}, {0, 0}, 25, Animations::kSwipeLeft},
    {{0, 0}, {274.1f, 0}, 25, Animations::kSwipeRight},
    {{0, 160}, {0, 0}, 25, Animations::kSwipeNone},  // exactly a quarter of the height
    {{0, 160.1f}, {0, 0}, 25, Animations::kSwipeDown},
    {{0, 0}, {0, 160.1f}, 25, Animations::kSwipeUp},
    {{300, 300}, {310, 300}, 10, Animations::kSwipeNone},
};
// clang-format on

TEST(SwipeGestureDetector, TellsTheDirectionOnlyPastTheThreshold) {
    for (const SwipeRow& row : kSwipes)
        EXPECT_EQ(Animations::swipeGestureDetector(row.start, row.end, row.threshold), row.direction)
            << "(" << row.start.x << ", " << row.start.y << ") to (" << row.end.x << ", " << row.end.y << ")";
}

TEST_F(Effects, RelativeTimeIsTheDistanceAtThreeHundredPointsASecondTimesTheSpeed) {
    ck::Node* n = node({0, 0});
    // A 3-4-5 triangle: the distance is 500, so the time is 1.667 s. The first argument multiplies
    // the time, so 2 makes it longer, 3.333 s.
    EXPECT_NEAR(Animations::relativeTime(1, n, {300, 400}), 500.0f / 300, kTolerance);
    EXPECT_NEAR(Animations::relativeTime(2, n, {300, 400}), 1000.0f / 300, kTolerance);
}

TEST_F(Effects, RelativeMovementPlacesTheNodeAtAPlusTheFactorTimesBFromTheCentre) {
    ck::Node* n = node();
    for (float factor : {0.0f, 0.5f, 3.0f}) {
        // The second point is the centre itself, so its offset is zero and no factor can move the
        // node from (100, 100).
        Animations::relativeMovement(n, {100, 100}, {548, 320}, factor);
        EXPECT_EQ(n->position(), (ck::Vec2{100, 100}));
    }
    // The offset from the centre is (100, -20); half of it is (50, -10), which added to (100, 100)
    // gives (150, 90). The node is placed at once, without an action.
    Animations::relativeMovement(n, {100, 100}, {648, 300}, 0.5f);
    EXPECT_EQ(n->position(), (ck::Vec2{150, 90}));
    EXPECT_EQ(n->actionCount(), 0u);
}

TEST_F(Effects, RelativeAngleIsClockwiseDegreesOfTheNodeSeenFromThePoint) {
    // With y pointing up, a node above and to the right of the point gives a negative angle and
    // one straight below gives 90. When both coincide there is no direction and the result is
    // exactly 0.
    EXPECT_NEAR(Animations::relativeAngle(node({100, 100}), {0, 0}), -45, kTolerance);
    EXPECT_NEAR(Animations::relativeAngle(node({0, 100}), {0, 0}), -90, kTolerance);
    EXPECT_NEAR(Animations::relativeAngle(node({0, -100}), {0, 0}), 90, kTolerance);
    EXPECT_EQ(Animations::relativeAngle(node({40, 40}), {40, 40}), 0);
}

struct PositionRow {
    ck::Vec2 p;
    // The whole expected label text, prefix included.
    const char* x;
    const char* y;
};

// A row a case, laid out by hand.
// clang-format off
const PositionRow kPositions[] = {
    {{600, 300}, "Position x : 52", "Position y : -20"},
    {{548.5f, 320.25f}, "Position x : 0.5", "Position y : 0.25"},
    {{548, 320}, "Position x : 0", "Position y : 0"},
    {{1234567 + 548, 1e7f + 320}, "Position x : 1.23457e+06", "Position y : 1e+07"},
};
// clang-format on

TEST_F(Effects, PositionSetterPlacesTheNodeAndWritesItsOffsetFromTheCentre) {
    ck::Node* n = node();
    // The labels serve all rows, so each call must replace the text of the one before, not add to
    // it.
    auto labelX = ck::Label::create(), labelY = ck::Label::create();
    for (const PositionRow& row : kPositions) {
        Animations::positionSetter(n, labelX.get(), labelY.get(), row.p);
        EXPECT_EQ(n->position(), row.p);
        EXPECT_EQ(labelX->text(), row.x);
        EXPECT_EQ(labelY->text(), row.y);
    }
}

}  // namespace
