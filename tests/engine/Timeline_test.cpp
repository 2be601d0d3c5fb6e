// Timelines made of parts: side by side (together), aimed at other nodes (on),
// stopped through the handle runAction hands back, and methods as callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "tests/engine/Fixture.hpp"

using namespace ck;

namespace {

// The fixture base is built before this member, so scene exists when other is added to it. In
// these tests a frame is 1/60 s, and mark() notes the frame it runs in into firedAt.
struct TimelineTest : ::testing::Test, enginetest::ActionFixture {
    Node* other = scene->addChild(Node::create());
};

// One step of together: the parts' lengths, the time given, whether the whole ends in that step,
// and the time it hands back.
struct LeftoverCase {
    std::vector<Seconds> parts;
    Seconds dt;
    bool ends;
    Seconds leftover;
};

TEST_F(TimelineTest, TogetherEndsWithItsLongestPartAndHandsBackTheSmallestLeftover) {
    // A row a case, laid out by hand.
    // clang-format off
    const LeftoverCase cases[] = {
        {{0.5, 0.7}, 1.0, true, 0.3},
        {{0.7, 0.5}, 1.0, true, 0.3},
        {{0.5, 0.7}, 0.6, false, 0},
        {{0.2, 0.2, 0.2}, 0.25, true, 0.05},
        {{0, 0}, 0.1, true, 0.1},
    };
    // clang-format on
    for (const LeftoverCase& c : cases) {
        std::vector<ActionPtr> parts;
        for (Seconds d : c.parts) parts.push_back(delay(d));
        // With parts of 0.5 and 0.7 and a step of 1.0, the parts leave 0.5 and 0.3, and the
        // smaller is handed back. With a step of 0.6 the longer part still runs, so nothing is
        // left over although the shorter one ended.
        ActionPtr a = together(std::move(parts));
        // step writes the leftover into its argument, so it gets a copy and the case keeps its own
        // dt for the messages.
        Seconds dt = c.dt;
        EXPECT_EQ(a->step(*node, dt), c.ends) << "parts from " << c.parts.front() << ", dt " << c.dt;
        EXPECT_NEAR(dt, c.leftover, 1e-9) << "parts from " << c.parts.front() << ", dt " << c.dt;
    }
}

TEST_F(TimelineTest, AfterTogetherASequenceGoesOnWithTheLeftover) {
    // 0.3 s and 0.45 s, then 0.3 s: 0.75 s in all, frame 45, whatever the parts' own frames.
    node->runAction(seq(together(delay(0.3), delay(0.45)), delay(0.3), mark()));
    // Frame 44 is at 0.733 s, just short of the 0.75 s the sequence takes.
    frames(44);
    EXPECT_TRUE(firedAt.empty());
    frames(1);
    EXPECT_EQ(firedAt, std::vector<std::uint64_t>{45});
    // A group lasts as long as its longest part, not as long as the sum of them.
    EXPECT_DOUBLE_EQ(together(delay(0.3), delay(0.45))->duration(), 0.45);
}

TEST_F(TimelineTest, PartsSideBySideEachGetTheWholeTime) {
    // After 30 frames, 0.5 s, the one-second move is halfway at 30 while the half-second move has
    // arrived. Were the time shared out among the parts, both would lag.
    node->runAction(together(on(node, moveBy(1.0, {60, 0})), on(other, moveBy(0.5, {0, 30})), mark()));
    frames(30);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_NEAR(other->position().y, 30, 1e-3);
    EXPECT_EQ(firedAt, std::vector<std::uint64_t>{1}) << "an instant part runs in the first step";
    frames(30);
    EXPECT_NEAR(node->position().x, 60, 1e-3);
    // A finished action is taken off its node, so the count goes back to 0.
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(TimelineTest, AnActionAimedAtAnotherNodeMovesThatNodeOnly) {
    node->runAction(seq(on(other, moveBy(1.0, {60, 0})), mark()));
    frames(60);
    EXPECT_NEAR(other->position().x, 60, 1e-3);
    // The comparison is exact because this node must not have been moved at all.
    EXPECT_EQ(node->position().x, 0);
    EXPECT_EQ(other->actionCount(), 0u) << "the action runs on the node that started it";
    EXPECT_EQ(firedAt, std::vector<std::uint64_t>{60});
}

TEST_F(TimelineTest, NoCallbackAimedAtADestroyedNodeRunsAndTheTimelineGoesOn) {
    Node* doomed = scene->addChild(Node::create());
    std::vector<std::string> ran;
    // The first callback runs in the first step and the second is due at 0.5 s. The node goes at
    // frame 15, 0.25 s, between the two. The one-second delay beside them keeps the group open
    // until frame 60.
    node->runAction(seq(together(on(doomed, seq(call([&] { ran.push_back("before"); }), delay(0.5),
                                                call([&] { ran.push_back("after"); }))),
                                 delay(1.0)),
                        mark()));
    frames(15);
    doomed->removeFromParent();
    frames(45);
    EXPECT_EQ(ran, std::vector<std::string>{"before"});
    EXPECT_EQ(firedAt, std::vector<std::uint64_t>{60}) << "the other parts keep their time";
}

TEST_F(TimelineTest, StoppingThroughTheHandleEndsThatActionWhereItStands) {
    // Both actions would reach their mark at frame 60. Stopping the journey at frame 30 leaves the
    // node at half of 60, and running on to frame 90 shows that its mark does not come late.
    ActionHandle journey = node->runAction(seq(moveBy(1.0, {60, 0}), mark()));
    node->runAction(seq(delay(1.0), mark()));
    frames(30);
    EXPECT_TRUE(journey.running());
    journey.stop();
    EXPECT_FALSE(journey.running());
    frames(60);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(firedAt, std::vector<std::uint64_t>{60}) << "only the other action's callback runs";
}

TEST_F(TimelineTest, AnActionStoppedByItsOwnCallbackRunsNothingMore) {
    // The handle is declared first so that the callback can capture it by reference. It is filled
    // before the callback runs, half a second later.
    ActionHandle self;
    // What follows the callback is all instant and would run in the same step if the sequence went
    // on after the stop.
    self = node->runAction(seq(delay(0.5), call([&] { self.stop(); }), mark(), together(mark(), mark())));
    frames(60);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_EQ(node->actionCount(), 0u);
}

// running() must turn false within the callback itself, while the action's step is still under
// way, and not only once the frame is over.
TEST_F(TimelineTest, AnActionIsNoLongerRunningOnceItsOwnCallbackStopsIt) {
    ActionHandle self;
    std::vector<bool> seen;
    self = node->runAction(seq(delay(0.5), call([&] {
                                   seen.push_back(self.running());
                                   self.stop();
                                   seen.push_back(self.running());
                               }),
                               delay(0.5)));
    frames(30);
    seen.push_back(self.running());
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false})) << "before the stop, after it, and after the frame";
}

TEST_F(TimelineTest, ARepeatStartsAnActionAimedAtAnotherNodeAfreshEachTime) {
    // Each round takes 30 frames and moves 10 further from where the last one ended, so three
    // rounds give 30 and a mark at frames 30, 60 and 90.
    node->runAction(repeat(3, on(other, seq(moveBy(0.5, {10, 0}), mark()))));
    frames(90);
    EXPECT_NEAR(other->position().x, 30, 1e-3);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{30, 60, 90}));
}

TEST_F(TimelineTest, AStopInsideTogetherEndsTheOtherPartsToo) {
    ActionHandle self;
    self = node->runAction(
        together(seq(delay(0.5), call([&] { self.stop(); })), seq(delay(0.5), mark()), seq(delay(1.0), mark())));
    frames(90);
    EXPECT_TRUE(firedAt.empty());
}

TEST_F(TimelineTest, AHandleOutlivingItsActionOrItsNodeIsHarmless) {
    ActionHandle finished = node->runAction(delay(0.1));
    Node* doomed = scene->addChild(Node::create());
    ActionHandle orphan = doomed->runAction(delay(1.0));
    // Ten frames are about 0.17 s: the 0.1 s delay has ended by itself, while the other action is
    // cut off by the removal of its node.
    frames(10);
    doomed->removeFromParent();
    frames(1);
    EXPECT_FALSE(finished.running());
    EXPECT_FALSE(orphan.running());
    finished.stop();
    orphan.stop();
    // A handle that was not given an action counts as not running, and stopping it does nothing.
    ActionHandle{}.stop();
    EXPECT_FALSE(ActionHandle{}.running());
}

// A plain object, no node, as the target of method callbacks. It is passed by address and has to
// outlive the frames in which the callbacks run.
struct Counter {
    std::vector<int> seen;
    void add(int k) { seen.push_back(k); }
    void addOne() { seen.push_back(1); }
};

TEST_F(TimelineTest, AMethodRunsAsACallbackWithItsArguments) {
    Counter counter;
    // The 7 is given when the action is made and reaches add half a second later.
    node->runAction(seq(call(&counter, &Counter::addOne), delay(0.5), call(&counter, &Counter::add, 7)));
    frames(30);
    EXPECT_EQ(counter.seen, (std::vector<int>{1, 7}));
}

TEST_F(TimelineTest, CallInTurnCallsEachNumberAGapApart) {
    struct Turns {
        Director* director;
        std::vector<std::pair<int, std::uint64_t>> seen;
        void take(int k) { seen.emplace_back(k, director->frames()); }
    } turns{&director(), {}};
    // Both ends of the range count: 2, 3 and 4. The first call comes in the first step, and the
    // gaps are measured from the start, at 0.5 s and 1.0 s, frames 30 and 60. A gap after the last
    // call would move the mark to frame 90.
    node->runAction(seq(callInTurn(2, 4, 0.5, &turns, &Turns::take), mark()));
    frames(120);
    EXPECT_EQ(turns.seen, (std::vector<std::pair<int, std::uint64_t>>{{2, 1}, {3, 30}, {4, 60}}));
    EXPECT_EQ(firedAt, std::vector<std::uint64_t>{60}) << "no gap after the last";
}

TEST_F(TimelineTest, AtNextUpdateWaitsForTheNextActionUpdate) {
    std::vector<std::string> order;
    // runAction returns before the callback has run, so "tap" is noted first although it stands
    // later in the code.
    node->runAction(atNextUpdate([&] { order.push_back("update"); }));
    order.push_back("tap");
    EXPECT_EQ(order, std::vector<std::string>{"tap"});
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"tap", "update"}));
}

TEST_F(TimelineTest, EachRunsTheSameActionOnEveryNode) {
    Node* nodes[] = {node, other};
    // The action is given as a function that makes one, not as a finished action. It runs on the
    // scene, yet the nodes in the list are the ones that move.
    scene->runAction(each(nodes, [] { return moveBy(0.5, {0, 30}); }));
    frames(30);
    EXPECT_NEAR(node->position().y, 30, 1e-3);
    EXPECT_NEAR(other->position().y, 30, 1e-3);
}

}  // namespace
