// The scene frame's one touch listener: it swallows, yet claims no touch, so
// nothing of a touch follows its beginning and menus beneath still take it.
#include <gtest/gtest.h>

#include "app/Launch.hpp"
#include "engine/Director.hpp"
#include "engine/Touch.hpp"
#include "tests/support/Headless.hpp"

namespace {

TEST(SceneFrame, EverySceneAfterTheSplashClaimsNoTouchAndWaitsForNothingAfterIt) {
    ck::SilentAudio audio;
    ck::NoAds ads;
    ck::NoPlatform platform;
    ck::Director director({&audio, &ads, &platform}, support::builtAssets());
    for (const SceneEntry& entry : sceneTable()) {
        if (entry.name == "splashScene") continue;
        director.runWithScene(entry.create());
        ck::Scene& scene = *director.runningScene();
        ASSERT_EQ(scene.childCount(), 1u) << entry.name;
        const auto& listeners = scene.sortedChildren().front()->touchListeners();
        ASSERT_EQ(listeners.size(), 1u) << entry.name;
        const ck::TouchListener& frame = *listeners.front();
        EXPECT_TRUE(frame.swallow) << entry.name;
        for (ck::Vec2 at : {ck::Vec2{548, 320}, ck::Vec2{73, 590}, ck::Vec2{1, 1}})
            EXPECT_FALSE(frame.began(ck::Touch{0, at})) << entry.name << " at " << at.x << ", " << at.y;
        EXPECT_FALSE(frame.moved || frame.ended) << entry.name << ": a touch never claimed has no move or end";
    }
}

}  // namespace
