/*
 * Turns the game's requests into trace events and keeps just enough state to answer what is asked
 * back: the loops still running, the advertisements ready, the exit status. The three services
 * write through one Trace, which builds a single line at a time. Each event begun here is
 * therefore ended before its method returns; another begin would discard the unfinished line.
 */
#include "platform/record/RecordingServices.hpp"

namespace ck::record {

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    music_ = true;
    trace_.begin("music").field("op", "play").field("file", file).field("loop", loop).end();
}

void RecordingAudio::stopMusic() {
    music_ = false;
    trace_.begin("music").field("op", "stop").end();
}

EffectId RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Ids count up from 1, looping and one-shot effects alike, so the trace can match a stop to
    // its play.
    EffectId id = ++last_;
    if (loop) looping_.insert(id);
    trace_.begin("sound").field("op", "play").field("file", file).field("loop", loop).field("id", double(id));
    // One unusual value writes all three: pitch 1.2 alone also gives pan 0 and gain 1. With all at
    // their defaults none is written.
    if (pitch != 1.0f || pan != 0.0f || gain != 1.0f)
        trace_.field("pitch", double(pitch)).field("pan", double(pan)).field("gain", double(gain));
    trace_.end();
    return id;
}

void RecordingAudio::stopEffect(EffectId id) {
    // Erasing a one-shot or unknown id does nothing, yet the stop is still traced.
    looping_.erase(id);
    trace_.begin("sound").field("op", "stop").field("id", double(id)).end();
}

void RecordingAudio::stopAllEffects() {
    looping_.clear();
    trace_.begin("sound").field("op", "stopAll").end();
}

void RecordingAds::init() { trace_.begin("ad").field("op", "init").end(); }

void RecordingAds::cache(std::string_view placement) {
    // Ready at once, with no loading time, even after force() made it unavailable. Caching twice
    // still allows only one show.
    ready_[std::string(placement)] = true;
    trace_.begin("ad").field("op", "cache").field("placement", placement).end();
}

bool RecordingAds::isAvailable(std::string_view placement) {
    // find adds no entry for an unknown placement, which simply counts as not ready.
    auto it = ready_.find(placement);
    bool result = it != ready_.end() && it->second;
    trace_.begin("ad").field("op", "available").field("placement", placement).field("result", result).end();
    return result;
}

void RecordingAds::show(std::string_view placement) {
    auto it = ready_.find(placement);
    bool shown = it != ready_.end() && it->second;
    // A second show without a new cache() or force() is traced with shown false.
    if (shown) it->second = false;
    trace_.begin("ad").field("op", "show").field("placement", placement).field("shown", shown).end();
}

void RecordingAds::noteHeldShow(std::string_view placement) {
    trace_.begin("ad")
        .field("op", "show")
        .field("placement", placement)
        .field("shown", false)
        .field("held", true)
        .end();
}

void RecordingPlatform::openUrl(std::string_view url) { trace_.begin("url").field("url", url).end(); }

void RecordingPlatform::log(std::string_view tag, std::string_view text) {
    trace_.begin("log").field("tag", tag).field("text", text).end();
}

void RecordingPlatform::exitProcess(int status) {
    // The first status stands; a later request is neither kept nor traced. The call returns to the
    // game, and Session::finished() then tells the caller that an exit was asked for.
    if (exit_) return;
    exit_ = status;
    trace_.begin("exit").field("status", double(status)).end();
}

void RecordingPlatform::noteMessage(std::string_view name) { trace_.begin("message").field("name", name).end(); }

}  // namespace ck::record
