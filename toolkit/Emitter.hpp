// Streams, sprays and steam: particle systems made from the fireworks preset
// and then changed by the settings of one table row.
#pragma once

#include <memory>
#include <optional>

#include "engine/Particles.hpp"

struct EmitterSettings {
    int total = 0;
    float life = 0;
    std::optional<float> lifeVar;  // empty: the preset's
    float angle = 0, angleVar = 0;
    float startSize = 0, endSize = 0;
    float startSpin = 0, startSpinVar = 0;
    ck::Color colour;  // start and end colour; components above 1 saturate
    float scaleX = 1;
};

// A new emitter from the preset; the emission rate stays the preset's (total / 3.5 s).
std::unique_ptr<ck::ParticleSystem> makeEmitter(const EmitterSettings& settings);

namespace emitters {
// Rising puffs over the pot.
inline constexpr EmitterSettings kSteam{25, 1.25f, 0.000001f, 90, 15, 10, 40, -80, 40, {255, 255, 255, 1}, 1.5f};
// Water falling from the bottle into the pot.
inline constexpr EmitterSettings kWaterStream{6000, 0.0000001f, {}, -90, 1, 15, 10, -80, 20, {250, 250, 250, 1}};
// Salt sprayed from an upturned shaker.
inline constexpr EmitterSettings kSaltSprinkle{1500, 0.0000001f, {}, -90, 22, 15, 10, -80, 20, {250, 250, 250, 1}};
}  // namespace emitters
