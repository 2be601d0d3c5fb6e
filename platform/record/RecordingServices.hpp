// Recording stand-ins for audio, advertisements and the platform: every call
// becomes a trace event, nothing reaches a device.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Services.hpp"
#include "platform/record/Trace.hpp"

namespace ck::record {

class RecordingAudio : public Audio {
public:
    explicit RecordingAudio(Trace& trace) : trace_(trace) {}
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;

    // Looping effects that have not been stopped.
    const std::set<EffectId>& loopingEffects() const { return looping_; }
    bool musicPlaying() const { return music_; }

    // Going to the background and back is kept here, not traced, so every trace stays as it was.
    void pauseAll() override {
        paused_ = true;
        ++pauses_;
    }
    void resumeAll() override {
        paused_ = false;
        ++resumes_;
    }
    // Sound is held by the background: what plays is silent until it resumes.
    bool paused() const { return paused_; }
    int pauses() const { return pauses_; }
    int resumes() const { return resumes_; }

private:
    Trace& trace_;
    EffectId last_ = 0;
    std::set<EffectId> looping_;
    bool music_ = false;
    bool paused_ = false;
    int pauses_ = 0, resumes_ = 0;
};

// A placement becomes available when cached; showing an available one consumes it.
// A show held back by the pacing is traced as a show with "held", and consumes nothing.
class RecordingAds : public AdClient {
public:
    explicit RecordingAds(Trace& trace) : trace_(trace) {}
    void init() override;
    void cache(std::string_view placement) override;
    bool isAvailable(std::string_view placement) override;
    void show(std::string_view placement) override;
    void noteHeldShow(std::string_view placement) override;
    void force(const std::string& placement, bool ready) { ready_[placement] = ready; }

private:
    Trace& trace_;
    std::map<std::string, bool, std::less<>> ready_;
};

class RecordingPlatform : public Platform {
public:
    explicit RecordingPlatform(Trace& trace) : trace_(trace) {}
    void openUrl(std::string_view url) override;
    void log(std::string_view tag, std::string_view text) override;
    void exitProcess(int status) override;
    void noteMessage(std::string_view name) override;
    std::optional<int> exitStatus() const { return exit_; }

private:
    Trace& trace_;
    std::optional<int> exit_;
};

}  // namespace ck::record
