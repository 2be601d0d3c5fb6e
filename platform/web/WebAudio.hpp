// Music and sound effects through the browser's Web Audio. Every call is also
// written to the trace exactly as the headless host records it, and the ids the
// game gets are the recorded ones, so the page's trace names the sounds it plays.
#pragma once

#include <string>

#include "platform/record/RecordingServices.hpp"

namespace ck::web {

class WebAudio : public record::RecordingAudio {
public:
    // Sounds are read by bare file name from `assetDir` in the module's file system.
    WebAudio(record::Trace& trace, std::string assetDir);

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;

private:
    std::string path(const std::string& file) const { return dir_ + "/" + file; }
    std::string dir_;
};

}  // namespace ck::web
