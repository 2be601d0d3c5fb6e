#include "platform/headless/SoundCheck.hpp"

#include <iostream>

namespace ck::headless {

void CheckedAudio::check(const std::string& file, const char* what) {
    if (!checked_.insert(file).second) return;
    if (std::string error; !files_.readableWithin(file, kMostSoundBytes, error))
        std::cerr << "cookaboo: " << soundProblem(what, file, error) << "\n";
}

void CheckedAudio::playMusic(const std::string& file, bool loop) {
    check(file, "play music");
    recording_.playMusic(file, loop);
}

EffectId CheckedAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    check(file, "play sound");
    return recording_.playEffect(file, loop, pitch, pan, gain);
}

}  // namespace ck::headless
