// SDL2_mixer audio: a cache of decoded effects, one channel per sounding
// effect (more channels are added when all are busy), music streamed from mp3. Every sound is opened
// as an MP3 and nothing else.
#include "platform/sdl/MixerAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>

namespace ck::sdl {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannelsOut = 2;
constexpr int kBufferSamples = 1024;
// Enough for every overlapping effect of a stage; the mixer grows past this when needed.
constexpr int kEffectChannels = 32;
constexpr int kMaxEffectChannels = 256;

std::uint8_t panLevel(float side) { return std::uint8_t(std::lround(std::clamp(side, 0.0f, 1.0f) * 255)); }

// Whether a stream starts as an MP3 does; left where it was.
bool startsAsMp3(SDL_RWops* stream) {
    std::uint8_t head[kMp3HeadBytes] = {};
    const Sint64 at = SDL_RWtell(stream);
    const std::size_t read = SDL_RWread(stream, head, 1, sizeof head);
    SDL_RWseek(stream, at, RW_SEEK_SET);
    return ck::startsAsMp3(std::span(head, read));
}

// For the window's tests alone: an audio thread that never comes back as the mixer closes, as a decoder stuck in
// a damaged file did.
std::atomic<bool> stalled{false};
void stallForever(void*, Uint8*, int) {
    stalled = true;
    for (;;) SDL_Delay(1000);
}
void stallTheAudioThread() {
    Mix_SetPostMix(stallForever, nullptr);
    for (int ms = 0; ms < 1000 && !stalled; ++ms) SDL_Delay(1);
}
}  // namespace

MixerAudio::MixerAudio(std::string assetDir, Device device) : assets_(std::move(assetDir)) {
    if (device == Device::OpenNow) openDevice();
}

void MixerAudio::openDevice() {
    if (tried_) return;
    tried_ = true;
    openMixer();
    if (waitingMusic_) playMusic(waitingMusic_->first, waitingMusic_->second);
    waitingMusic_.reset();
}

void MixerAudio::openMixer() {
    if (!subsystem_) subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem_ || Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannelsOut, kBufferSamples) != 0) {
        static bool told = false;
        if (!told) std::cerr << "cookaboo: no audio device (" << SDL_GetError() << "); the game runs without sound\n";
        told = true;
        return;
    }
    open_ = true;
    ++opened_;
    openedAt_ = SDL_GetTicks();
    Mix_Init(MIX_INIT_MP3);
    channelIds_.assign(std::size_t(Mix_AllocateChannels(kEffectChannels)), 0);
    channelLoops_.assign(channelIds_.size(), std::string());
    setLevel(level_);
}

void MixerAudio::closeMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    // Effects are decoded for the device they were loaded on: the next device loads them again.
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    open_ = false;
}

// What sounds now, to sound again on another device: the music from where it was, and every looping effect.
struct MixerAudio::Sounding {
    struct Loop {
        int channel;
        std::string file;
        EffectId id;
        int volume;
    };
    bool music = false;
    double musicPosition = 0;
    std::vector<Loop> loops;
    std::size_t channels = 0;
};

MixerAudio::Sounding MixerAudio::sounding() const {
    Sounding now;
    now.music = open_ ? Mix_PlayingMusic() != 0 : musicFile_.has_value();
    now.musicPosition = open_ && music_ ? Mix_GetMusicPosition(music_) : 0;
    now.channels = channelIds_.size();
    for (std::size_t ch = 0; open_ && ch < channelIds_.size(); ++ch)
        if (!channelLoops_[ch].empty() && Mix_Playing(int(ch)))
            now.loops.push_back({int(ch), channelLoops_[ch], channelIds_[ch], Mix_Volume(int(ch), -1)});
    return now;
}

void MixerAudio::soundAgain(const Sounding& before) {
    if (before.channels > channelIds_.size()) {
        channelIds_.resize(std::size_t(Mix_AllocateChannels(int(before.channels))), 0);
        channelLoops_.resize(channelIds_.size());
    }
    if (before.music && musicFile_) {
        playMusic(musicFile_->first, musicFile_->second);
        if (music_ && before.musicPosition > 0) Mix_SetMusicPosition(before.musicPosition);
    }
    for (const Sounding::Loop& loop : before.loops) {
        Mix_Chunk* sound = chunk(loop.file);
        if (!sound || std::size_t(loop.channel) >= channelIds_.size()) continue;
        Mix_Volume(loop.channel, loop.volume);
        if (Mix_PlayChannel(loop.channel, sound, -1) < 0) continue;
        if (paused_) Mix_Pause(loop.channel);
        channelIds_[std::size_t(loop.channel)] = loop.id;
        channelLoops_[std::size_t(loop.channel)] = loop.file;
    }
}

void MixerAudio::deviceChanged(std::uint32_t when) {
    if (!tried_ || (open_ && when <= openedAt_)) return;
    const Sounding before = sounding();
    closeMixer();
    openMixer();
    if (open_) soundAgain(before);
}

MixerAudio::~MixerAudio() {
    if (open_ && SDL_getenv("COOKABOO_TEST_STALL_AUDIO")) stallTheAudioThread();
    closeMixer();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::warnOnce(const std::string& file, const char* what, const std::string& reason) {
    if (!warned_.insert(file).second) return;
    std::cerr << "cookaboo: " << soundProblem(what, file, reason) << "\n";
}

SDL_RWops* MixerAudio::open(const std::string& file, const char* what) {
    std::string error;
    // A sound bigger than any of ours is not decoded: it would take the memory and time of many.
    SDL_RWops* stream = assets_.openWithin(file, kMostSoundBytes, error);
    if (!stream) warnOnce(file, what, error);
    return stream;
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    if (!tried_) waitingMusic_.emplace(file, loop);
    musicFile_.emplace(file, loop);
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    // The music keeps its stream open while it plays, and closes it when freed.
    if (SDL_RWops* stream = open(file, "play music")) {
        // By type, never by guess: a guessed decoder (MIDI for "MThd") can spin on a damaged file for good.
        const bool mp3 = startsAsMp3(stream);
        music_ = mp3 ? Mix_LoadMUSType_RW(stream, MUS_MP3, 1) : nullptr;
        if (!mp3) SDL_RWclose(stream);
        if (!music_) warnOnce(file, "play music", mp3 ? Mix_GetError() : kNotMp3);
    }
    if (!music_) return;
    if (Mix_PlayMusic(music_, loop ? -1 : 1) == 0 && paused_) Mix_PauseMusic();
}

void MixerAudio::stopMusic() {
    waitingMusic_.reset();
    musicFile_.reset();
    if (open_) Mix_HaltMusic();
}

bool MixerAudio::isMusicPlaying() const { return open_ && Mix_PlayingMusic(); }

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = nullptr;
    if (SDL_RWops* stream = open(file, "play sound")) {
        // The mixer picks an effect's decoder from its first bytes: only an MP3's are let through.
        const bool mp3 = startsAsMp3(stream);
        loaded = mp3 ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!mp3) SDL_RWclose(stream);
        if (!loaded) warnOnce(file, "play sound", mp3 ? Mix_GetError() : kNotMp3);
    }
    chunks_.emplace(file, loaded);
    return loaded;
}

int MixerAudio::freeChannel() {
    for (std::size_t ch = 0; ch < channelIds_.size(); ++ch)
        if (!Mix_Playing(int(ch))) return int(ch);
    if (channelIds_.size() >= std::size_t(kMaxEffectChannels)) return -1;
    // Every channel sounds: add as many again, the playing ones play on.
    const std::size_t first = channelIds_.size();
    channelIds_.resize(std::size_t(Mix_AllocateChannels(int(first * 2))), 0);
    channelLoops_.resize(channelIds_.size());
    return channelIds_.size() > first ? int(first) : -1;
}

EffectId MixerAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    const EffectId id = ++lastId_;
    if (!open_) return id;
    Mix_Chunk* sound = chunk(file);
    if (!sound) return id;
    const int ch = freeChannel();
    if (ch < 0) return id;
    // Pan -1 is all left, 1 all right; the near side stays at full level.
    Mix_SetPanning(ch, panLevel(1 - pan), panLevel(1 + pan));
    Mix_Volume(ch, int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, sound, loop ? -1 : 0) < 0) return id;
    if (paused_) Mix_Pause(ch);
    channelIds_[std::size_t(ch)] = id;
    channelLoops_[std::size_t(ch)] = loop ? file : std::string();
    return id;
}

bool MixerAudio::isPlaying(EffectId id) const {
    if (!open_ || id == 0) return false;
    for (std::size_t ch = 0; ch < channelIds_.size(); ++ch)
        if (channelIds_[ch] == id) return Mix_Playing(int(ch)) != 0;
    return false;
}

void MixerAudio::stopEffect(EffectId id) {
    if (!open_ || id == 0) return;
    // A channel that a newer effect took has that effect's id, so an old id finds nothing.
    for (std::size_t ch = 0; ch < channelIds_.size(); ++ch)
        if (channelIds_[ch] == id) {
            Mix_HaltChannel(int(ch));
            channelIds_[ch] = 0;
            channelLoops_[ch].clear();
            return;
        }
}

void MixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void MixerAudio::pauseAll() {
    paused_ = true;
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerAudio::resumeAll() {
    paused_ = false;
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

void MixerAudio::setLevel(float level) {
    level_ = std::clamp(level, 0.0f, 1.0f);
    if (!open_) return;
    // The master level leaves the music alone, so the music is set to the same.
    const int volume = int(std::lround(level_ * MIX_MAX_VOLUME));
    Mix_MasterVolume(volume);
    Mix_VolumeMusic(volume);
}

}  // namespace ck::sdl
