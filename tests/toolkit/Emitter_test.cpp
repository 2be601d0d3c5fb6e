// Streams made from the fireworks preset by one settings row: a channel at full
// is lit in every particle, one below full keeps the preset's spread.
#include "toolkit/Emitter.hpp"

#include <gtest/gtest.h>

#include "tests/support/Recorder.hpp"

namespace {

TEST(Emitter, AFullChannelIsLitInEveryParticleAndAnEmptyOneKeepsThePresetsSpread) {
    gametest::Recorder recorder;
    ck::Scene* scene = recorder.runScene();
    // The oil's yellow: red and green full, no blue.
    const EmitterSettings yellow = emitters::poured({.total = 600, .life = 1.0f, .colour = {1, 1, 0, 1}});
    auto* stream = scene->addChild(makeEmitter(yellow));
    recorder.frames(30);
    ASSERT_GT(stream->liveParticles(), 20);
    float mostBlue = 0;
    for (std::size_t i = 0; i < std::size_t(stream->liveParticles()); ++i) {
        const ck::Particle p = stream->particle(i);
        EXPECT_EQ(p.color.r, 1.0f) << i;
        EXPECT_EQ(p.color.g, 1.0f) << i;
        EXPECT_EQ(p.deltaColor.r, 0.0f) << i;
        EXPECT_GE(p.color.b, 0.0f) << i;
        EXPECT_LE(p.color.b, 0.5f) << i;
        mostBlue = std::max(mostBlue, p.color.b);
    }
    EXPECT_GT(mostBlue, 0.1f) << "the empty channel spreads as the preset's variance draws";
}

TEST(Emitter, TheStreamsKeepTheirPresetRateAndTakeTheirRowsSettings) {
    gametest::Recorder recorder;
    recorder.runScene();
    auto steam = makeEmitter(emitters::kSteam);
    EXPECT_FLOAT_EQ(steam->emissionRate, 25 / 3.5f);
    EXPECT_FLOAT_EQ(steam->life, 1.25f);
    EXPECT_FLOAT_EQ(steam->lifeVar, 0.000001f);
    EXPECT_EQ(steam->scaleX(), 1.5f);
    auto salt = makeEmitter(emitters::kSaltSprinkle);
    EXPECT_EQ(salt->angle, -90);
    EXPECT_EQ(salt->angleVar, 22);
    EXPECT_EQ(salt->lifeVar, 1) << "the preset's";
    EXPECT_EQ(salt->startColorVar, (ck::Color{0, 0, 0, 0.1f}));
    EXPECT_EQ(salt->endColorVar, (ck::Color{0, 0, 0, 0.2f}));
}

}  // namespace
