// Particle systems. Storage is one contiguous block sized at creation, laid
// out by field so a frame's update runs down plain arrays and allocates
// nothing. Particles live in the emitter's own space.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Node.hpp"

namespace ck {

class Texture;

// One particle, as read back field by field.
struct Particle {
    Vec2 pos;
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    Color color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
};

class ParticleSystem : public Node {
public:
    // End size equal to the start size.
    static constexpr float kEndSizeEqualsStart = -1;
    static constexpr Seconds kInfinite = -1;

    ParticleSystem(int totalParticles, Texture* texture);
    // The fireworks preset: a fountain thrown up at 90 degrees that falls back under gravity.
    static std::unique_ptr<ParticleSystem> createFireworks(int totalParticles);

    int totalParticles() const { return total_; }
    int liveParticles() const override { return int(live_); }
    // Live particle i (below liveParticles()), gathered from its fields.
    Particle particle(std::size_t i) const;
    Texture* texture() const { return texture_; }
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    void resetSystem();

    // Plain settings; none of them changes the emission rate.
    Seconds duration = kInfinite;
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    Vec2 sourcePosition, posVar;
    float angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
    float life = 0, lifeVar = 0;
    float emissionRate = 0;  // particles a second
    float startSize = 0, startSizeVar = 0, endSize = kEndSizeEqualsStart, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    bool additive = false;

    void update(Seconds dt) override;
    void draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    // The fields of every particle, one array each, in this order in the block.
    enum Field {
        kX,
        kY,
        kVelocityX,
        kVelocityY,
        kRadialAccel,
        kTangentialAccel,
        kR,
        kG,
        kB,
        kA,
        kDeltaR,
        kDeltaG,
        kDeltaB,
        kDeltaA,
        kSize,
        kDeltaSize,
        kRotation,
        kDeltaRotation,
        kTimeToLive,
        kFieldCount
    };
    struct Random;
    // Emits one particle; `firstStep` is the time the same update then takes off its life.
    void emitOne(Random& random, float firstStep);
    // The velocity step of every live particle.
    void accelerate(float t);
    // Ages and moves every live particle; returns how many ended.
    std::size_t ageAndMove(float t);
    void dropEnded();
    float* field(Field f) { return block_.data() + std::size_t(f) * std::size_t(total_); }
    const float* field(Field f) const { return block_.data() + std::size_t(f) * std::size_t(total_); }
    // Draws of the random stream for a particle after its life: position 2, colours 8, start
    // size, spin 2, angle, speed, accelerations 2 (and the end size when it has its own).
    static constexpr int kDrawsAfterLife = 17;

    int total_;
    std::vector<float> block_;  // kFieldCount arrays of total_ floats
    // Dropping the ended particles: where they are, and where the live ones move (room for all,
    // made with the block).
    struct Move {
        std::uint32_t to, from;
    };
    std::vector<std::uint32_t> endedAt_;
    std::vector<Move> moves_;
    std::size_t live_ = 0;
    // Some live particle has a radial or tangential acceleration (else gravity alone turns them all).
    bool turning_ = false;
    Texture* texture_;
    bool active_ = true;
    Seconds elapsed_ = 0;
    Seconds emitCounter_ = 0;
    std::uint64_t rng_;
};

}  // namespace ck
