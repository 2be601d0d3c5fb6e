// Particle systems: emitting, ageing and moving particles each frame, and
// drawing each as one quad.
#include "engine/Particles.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Director.hpp"
#include "engine/DrawList.hpp"
#include "engine/Texture.hpp"

namespace ck {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The steps down a field's array. Each takes its arrays as parameters that share no memory,
// so the compiler runs them four particles at a time.
void stepBy(float* __restrict value, const float* __restrict rate, std::size_t n, float t) {
    for (std::size_t i = 0; i < n; ++i) value[i] += rate[i] * t;
}

void stepAtLeastZero(float* __restrict value, const float* __restrict rate, std::size_t n, float t) {
    for (std::size_t i = 0; i < n; ++i) value[i] = std::max(0.0f, value[i] + rate[i] * t);
}

// Takes t off every life; returns how many ended.
std::size_t age(float* __restrict life, std::size_t n, float t) {
    std::uint32_t ended = 0;  // 32 bits, as wide as the floats
    for (std::size_t i = 0; i < n; ++i) {
        life[i] -= t;
        ended += life[i] <= 0;
    }
    return ended;
}

void accelerateBy(float* __restrict velocity, std::size_t n, float step) {
    for (std::size_t i = 0; i < n; ++i) velocity[i] += step;
}

}  // namespace

// xorshift64*: deterministic, so headless runs repeat exactly. Kept in a local while a frame emits.
struct ParticleSystem::Random {
    std::uint64_t state;
    void step() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
    }
    // Uniform in [-1, 1].
    float next11() {
        step();
        const std::uint64_t r = state * 0x2545F4914F6CDD1Dull;
        return float(double(r >> 11) * (2.0 / 9007199254740992.0) - 1.0);
    }
    // The state steps of draws whose values are not needed.
    void skip(int count) {
        for (int i = 0; i < count; ++i) step();
    }
};

ParticleSystem::ParticleSystem(int totalParticles, Texture* texture)
    : total_(std::max(0, totalParticles)),
      block_(std::size_t(kFieldCount) * std::size_t(total_)),
      texture_(texture),
      rng_(0x9E3779B97F4A7C15ull ^ std::uint64_t(totalParticles)) {
    endedAt_.reserve(std::size_t(total_));
    moves_.reserve(std::size_t(total_));
}

std::unique_ptr<ParticleSystem> ParticleSystem::createFireworks(int totalParticles) {
    auto ps = std::make_unique<ParticleSystem>(totalParticles, director().textures().particleDot());
    ParticleSystem& p = *ps;
    p.duration = kInfinite;
    p.gravity = {0, -90};
    p.speed = 180;
    p.speedVar = 50;
    p.radialAccel = p.radialAccelVar = 0;
    p.tangentialAccel = p.tangentialAccelVar = 0;
    Size design = director().view().designSize();
    p.setPosition(design.width / 2, design.height / 2);
    p.angle = 90;
    p.angleVar = 20;
    p.life = 3.5f;
    p.lifeVar = 1;
    p.emissionRate = float(p.total_) / p.life;  // fixed here, whatever the life becomes
    p.startSize = 8;
    p.startSizeVar = 2;
    p.endSize = kEndSizeEqualsStart;
    p.startColor = {0.5f, 0.5f, 0.5f, 1};
    p.startColorVar = {0.5f, 0.5f, 0.5f, 0.1f};
    p.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
    p.endColorVar = {0.1f, 0.1f, 0.1f, 0.2f};
    p.additive = false;
    return ps;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    live_ = 0;
    turning_ = false;
}

Particle ParticleSystem::particle(std::size_t i) const {
    auto at = [&](Field f) { return field(f)[i]; };
    Particle p;
    p.pos = {at(kX), at(kY)};
    p.velocity = {at(kVelocityX), at(kVelocityY)};
    p.radialAccel = at(kRadialAccel);
    p.tangentialAccel = at(kTangentialAccel);
    p.color = {at(kR), at(kG), at(kB), at(kA)};
    p.deltaColor = {at(kDeltaR), at(kDeltaG), at(kDeltaB), at(kDeltaA)};
    p.size = at(kSize);
    p.deltaSize = at(kDeltaSize);
    p.rotation = at(kRotation);
    p.deltaRotation = at(kDeltaRotation);
    p.timeToLive = at(kTimeToLive);
    return p;
}

void ParticleSystem::emitOne(Random& random, float firstStep) {
    const std::size_t i = live_++;
    const float timeToLive = std::max(0.0f, life + lifeVar * random.next11());
    field(kTimeToLive)[i] = timeToLive;
    // A particle that ends within the update that emits it is never seen: it keeps only its
    // life, and the draws it would have used are skipped so every later particle is the same.
    if (timeToLive - firstStep <= 0) {
        random.skip(kDrawsAfterLife + (endSize == kEndSizeEqualsStart ? 0 : 1));
        return;
    }
    field(kX)[i] = sourcePosition.x + posVar.x * random.next11();
    field(kY)[i] = sourcePosition.y + posVar.y * random.next11();

    // Start colour, then end colour, each channel drawn in order r, g, b, a.
    const float r0 = clamp01(startColor.r + startColorVar.r * random.next11());
    const float g0 = clamp01(startColor.g + startColorVar.g * random.next11());
    const float b0 = clamp01(startColor.b + startColorVar.b * random.next11());
    const float a0 = clamp01(startColor.a + startColorVar.a * random.next11());
    const float r1 = clamp01(endColor.r + endColorVar.r * random.next11());
    const float g1 = clamp01(endColor.g + endColorVar.g * random.next11());
    const float b1 = clamp01(endColor.b + endColorVar.b * random.next11());
    const float a1 = clamp01(endColor.a + endColorVar.a * random.next11());
    const float ttl = std::max(timeToLive, 1e-6f);
    field(kR)[i] = r0;
    field(kG)[i] = g0;
    field(kB)[i] = b0;
    field(kA)[i] = a0;
    field(kDeltaR)[i] = (r1 - r0) / ttl;
    field(kDeltaG)[i] = (g1 - g0) / ttl;
    field(kDeltaB)[i] = (b1 - b0) / ttl;
    field(kDeltaA)[i] = (a1 - a0) / ttl;

    const float s0 = std::max(0.0f, startSize + startSizeVar * random.next11());
    const float s1 = endSize == kEndSizeEqualsStart ? s0 : std::max(0.0f, endSize + endSizeVar * random.next11());
    field(kSize)[i] = s0;
    field(kDeltaSize)[i] = (s1 - s0) / ttl;

    const float spin0 = startSpin + startSpinVar * random.next11();
    const float spin1 = endSpin + endSpinVar * random.next11();
    field(kRotation)[i] = spin0;
    field(kDeltaRotation)[i] = (spin1 - spin0) / ttl;

    const float a = degreesToRadians(angle + angleVar * random.next11());
    const float v = speed + speedVar * random.next11();
    field(kVelocityX)[i] = std::cos(a) * v;
    field(kVelocityY)[i] = std::sin(a) * v;
    const float radial = radialAccel + radialAccelVar * random.next11();
    const float tangential = tangentialAccel + tangentialAccelVar * random.next11();
    field(kRadialAccel)[i] = radial;
    field(kTangentialAccel)[i] = tangential;
    if (radial != 0 || tangential != 0) turning_ = true;
}

void ParticleSystem::update(Seconds dt) {
    if (active_ && emissionRate > 0) {
        const Seconds interval = 1.0 / emissionRate;
        const std::size_t total = std::size_t(total_);
        if (live_ < total) emitCounter_ += dt;
        Random random{rng_};
        while (live_ < total && emitCounter_ > interval) {
            emitOne(random, float(dt));
            emitCounter_ -= interval;
        }
        rng_ = random.state;
        elapsed_ += dt;
        if (duration != kInfinite && duration < elapsed_) stopSystem();
    }
    // Every particle ages and moves, then those that ended are dropped: each is the same as when
    // the ended ones were dropped on the way, since a particle's step reads only its own fields.
    const float t = float(dt);
    accelerate(t);
    if (ageAndMove(t) > 0) dropEnded();
}

std::size_t ParticleSystem::ageAndMove(float t) {
    const std::size_t n = live_;
    for (auto [value, rate] : {std::pair{kX, kVelocityX},
                               {kY, kVelocityY},
                               {kR, kDeltaR},
                               {kG, kDeltaG},
                               {kB, kDeltaB},
                               {kA, kDeltaA},
                               {kRotation, kDeltaRotation}})
        stepBy(field(value), field(rate), n, t);
    stepAtLeastZero(field(kSize), field(kDeltaSize), n, t);
    return age(field(kTimeToLive), n, t);
}

void ParticleSystem::accelerate(float t) {
    const std::size_t n = live_;
    const float* x = field(kX);
    const float* y = field(kY);
    float* vx = field(kVelocityX);
    float* vy = field(kVelocityY);
    if (turning_) {
        const float* radialAccels = field(kRadialAccel);
        const float* tangentialAccels = field(kTangentialAccel);
        for (std::size_t i = 0; i < n; ++i) {
            const float ra = radialAccels[i], ta = tangentialAccels[i];
            if (ra == 0 && ta == 0) {
                vx[i] += gravity.x * t;
                vy[i] += gravity.y * t;
                continue;
            }
            const Vec2 pos{x[i], y[i]};
            Vec2 radial{0, 0};
            const float len = pos.length();
            if (len > 0) radial = pos * (1.0f / len);
            const Vec2 tangential{-radial.y * ta, radial.x * ta};
            radial = radial * ra;
            const Vec2 step = (radial + tangential + gravity) * t;
            vx[i] += step.x;
            vy[i] += step.y;
        }
    } else {
        // Without radial and tangential acceleration only gravity turns a particle, by the same step for all.
        const Vec2 fall = gravity * t;
        accelerateBy(vx, n, fall.x);
        accelerateBy(vy, n, fall.y);
    }
}

void ParticleSystem::dropEnded() {
    // Keep the block packed: the last particle takes an ended one's place, and an ended one that
    // would be moved in is dropped instead. The ended are found without a branch (which life ends
    // is anyone's guess), the moves on the life column, then every other column makes them in order.
    float* life = field(kTimeToLive);
    endedAt_.resize(live_);
    std::size_t ended = 0;
    for (std::size_t i = 0; i < live_; ++i) {
        endedAt_[ended] = std::uint32_t(i);
        ended += life[i] <= 0;
    }
    moves_.clear();
    for (std::size_t k = 0; k < ended; ++k) {
        const std::size_t hole = endedAt_[k];
        if (hole >= live_) break;  // the rest were at the end and are gone
        while (live_ - 1 > hole && life[live_ - 1] <= 0) --live_;
        --live_;
        if (hole == live_) continue;
        life[hole] = life[live_];
        moves_.push_back({std::uint32_t(hole), std::uint32_t(live_)});
    }
    for (int f = 0; f < kFieldCount; ++f) {
        if (f == kTimeToLive) continue;
        float* column = field(Field(f));
        for (const Move& m : moves_) column[m.to] = column[m.from];
    }
    if (live_ == 0) turning_ = false;
}

// Each particle is one spinning quad around its position in the emitter's space.
void ParticleSystem::draw(DrawList& list, const Affine& world, float opacity) const {
    if (!texture_ || live_ == 0) return;
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    // A round dot spun looks as it does upright; upright it costs no turn and a software renderer copies it.
    const bool drawSpin = !texture_->sameAtAnyTurn;
    const float *x = field(kX), *y = field(kY), *size = field(kSize), *rotation = field(kRotation);
    const float *r = field(kR), *g = field(kG), *b = field(kB), *a = field(kA);
    for (std::size_t i = 0; i < live_; ++i) {
        const float half = size[i] / 2;
        if (half <= 0) continue;
        const Rgba8 color = toRgba8({r[i], g[i], b[i], a[i]}, opacity);
        if (color.a == 0 && !additive) continue;
        // Half extents of the spun square (clockwise degrees), then through the node's transform.
        float cs = half, sn = 0;
        if (drawSpin && rotation[i] != 0) {
            const float rad = degreesToRadians(rotation[i]);
            cs = std::cos(rad) * half;
            sn = std::sin(rad) * half;
        }
        const Vec2 right{cs, -sn}, up{sn, cs};
        const Vec2 ex{world.a * right.x + world.c * right.y, world.b * right.x + world.d * right.y};
        const Vec2 ey{world.a * up.x + world.c * up.y, world.b * up.x + world.d * up.y};
        const Vec2 c = world.apply({x[i], y[i]});
        const Vertex corners[4] = {{c.x - ex.x - ey.x, c.y - ex.y - ey.y, 0, 1, color},
                                   {c.x + ex.x - ey.x, c.y + ex.y - ey.y, 1, 1, color},
                                   {c.x + ex.x + ey.x, c.y + ex.y + ey.y, 1, 0, color},
                                   {c.x - ex.x + ey.x, c.y - ex.y + ey.y, 0, 0, color}};
        list.addQuad(*texture_, blend, corners);
    }
}

}  // namespace ck
