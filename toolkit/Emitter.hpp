// Streams, sprays and steam: particle systems made from the fireworks preset
// and then changed by the settings of one table row.
#pragma once

#include <memory>
#include <optional>

#include "engine/Particles.hpp"

struct EmitterSettings {
    int total = 0;
    float life = 0;                               // seconds
    std::optional<float> lifeVar = std::nullopt;  // seconds; empty: the preset's
    float angle = 0, angleVar = 0;                // degrees
    float startSize = 0, endSize = 0;             // points
    float startSpin = 0, startSpinVar = 0;
    // Start and end colour, 0 to 1 like the preset's. A red, green or blue at 1 is lit in every particle:
    // the kitchen's streams were drawn with 0-255 numbers (white 255, 255, 255) that saturate past the
    // preset's variance. A channel below 1 keeps the preset's variance.
    ck::Color colour{};
    float scaleX = 1;
};

// A new emitter from the preset; the emission rate stays the preset's (total / 3.5 s).
std::unique_ptr<ck::ParticleSystem> makeEmitter(const EmitterSettings& settings);

namespace emitters {
// The settings laid out by hand, a row a field group.
// clang-format off
// Rising puffs over the pot.
inline constexpr EmitterSettings kSteam{.total = 25, .life = 1.25f, .lifeVar = 0.000001f, .angle = 90, .angleVar = 15,
                                        .startSize = 10, .endSize = 40, .startSpin = -80, .startSpinVar = 40,
                                        .colour = {1, 1, 1, 1}, .scaleX = 1.5f};
// What differs between the streams poured from bottles, jars and shakers over the pot.
struct Pour {
    int total = 0;
    float life = 0;  // seconds
    ck::Color colour{};
    float angleVar = 1;  // degrees
};
// A stream falling straight down, made of small spinning specks.
constexpr EmitterSettings poured(const Pour& p) {
    return {.total = p.total, .life = p.life, .angle = -90, .angleVar = p.angleVar, .startSize = 15, .endSize = 10,
            .startSpin = -80, .startSpinVar = 20, .colour = p.colour};
}
inline constexpr ck::Color kWhite{1, 1, 1, 1};
inline constexpr ck::Color kBlack{0, 0, 0, 1};
// Water falling from the bottle into the pot.
inline constexpr EmitterSettings kWaterStream = poured({.total = 6000, .life = 0.0000001f, .colour = kWhite});
// Salt sprayed from an upturned shaker.
inline constexpr EmitterSettings kSaltSprinkle =
    poured({.total = 1500, .life = 0.0000001f, .colour = kWhite, .angleVar = 22});
// clang-format on
}  // namespace emitters
