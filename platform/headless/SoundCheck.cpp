/*
 * Examines a sound file the first time it is asked for, reports a problem on stderr, and passes
 * the request on whatever the outcome.
 */
#include "platform/headless/SoundCheck.hpp"

#include <iostream>
#include <vector>

namespace ck::headless {

void CheckedAudio::check(const std::string& file, const char* what) {
    // Music and effects share this set: a file played both ways is reported under its first use
    // only.
    if (!checked_.insert(file).second) return;
    std::string error;
    std::vector<std::uint8_t> head;
    // The first step that fails ends the chain, so a file that cannot be read is not also called a
    // non-MP3.
    if (files_.readableWithin(file, kMostSoundBytes, error) && files_.readHead(file, kMp3HeadBytes, head, error) &&
        !startsAsMp3(head))
        error = kNotMp3;
    if (!error.empty()) std::cerr << "cookaboo: " << soundProblem(what, file, error) << "\n";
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
