// The headless host's sounds are checked as the window host checks them: each
// file asked to play must be there, a regular file, readable and no bigger than
// any of ours; one that is not is named once on stderr and the game plays on.
// Every request still reaches the recording audio behind (the trace is the same).
#pragma once

#include <set>
#include <string>

#include "engine/Assets.hpp"
#include "engine/Services.hpp"

namespace ck::headless {

class CheckedAudio : public Audio {
public:
    CheckedAudio(Audio& recording, const std::string& assetDir) : recording_(recording), files_(assetDir) {}
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { recording_.stopMusic(); }
    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override { recording_.stopEffect(id); }
    void stopAllEffects() override { recording_.stopAllEffects(); }
    void pauseAll() override { recording_.pauseAll(); }
    void resumeAll() override { recording_.resumeAll(); }

private:
    void check(const std::string& file, const char* what);

    Audio& recording_;
    FolderAssets files_;
    std::set<std::string> checked_;
};

}  // namespace ck::headless
