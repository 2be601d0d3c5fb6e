// The fireworks preset and the emitter's behaviour.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Particles.hpp"
#include "tests/engine/Fixture.hpp"

using namespace ck;
using enginetest::EngineFixture;

namespace {

struct ParticlesTest : ::testing::Test, EngineFixture {
    Scene* scene = runScene();
};

// The emission rate is derived from the total and the life: 700 / 3.5 = 200 particles a second.
TEST_F(ParticlesTest, TheFireworksPresetHasItsSettings) {
    auto p = ParticleSystem::createFireworks(700);
    EXPECT_EQ(p->duration, ParticleSystem::kInfinite);
    EXPECT_EQ(p->gravity, (Vec2{0, -90}));
    EXPECT_EQ(p->speed, 180);
    EXPECT_EQ(p->speedVar, 50);
    EXPECT_EQ(p->radialAccel, 0);
    EXPECT_EQ(p->position(), (Vec2{548, 320}));
    EXPECT_EQ(p->angle, 90);
    EXPECT_EQ(p->angleVar, 20);
    EXPECT_FLOAT_EQ(p->life, 3.5f);
    EXPECT_EQ(p->lifeVar, 1);
    EXPECT_FLOAT_EQ(p->emissionRate, 200);
    EXPECT_EQ(p->startSize, 8);
    EXPECT_EQ(p->startSizeVar, 2);
    EXPECT_EQ(p->endSize, ParticleSystem::kEndSizeEqualsStart);
    EXPECT_EQ(p->startColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(p->startColorVar, (Color{0.5f, 0.5f, 0.5f, 0.1f}));
    EXPECT_EQ(p->endColor, (Color{0.1f, 0.1f, 0.1f, 0.2f}));
    EXPECT_EQ(p->endColorVar, (Color{0.1f, 0.1f, 0.1f, 0.2f}));
    EXPECT_FALSE(p->additive);
    EXPECT_NE(p->texture(), nullptr);
}

// Changing the life afterwards must not recompute the rate, or a life this close to zero would
// make it enormous. The variation of 1 still applies, so lives range from about -1 to 1 second;
// spread evenly, that would leave roughly a quarter of the 1714 alive after one second, about 428.
TEST_F(ParticlesTest, TheEmissionRateStaysAsTheOnePresetMadeItWhenTheLifeChanges) {
    auto* p = scene->addChild(ParticleSystem::createFireworks(6000));
    p->life = 0.0000001f;
    EXPECT_FLOAT_EQ(p->emissionRate, 6000 / 3.5f);
    frames(60);
    // About 1714 emitted in a second; those with a positive life live up to a second.
    EXPECT_GT(p->liveParticles(), 300);
    EXPECT_LT(p->liveParticles(), 1714);
}

// Ten seconds at 100 / 3.5, about 29 a second, would emit some 286 particles, far more than the
// total of 100, so the upper limit is really put to work. The emitter is hidden before the first
// frame, so every live particle was emitted while hidden.
TEST_F(ParticlesTest, NeverMoreParticlesThanTheTotalAndHidingDoesNotStopEmission) {
    auto* p = scene->addChild(ParticleSystem::createFireworks(100));
    p->setVisible(false);
    frames(600);
    EXPECT_GT(p->liveParticles(), 50);
    EXPECT_LE(p->liveParticles(), 100);
}

// A start of 250 with a variation of 0.5 stays far above 1, so only clamping can bring red down to
// 1. Alpha varies by at most 0.1 at the start and 0.2 at the end, which keeps it near 0.8 or
// higher; the lower limit of 0.7 leaves some room.
TEST_F(ParticlesTest, ColoursAreClampedPerParticle) {
    auto* p = scene->addChild(ParticleSystem::createFireworks(500));
    p->startColor = p->endColor = {250, 250, 250, 1};
    frames(60);
    ASSERT_GT(p->liveParticles(), 0);
    for (int i = 0; i < p->liveParticles(); ++i) {
        const Particle q = p->particle(std::size_t(i));
        EXPECT_LE(q.color.r, 1.0f + 1e-4f);
        EXPECT_GE(q.color.a, 0.7f);
        EXPECT_LE(q.color.a, 1.0f + 1e-4f);
    }
}

// Positions are relative to the emitter, so falling means a negative y although the emitter itself
// stands at (548, 320). One degree of spread drifts sideways by about 0.017 of the drop, well
// within the 0.05 allowed, and the extra point covers particles that have barely moved.
TEST_F(ParticlesTest, AStreamFallsFromItsEmitter) {
    auto* p = scene->addChild(ParticleSystem::createFireworks(6000));
    p->angle = -90;
    p->angleVar = 1;
    frames(30);
    ASSERT_GT(p->liveParticles(), 0);
    for (int i = 0; i < p->liveParticles(); ++i) {
        const Particle q = p->particle(std::size_t(i));
        EXPECT_LT(q.pos.y, 0.0f);
        EXPECT_LT(std::abs(q.pos.x), std::abs(q.pos.y) * 0.05f + 1);
    }
}

TEST_F(ParticlesTest, ARadialPullSlowsParticlesThatFlyAwayFromTheEmitter) {
    // Without gravity or angle spread every particle flies along positive x, so x alone is its
    // distance from the emitter.
    auto throwRight = [&](float radialAccel) {
        auto* p = scene->addChild(ParticleSystem::createFireworks(300));
        p->gravity = {0, 0};
        p->angle = 0;
        p->angleVar = 0;
        p->radialAccel = radialAccel;
        return p;
    };
    auto* loose = throwRight(0);
    auto* pulled = throwRight(-400);
    frames(30);
    // Both emitters have the same rate, and half a second is shorter than the shortest life of 2.5
    // seconds, so no particle has died and the counts must match.
    ASSERT_EQ(loose->liveParticles(), pulled->liveParticles());
    ASSERT_GT(loose->liveParticles(), 0);
    auto farthest = [](const ParticleSystem* p) {
        float x = 0;
        for (int i = 0; i < p->liveParticles(); ++i) x = std::max(x, p->particle(std::size_t(i)).pos.x);
        return x;
    };
    // Speeds are random between 130 and 230, hence the farthest particles are compared. At 230 for
    // half a second the loose one reaches 115, while a pull of 400 takes off 0.5 * 400 * 0.25 =
    // 50, leaving about 65.
    EXPECT_LT(farthest(pulled), farthest(loose) * 0.9f);
    EXPECT_EQ(pulled->particle(0).radialAccel, -400);
}

}  // namespace
