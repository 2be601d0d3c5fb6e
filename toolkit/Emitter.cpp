/*
 * Turns one settings row into a particle system: the fireworks preset is made first, then
 * overwritten field by field, and what is not set here stays the preset's.
 */
#include "toolkit/Emitter.hpp"

std::unique_ptr<ck::ParticleSystem> makeEmitter(const EmitterSettings& s) {
    auto ps = ck::ParticleSystem::createFireworks(s.total);
    ps->life = s.life;
    if (s.lifeVar) ps->lifeVar = *s.lifeVar;
    ps->angle = s.angle;
    ps->angleVar = s.angleVar;
    ps->startSize = s.startSize;
    ps->endSize = s.endSize;
    ps->startSpin = s.startSpin;
    ps->startSpinVar = s.startSpinVar;
    ps->startColor = s.colour;
    ps->endColor = s.colour;
    // A channel at full stays full whatever the variance draws.
    auto steady = [](float channel, float& startVar, float& endVar) {
        // For {1, 0.5, 0, 1} red loses its variance at both ends, while green and blue keep the
        // preset's.
        if (channel >= 1) startVar = endVar = 0;
    };
    steady(s.colour.r, ps->startColorVar.r, ps->endColorVar.r);
    steady(s.colour.g, ps->startColorVar.g, ps->endColorVar.g);
    steady(s.colour.b, ps->startColorVar.b, ps->endColorVar.b);
    if (s.scaleX != 1) ps->setScaleX(s.scaleX);
    return ps;
}
