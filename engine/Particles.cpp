// Particle systems: emitting, ageing and moving particles each frame, and
// drawing each as one quad.
#include "engine/Particles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Director.hpp"
#include "engine/DrawList.hpp"
#include "engine/Texture.hpp"

namespace ck {

namespace {
Color clamp01(Color c) {
    auto f = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {f(c.r), f(c.g), f(c.b), f(c.a)};
}
}  // namespace

ParticleSystem::ParticleSystem(int totalParticles, Texture* texture)
    : total_(std::max(0, totalParticles)),
      particles_(std::size_t(total_)),
      texture_(texture),
      rng_(0x9E3779B97F4A7C15ull ^ std::uint64_t(totalParticles)) {}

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
}

float ParticleSystem::random11() {
    // xorshift64*: deterministic, so headless runs repeat exactly.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    std::uint64_t r = rng_ * 0x2545F4914F6CDD1Dull;
    return float(double(r >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

void ParticleSystem::skipDraws(int count) {
    // The state steps of random11 without its output.
    for (int i = 0; i < count; ++i) {
        rng_ ^= rng_ >> 12;
        rng_ ^= rng_ << 25;
        rng_ ^= rng_ >> 27;
    }
}

void ParticleSystem::emitOne(float firstStep) {
    Particle& p = particles_[live_++];
    p.timeToLive = std::max(0.0f, life + lifeVar * random11());
    // A particle that ends within the update that emits it is never seen: it keeps only its
    // life, and the draws it would have used are skipped so every later particle is the same.
    if (p.timeToLive - firstStep <= 0) {
        skipDraws(kDrawsAfterLife + (endSize == kEndSizeEqualsStart ? 0 : 1));
        return;
    }
    p.pos = {sourcePosition.x + posVar.x * random11(), sourcePosition.y + posVar.y * random11()};

    Color start = clamp01({startColor.r + startColorVar.r * random11(), startColor.g + startColorVar.g * random11(),
                           startColor.b + startColorVar.b * random11(), startColor.a + startColorVar.a * random11()});
    Color end = clamp01({endColor.r + endColorVar.r * random11(), endColor.g + endColorVar.g * random11(),
                         endColor.b + endColorVar.b * random11(), endColor.a + endColorVar.a * random11()});
    float ttl = std::max(p.timeToLive, 1e-6f);
    p.color = start;
    p.deltaColor = {(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl, (end.a - start.a) / ttl};

    float s0 = std::max(0.0f, startSize + startSizeVar * random11());
    float s1 = endSize == kEndSizeEqualsStart ? s0 : std::max(0.0f, endSize + endSizeVar * random11());
    p.size = s0;
    p.deltaSize = (s1 - s0) / ttl;

    float r0 = startSpin + startSpinVar * random11();
    float r1 = endSpin + endSpinVar * random11();
    p.rotation = r0;
    p.deltaRotation = (r1 - r0) / ttl;

    float a = degreesToRadians(angle + angleVar * random11());
    float v = speed + speedVar * random11();
    p.velocity = {std::cos(a) * v, std::sin(a) * v};
    p.radialAccel = radialAccel + radialAccelVar * random11();
    p.tangentialAccel = tangentialAccel + tangentialAccelVar * random11();
}

void ParticleSystem::update(Seconds dt) {
    if (active_ && emissionRate > 0) {
        const Seconds interval = 1.0 / emissionRate;
        if (live_ < particles_.size()) emitCounter_ += dt;
        while (live_ < particles_.size() && emitCounter_ > interval) {
            emitOne(float(dt));
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        if (duration != kInfinite && duration < elapsed_) stopSystem();
    }

    const float t = float(dt);
    // Without radial and tangential acceleration only gravity turns a particle, by the same step for all.
    const Vec2 fall = gravity * t;
    for (std::size_t i = 0; i < live_;) {
        Particle& p = particles_[i];
        p.timeToLive -= t;
        if (p.timeToLive <= 0) {
            p = particles_[--live_];  // keep the block packed
            continue;
        }
        if (p.radialAccel != 0 || p.tangentialAccel != 0) {
            Vec2 radial{0, 0};
            float len = p.pos.length();
            if (len > 0) radial = p.pos * (1.0f / len);
            Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
            radial = radial * p.radialAccel;
            p.velocity += (radial + tangential + gravity) * t;
        } else {
            p.velocity += fall;
        }
        p.pos += p.velocity * t;
        p.color.r += p.deltaColor.r * t;
        p.color.g += p.deltaColor.g * t;
        p.color.b += p.deltaColor.b * t;
        p.color.a += p.deltaColor.a * t;
        p.size = std::max(0.0f, p.size + p.deltaSize * t);
        p.rotation += p.deltaRotation * t;
        ++i;
    }
}

// Each particle is one spinning quad around its position in the emitter's space.
void ParticleSystem::draw(DrawList& list, const Affine& world, float opacity) const {
    if (!texture_ || live_ == 0) return;
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    // A round dot spun looks as it does upright; upright it costs no turn and a software renderer copies it.
    const bool drawSpin = !texture_->sameAtAnyTurn;
    for (const Particle& p : particles()) {
        const float half = p.size / 2;
        if (half <= 0) continue;
        const Rgba8 color = toRgba8(p.color, opacity);
        if (color.a == 0 && !additive) continue;
        // Half extents of the spun square (clockwise degrees), then through the node's transform.
        float cs = half, sn = 0;
        if (drawSpin && p.rotation != 0) {
            const float rad = degreesToRadians(p.rotation);
            cs = std::cos(rad) * half;
            sn = std::sin(rad) * half;
        }
        const Vec2 right{cs, -sn}, up{sn, cs};
        const Vec2 ex{world.a * right.x + world.c * right.y, world.b * right.x + world.d * right.y};
        const Vec2 ey{world.a * up.x + world.c * up.y, world.b * up.x + world.d * up.y};
        const Vec2 c = world.apply(p.pos);
        const Vertex corners[4] = {{c.x - ex.x - ey.x, c.y - ex.y - ey.y, 0, 1, color},
                                   {c.x + ex.x - ey.x, c.y + ex.y - ey.y, 1, 1, color},
                                   {c.x + ex.x + ey.x, c.y + ex.y + ey.y, 1, 0, color},
                                   {c.x - ex.x + ey.x, c.y - ex.y + ey.y, 0, 0, color}};
        list.addQuad(*texture_, blend, corners);
    }
}

}  // namespace ck
