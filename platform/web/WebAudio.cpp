// The C++ side of the page's sound: each call goes on to Module.ck.audio in
// js/module/audio.js, which decodes the files and plays them (and waits for the
// first touch before the browser lets anything sound).
#include "platform/web/WebAudio.hpp"

#include <emscripten/emscripten.h>

// The page side of these calls is in js/module/audio.js.
EM_JS(void, jsPlayMusic, (const char* path, bool loop), { Module.ck.audio.playMusic(UTF8ToString(path), !!loop); });
EM_JS(void, jsStopMusic, (), { Module.ck.audio.stopMusic(); });
EM_JS(void, jsPlayEffect, (unsigned id, const char* path, bool loop, float pitch, float pan, float gain),
      { Module.ck.audio.playEffect(id, UTF8ToString(path), !!loop, pitch, pan, gain); });
EM_JS(void, jsStopEffect, (unsigned id), { Module.ck.audio.stopEffect(id); });
EM_JS(void, jsStopAllEffects, (), { Module.ck.audio.stopAllEffects(); });

namespace ck::web {

WebAudio::WebAudio(record::Trace& trace, std::string assetDir) : RecordingAudio(trace), dir_(std::move(assetDir)) {}

void WebAudio::playMusic(const std::string& file, bool loop) {
    RecordingAudio::playMusic(file, loop);
    jsPlayMusic(path(file).c_str(), loop);
}

void WebAudio::stopMusic() {
    RecordingAudio::stopMusic();
    jsStopMusic();
}

EffectId WebAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const EffectId id = RecordingAudio::playEffect(file, loop, pitch, pan, gain);
    jsPlayEffect(id, path(file).c_str(), loop, pitch, pan, gain);
    return id;
}

void WebAudio::stopEffect(EffectId id) {
    RecordingAudio::stopEffect(id);
    if (id != 0) jsStopEffect(id);
}

void WebAudio::stopAllEffects() {
    RecordingAudio::stopAllEffects();
    jsStopAllEffects();
}

}  // namespace ck::web
