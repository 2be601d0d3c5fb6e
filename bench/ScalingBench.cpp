// How frame cost grows with work: live particles (1k, 10k, 100k) through the
// update, the draw list and the software renderer, and sprites sharing one
// texture, whose draw calls must stay one batch however many there are.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/SoftwareTarget.hpp"
#include "engine/Director.hpp"
#include "engine/Particles.hpp"
#include "engine/Sprite.hpp"

namespace {

constexpr float kWidth = 1096, kHeight = 640;
constexpr ck::Seconds kFrame = 1.0 / 60;
constexpr int kSpriteSide = 32;

// The streams' look: falling, spinning, shrinking dots (the stages' water stream).
constexpr float kStartSize = 15, kEndSize = 10, kStartSpin = -80, kSpinVar = 20;

// A director with silent services running one empty scene, and the software target.
struct World {
    World() : director({&audio, &ads, &platform}, ".") {
        auto s = ck::Scene::create("Bench");
        scene = s.get();
        director.runWithScene(std::move(s));
    }
    ck::SilentAudio audio;
    ck::NoAds ads;
    ck::NoPlatform platform;
    ck::Director director;
    ck::Scene* scene = nullptr;
    bench::SoftwareTarget target{int(kWidth), int(kHeight)};
};

// `count` particles all alive at once, spread over the screen and staying on it.
ck::ParticleSystem* addParticles(World& world, int count) {
    auto* ps = world.scene->addChild(ck::ParticleSystem::createFireworks(count));
    ps->life = 1e9f;
    ps->lifeVar = 0;
    ps->emissionRate = 1e9f;  // the whole block is filled in the first frame
    ps->speed = ps->speedVar = 0;
    ps->gravity = {0, 0};
    ps->posVar = {kWidth / 2, kHeight / 2};
    ps->startSize = kStartSize;
    ps->endSize = kEndSize;
    ps->startSpin = kStartSpin;
    ps->startSpinVar = kSpinVar;
    world.director.tick(kFrame);
    return ps;
}

void particlesUpdate(benchmark::State& state) {
    World world;
    auto* ps = addParticles(world, int(state.range(0)));
    for (auto _ : state) world.director.tick(kFrame);
    state.counters["live"] = ps->liveParticles();
    state.SetComplexityN(state.range(0));
}

void particlesBuild(benchmark::State& state) {
    World world;
    addParticles(world, int(state.range(0)));
    std::size_t quads = 0;
    for (auto _ : state) quads = world.target.renderer().buildFrame(world.director).quadCount();
    state.counters["quads"] = double(quads);
    state.SetComplexityN(state.range(0));
}

void particlesSubmit(benchmark::State& state) {
    World world;
    addParticles(world, int(state.range(0)));
    world.target.renderer().drawFrame(world.director);
    const ck::DrawList frame = bench::boundCopy(world.target.renderer().buildFrame(world.director));
    for (auto _ : state) {
        world.target.backend().submit(frame);
        world.target.finish();
    }
    state.counters["batches"] = double(frame.batches().size());
    state.SetComplexityN(state.range(0));
}

// `count` sprites sharing one picture, spread over the screen.
struct SpriteField {
    explicit SpriteField(int count) {
        std::uint32_t seed = 12345;
        auto next = [&seed](float range) {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24) * range;
        };
        for (int i = 0; i < count; ++i)
            world.scene->addChild(std::make_unique<ck::Sprite>(picture))->setPosition(next(kWidth), next(kHeight));
    }
    ck::Texture picture{"sprite", kSpriteSide, kSpriteSide,
                        std::vector<std::uint8_t>(kSpriteSide* kSpriteSide * 4, 255)};
    World world;
};

void spritesUpdate(benchmark::State& state) {
    SpriteField field(int(state.range(0)));
    for (auto _ : state) field.world.director.tick(kFrame);
    state.SetComplexityN(state.range(0));
}

void spritesBuild(benchmark::State& state) {
    SpriteField field(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(field.world.target.renderer().buildFrame(field.world.director));
    state.SetComplexityN(state.range(0));
}

// A whole frame: update, draw list and software renderer. The sprites share a
// picture, so the frame stays one draw call however many there are.
void spritesFrame(benchmark::State& state) {
    SpriteField field(int(state.range(0)));
    World& world = field.world;
    for (auto _ : state) {
        world.director.tick(kFrame);
        world.target.renderer().drawFrame(world.director);
        world.target.finish();
    }
    state.counters["batches"] = double(world.target.renderer().buildFrame(world.director).batches().size());
    state.counters["quads"] = double(world.target.renderer().buildFrame(world.director).quadCount());
    state.SetComplexityN(state.range(0));
}

BENCHMARK(particlesUpdate)
    ->Name("particles/update")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(particlesBuild)
    ->Name("particles/build")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(particlesSubmit)
    ->Name("particles/submit")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesUpdate)
    ->Name("sprites/update")
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oN)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesBuild)
    ->Name("sprites/build")
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oN)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesFrame)
    ->Name("sprites/frame")
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oN)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
