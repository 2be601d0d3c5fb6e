// Timing of actions: carry-over in sequences, the start at the next update,
// moves that add up, the shorter way round, stopping.
#include <gtest/gtest.h>

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "tests/engine/Fixture.hpp"

using namespace ck;

namespace {

// The fixture supplies node, scene and frames(), which steps 1/60 s at a time; mark() makes an
// action that notes the current frame's number in firedAt.
struct ActionTest : ::testing::Test, enginetest::ActionFixture {};

TEST_F(ActionTest, ACallbackAfterAOneSecondMoveFiresInTheFrameWhereOneSecondIsReached) {
    node->runAction(seq(moveBy(1.0, {60, 0}), mark()));
    frames(59);
    EXPECT_TRUE(firedAt.empty());
    frames(1);
    ASSERT_EQ(firedAt, std::vector<std::uint64_t>{60});
    EXPECT_FLOAT_EQ(node->position().x, 60);
}

TEST_F(ActionTest, LeftoverTimeCarriesIntoTheNextActionOfASequence) {
    // 0.25 s steps do not line up with 1/60 s frames; the total still lands at 0.75 s = frame 45.
    node->runAction(seq(delay(0.25), delay(0.25), delay(0.25), mark()));
    frames(44);
    EXPECT_TRUE(firedAt.empty());
    frames(1);
    EXPECT_EQ(firedAt, std::vector<std::uint64_t>{45});
}

TEST_F(ActionTest, InstantActionsTakeNoTime) {
    // The delay lasts exactly one frame, so the marks on both sides of it land in frame 1: two
    // before the time is spent and two with none left over.
    node->runAction(seq(mark(), mark(), delay(1.0 / 60), mark(), mark()));
    frames(1);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{1, 1, 1, 1}));
}

TEST_F(ActionTest, AnActionStartedInACallbackFirstStepsAtTheNextUpdate) {
    Node* other = scene->addChild(Node::create());
    // The outer callback fires in frame 60. The inner sequence takes its first step in frame 61:
    // its mark fires and the move covers 60 / 60 = 1 unit. Sixty steps from 61 end in frame 120,
    // where the last mark fires.
    node->runAction(seq(delay(1.0), call([&] { other->runAction(seq(mark(), moveBy(1.0, {60, 0}), mark())); })));
    frames(60);
    EXPECT_TRUE(firedAt.empty()) << "a sequence started in frame 60 must not run in frame 60";
    frames(1);
    EXPECT_EQ(firedAt, std::vector<std::uint64_t>{61});
    EXPECT_NEAR(other->position().x, 1, 1e-4);
    frames(59);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{61, 120}));
}

TEST_F(ActionTest, ACallbackAtTheStartOfASequenceRunsAfterTheCodeThatStartedIt) {
    std::vector<std::string> order;
    // runAction does not call back at once, so the code that starts an action can finish its own
    // work first.
    node->runAction(call([&] { order.push_back("callback"); }));
    order.push_back("starter");
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"starter", "callback"}));
}

TEST_F(ActionTest, TwoMovesOnOneNodeAddUp) {
    node->setPosition(100, 100);
    node->runAction(moveTo(1.0, {400, 100}));  // displacement (300, 0), fixed at its start
    frames(30);
    // At this point x is 250. Both moves run for the next 30 frames, then this one alone for 30
    // more. Each adds its own share per step, so the first does not pull y back to 100.
    node->runAction(moveBy(1.0, {0, 150}));
    frames(90);
    EXPECT_NEAR(node->position().x, 400, 1e-3);
    EXPECT_NEAR(node->position().y, 250, 1e-3);
}

TEST_F(ActionTest, MoveToFixesItsDisplacementWhenItStarts) {
    node->setPosition(0, 0);
    node->runAction(moveTo(1.0, {100, 0}));
    frames(30);
    // Changes y alone. The rest of the move adds the remaining 50 to x and 0 to y, so y stays at
    // 50 instead of returning to the target's 0.
    node->setPosition(node->position().x, 50);  // someone else moves it meanwhile
    frames(30);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
}

struct RotateCase {
    // The end angle is not brought back into one turn: 350 to 10 adds 20 and ends at 370, 10 to
    // 350 takes off 20 and ends at -10. An exact half turn keeps the sign of its target.
    float from, to, end;
};

TEST_F(ActionTest, RotateToTakesTheShorterWay) {
    // A row a case, laid out by hand.
    // clang-format off
    const RotateCase cases[] = {
        {0, -135, -135}, {350, 10, 370}, {10, 350, -10}, {0, 180, 180}, {0, -180, -180}, {90, 0, 0},
    };
    // clang-format on
    for (const RotateCase& c : cases) {
        Node* n = scene->addChild(Node::create());
        n->setRotation(c.from);
        n->runAction(rotateTo(0.5, c.to));
        frames(30);
        EXPECT_NEAR(n->rotation(), c.end, 1e-3) << c.from << " -> " << c.to;
    }
}

TEST_F(ActionTest, ScaleToAndFadeSetAbsoluteValues) {
    node->setScale(3);
    // Starting from scale 3 tells absolute from relative: a factor of 0.4 would end at 1.2, not
    // 0.4.
    node->runAction(scaleTo(1.0, 0.4f, 0.5f));
    node->runAction(fadeOut(0.5));
    frames(60);
    EXPECT_FLOAT_EQ(node->scaleX(), 0.4f);
    EXPECT_FLOAT_EQ(node->scaleY(), 0.5f);
    EXPECT_EQ(node->opacity(), 0);
    node->runAction(fadeIn(1.0));
    frames(30);
    // Halfway from 0 to 255 is 127.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(node->opacity(), 128, 1);
}

TEST_F(ActionTest, RepeatRunsItsActionNTimesBackToBack) {
    node->runAction(repeat(3, seq(delay(0.5), mark())));
    // Runs far past frame 90, so a fourth pass would show up at frame 120.
    frames(200);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{30, 60, 90}));
}

TEST_F(ActionTest, RepeatForeverKeepsExactTimeOverManyCycles) {
    node->runAction(repeatForever(seq(delay(1.0), mark(), delay(1.0), mark())));
    frames(600);
    ASSERT_EQ(firedAt.size(), 10u);
    // One cycle is 2 s with two marks, so 600 frames give ten, at 60, 120 and on to 600. The
    // comparison is exact: a rounding error that grew with each cycle would move a later mark by a
    // frame.
    for (std::size_t i = 0; i < firedAt.size(); ++i) EXPECT_EQ(firedAt[i], 60 * (i + 1));
}

TEST_F(ActionTest, AZeroLengthRepeatForeverRunsOnceAFrame) {
    // This action uses up no time, so repeating until the frame's time is spent would not end; one
    // pass per update is the limit.
    node->runAction(repeatForever(mark()));
    frames(3);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(ActionTest, ACountedRepeatOfAnInstantActionRunsAllItsPassesAtOnce) {
    // A counted repeat does end, so it needs no such limit: its three marks and the one after it
    // all land in frame 30.
    node->runAction(seq(delay(0.5), repeat(3, mark()), mark()));
    frames(30);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{30, 30, 30, 30}));
}

TEST_F(ActionTest, SeveralActionsFinishingInTheSameFrameAllRunAndAreRemoved) {
    // All four end within one update, so taking a finished action off the node must not make the
    // update skip the next.
    for (int i = 0; i < 4; ++i) node->runAction(seq(delay(0.5), mark()));
    frames(30);
    EXPECT_EQ(firedAt.size(), 4u);
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(ActionTest, StoppingFromACallbackEndsEveryActionAtOnce) {
    // The callback stops the sequence it is itself a step of, so the mark after it must not run,
    // nor the second action due at frame 60.
    node->runAction(seq(delay(0.5), call([&] { node->stopAllActions(); }), mark()));
    node->runAction(seq(delay(1.0), mark()));
    frames(120);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(ActionTest, NoCallbackRunsForANodeThatIsGone) {
    bool fired = false;
    Node* doomed = scene->addChild(Node::create());
    doomed->runAction(seq(delay(0.5), call([&] { fired = true; })));
    doomed->removeFromParent();
    frames(60);
    EXPECT_FALSE(fired);
}

TEST_F(ActionTest, AStoppedAnimationFreezesEverything) {
    node->runAction(seq(delay(1.0), mark()));
    frames(30);
    director().stopAnimation();
    frames(600);
    EXPECT_TRUE(firedAt.empty());
    director().startAnimation();
    // 30 frames before the stop and 30 after it make up the 1 s delay; the 600 in between count
    // for nothing.
    frames(30);
    EXPECT_EQ(firedAt.size(), 1u);
}

}  // namespace
