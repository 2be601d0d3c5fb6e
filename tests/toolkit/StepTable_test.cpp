// The steps table a cooking stage walks on each touch: a step starts once,
// after the step it waits for, when nothing is busy and its item is ready;
// the first passing row of a group wins, and later groups are tested too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sprite.hpp"
#include "tests/support/Recorder.hpp"
#include "toolkit/CookingStage.hpp"

namespace {

inline constexpr FrameRules kTestRules{"TestStage", "", FrameRules::Keys::ClickEveryKey};

// Three items side by side, 10 x 10 each, and a fourth over the first; two groups of steps.
class TestStage : public CookingStage<TestStage> {
public:
    static constexpr const FrameRules& kRules = kTestRules;
    enum Step : int { kA, kB, kLate, kC, kOverA };

    bool tap(ck::Vec2 p) { return startTappedStep(steps(), p); }
    void finish() { stepDone(); }
    bool done(int step) const { return isDone(step); }
    bool isBusy() const { return busy; }
    std::vector<std::string> ran;
    bool lateReady = false;

private:
    static std::span<const StepRow<TestStage>> steps() {
        // A row a step, laid out by hand.
        // clang-format off
        static const StepRow<TestStage> rows[] = {
            {.step = kA, .item = &TestStage::a, .run = &TestStage::runA},
            {.step = kB, .item = &TestStage::b, .after = kA, .click = "Click_6.mp3", .run = &TestStage::runB},
            {.step = kLate, .item = &TestStage::b, .after = kA, .ready = &TestStage::lateReady,
             .run = &TestStage::runLate},
            {.step = kC, .item = &TestStage::c, .after = kB, .group = 1, .run = &TestStage::runC},
            {.step = kOverA, .item = &TestStage::overA, .after = kC, .group = 1, .run = &TestStage::runOverA},
        };
        // clang-format on
        return rows;
    }
    ck::Sprite* put(ck::Vec2 at) {
        auto sprite = ck::Sprite::create("box.png");
        sprite->setPosition(at);
        return addChild(std::move(sprite));
    }
    void build() override {
        a = put({5, 5});
        b = put({25, 5});
        c = put({45, 5});
        overA = put({5, 5});
    }
    void touchBegan(ck::Vec2 p) override { tap(p); }
    void runA() { ran.push_back("a"); }
    void runB() { ran.push_back("b"); }
    void runLate() { ran.push_back("late"); }
    void runC() { ran.push_back("c"); }
    void runOverA() { ran.push_back("overA"); }

    ck::Sprite *a = nullptr, *b = nullptr, *c = nullptr, *overA = nullptr;
};

constexpr ck::Vec2 kOnA{5, 5}, kOnB{25, 5}, kOnC{45, 5}, kOnNothing{80, 80};

class StepTable : public ::testing::Test {
protected:
    StepTable() {
        recorder.writePicture("box.png", 10, 10);
        stage = recorder.runScene()->addChild(TestStage::create());
        recorder.take();
    }
    // The sound files played since the last call.
    std::vector<std::string> clicks() {
        std::vector<std::string> files;
        for (const auto& e : recorder.take())
            if (e.value("ev", "") == "sound" && e.value("op", "") == "play") files.push_back(e.value("file", ""));
        return files;
    }
    gametest::Recorder recorder;
    TestStage* stage = nullptr;
};

TEST_F(StepTable, AStepStartsWithItsClickBusyAndMarkedDone) {
    EXPECT_FALSE(stage->tap(kOnB)) << "b waits for a";
    EXPECT_TRUE(stage->ran.empty());
    EXPECT_FALSE(stage->tap(kOnA)) << "a is in the first of two groups: the touch goes on";
    EXPECT_EQ(stage->ran, std::vector<std::string>{"a"});
    EXPECT_TRUE(stage->done(TestStage::kA));
    EXPECT_TRUE(stage->isBusy());
    EXPECT_EQ(clicks(), std::vector<std::string>{"click.mp3"});
}

TEST_F(StepTable, NothingStartsWhileAStepIsBusyNorTwice) {
    stage->tap(kOnA);
    stage->tap(kOnB);
    EXPECT_EQ(stage->ran, std::vector<std::string>{"a"}) << "a is still busy";
    stage->finish();
    stage->tap(kOnA);
    EXPECT_EQ(stage->ran, std::vector<std::string>{"a"}) << "a is done";
    stage->tap(kOnB);
    EXPECT_EQ(stage->ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(clicks(), (std::vector<std::string>{"click.mp3", "Click_6.mp3"})) << "each row's own click";
}

TEST_F(StepTable, AReadyFlagHoldsAStepBackUntilItIsSet) {
    stage->tap(kOnA);
    stage->finish();
    stage->tap(kOnB);
    stage->finish();
    stage->tap(kOnB);
    EXPECT_EQ(stage->ran, (std::vector<std::string>{"a", "b"})) << "late is not ready";
    stage->lateReady = true;
    stage->tap(kOnB);
    EXPECT_EQ(stage->ran, (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(StepTable, TheFirstPassingRowOfAGroupWinsAndTheLastGroupEndsTheTouch) {
    stage->tap(kOnA);
    stage->finish();
    // b and late both pass on b's box: the earlier row wins.
    stage->lateReady = true;
    stage->tap(kOnB);
    EXPECT_EQ(stage->ran, (std::vector<std::string>{"a", "b"}));
    stage->finish();
    EXPECT_TRUE(stage->tap(kOnC)) << "a step of the last group ends the touch";
    EXPECT_EQ(stage->ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(stage->tap(kOnNothing));
}

TEST_F(StepTable, ATapOnTwoItemsTestsBothGroups) {
    for (ck::Vec2 p : {kOnA, kOnB, kOnC}) {
        stage->tap(p);
        stage->finish();
    }
    // a's box is also overA's: a is done, so the first group starts nothing and overA, in the last, starts.
    EXPECT_TRUE(stage->tap(kOnA));
    EXPECT_EQ(stage->ran, (std::vector<std::string>{"a", "b", "c", "overA"}));
}

}  // namespace
