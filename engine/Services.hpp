// What the platform under the engine provides: audio, the advertisement
// client, opening links, the log and ending the process. Hosts implement these.
#pragma once

#include <string>
#include <string_view>

namespace ck {

using EffectId = unsigned int;

class Audio {
public:
    virtual ~Audio() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    // Returns a unique non-zero id for the effect.
    virtual EffectId playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                float gain = 1.0f) = 0;
    // An id of 0 or of an effect that has ended does nothing.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    // The app went to the background and came back: whatever sounds falls silent and goes on after.
    virtual void pauseAll() {}
    virtual void resumeAll() {}
    // The level of all sound, 0 to 1 (lowered while another app's sound shares the device).
    virtual void setLevel(float) {}
};

// Interstitial advertisements, addressed by placement name.
class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void init() = 0;
    virtual void cache(std::string_view placement) = 0;
    virtual bool isAvailable(std::string_view placement) = 0;
    virtual void show(std::string_view placement) = 0;
    // A show that the pacing held back: nothing is shown (hosts that record requests note it).
    virtual void noteHeldShow(std::string_view) {}
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual void openUrl(std::string_view url) = 0;
    virtual void log(std::string_view tag, std::string_view text) = 0;
    // Ends the process with this status (hosts end their loop and exit).
    virtual void exitProcess(int status) = 0;
    // A named request from the game to the platform, for hosts that record them.
    virtual void noteMessage(std::string_view) {}
};

// Stand-ins that do nothing, for tests and for hosts without a device.
class SilentAudio : public Audio {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    EffectId playEffect(const std::string&, bool, float, float, float) override { return ++last_; }
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}

private:
    EffectId last_ = 0;
};

class NoAds : public AdClient {
public:
    void init() override {}
    void cache(std::string_view) override {}
    bool isAvailable(std::string_view) override { return false; }
    void show(std::string_view) override {}
};

class NoPlatform : public Platform {
public:
    void openUrl(std::string_view) override {}
    void log(std::string_view, std::string_view) override {}
    void exitProcess(int) override {}
};

}  // namespace ck
