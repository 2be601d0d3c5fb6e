// Music and sound effects on SDL2_mixer. Each effect gets a new non-zero id and
// a mixer channel of its own; an id only ever stops the sound it was given for.
// Pitch is not applied (the mixer has no resampling per channel): effects play at
// their own pitch. Without an audio device everything plays silently.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Services.hpp"
#include "platform/sdl/SdlAssets.hpp"

namespace ck::sdl {

class MixerAudio : public Audio {
public:
    // When the default audio device is opened: at once, or at openDevice() (a window opens it after
    // its first frame, so the picture does not wait for the sound system).
    enum class Device { OpenNow, OpenLater };
    // Sounds are read by bare file name through SDL's streams from `assetDir` (empty: the app's own
    // assets).
    explicit MixerAudio(std::string assetDir, Device device = Device::OpenNow);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAll() override;
    void resumeAll() override;
    void setLevel(float level) override;

    // Whether an audio device was opened (false: silent).
    bool hasDevice() const { return open_; }
    // Opens the default audio device, the first time only; music asked for before then starts now.
    // Effects asked for before then are not heard.
    void openDevice();
    // An audio device came or went (SDL's SDL_AUDIODEVICEADDED or SDL_AUDIODEVICEREMOVED, stamped `when` in
    // SDL's ticks): the sound is opened again on the device there is now, its music going on where it was and
    // its looping effects sounding again. The devices SDL lists as the sound opens come before it and change
    // nothing. Before the device has been opened there is nothing to do.
    void deviceChanged(std::uint32_t when);
    // Times the audio device has been opened.
    int devicesOpened() const { return opened_; }
    // Whether the effect with this id is still sounding.
    bool isPlaying(EffectId id) const;
    bool isMusicPlaying() const;

private:
    void openMixer();
    void closeMixer();
    struct Sounding;
    Sounding sounding() const;
    void soundAgain(const Sounding& before);
    Mix_Chunk* chunk(const std::string& file);
    int freeChannel();
    void warnOnce(const std::string& file, const char* what, const std::string& reason);
    // A stream of the named sound, or null after a warning.
    SDL_RWops* open(const std::string& file, const char* what);

    SdlAssets assets_;
    bool tried_ = false;  // openDevice() has run
    bool subsystem_ = false;
    bool open_ = false;
    std::optional<std::pair<std::string, bool>> waitingMusic_;  // file and loop, asked for before the device
    std::optional<std::pair<std::string, bool>> musicFile_;     // file and loop of the music playing now
    std::uint32_t openedAt_ = 0;                                // SDL's ticks once the device was open
    int opened_ = 0;
    EffectId lastId_ = 0;
    std::vector<EffectId> channelIds_;          // the id of the latest effect on each channel
    std::vector<std::string> channelLoops_;     // the file looping on each channel, empty for none
    std::map<std::string, Mix_Chunk*> chunks_;  // null for a sound that cannot be read
    Mix_Music* music_ = nullptr;
    std::set<std::string> warned_;
    bool paused_ = false;  // what starts while paused waits, paused, for resumeAll()
    float level_ = 1.0f;
};

}  // namespace ck::sdl
