// Sound effects as the scenes play them: pitch 1.0, pan 0.0, gain 1.0.
#pragma once

#include <string>

#include "engine/Director.hpp"

namespace sound {

inline ck::EffectId play(const std::string& file) {
    return ck::director().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
inline ck::EffectId loop(const std::string& file) {
    return ck::director().audio().playEffect(file, true, 1.0f, 0.0f, 1.0f);
}
inline void stop(ck::EffectId id) { ck::director().audio().stopEffect(id); }
inline void stopAll() { ck::director().audio().stopAllEffects(); }

}  // namespace sound
