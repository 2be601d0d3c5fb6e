// The mixer audio on SDL's dummy driver: effect ids, stopping by id (also
// after a newer effect took the channel over), stopping all, missing files or pipes, a device opened late,
// what starts while paused, and the level.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "platform/sdl/MixerAudio.hpp"
#include "tests/render/Fixture.hpp"

namespace rendertest {
namespace {

// A mono 16-bit WAV of silence lasting `seconds`.
void writeWav(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    const std::uint32_t samples = std::uint32_t(seconds * kRate), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(kRate),
        u32(kRate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
    std::vector<char> silence(bytes, 0);
    out.write(silence.data(), std::streamsize(silence.size()));
}

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeWav(dir.path / "blip.wav", 0.05);
        writeWav(dir.path / "hum.wav", 20);  // 882 KB, within the bound of a sound
        audio = std::make_unique<ck::sdl::MixerAudio>(dir.path.string());
        ASSERT_TRUE(audio->hasDevice()) << "SDL's dummy audio driver did not open";
    }

    // Waits (a few seconds at most) for an effect to end by itself.
    bool endsBySelf(ck::EffectId id) {
        for (int i = 0; i < 500 && audio->isPlaying(id); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !audio->isPlaying(id);
    }

    // Asks `file` as an effect and as the music: neither plays; returns what was said on stderr.
    std::string refusedBoth(const std::string& file) {
        testing::internal::CaptureStderr();
        const ck::EffectId id = audio->playEffect(file, false, 1.0f, 0.0f, 1.0f);
        audio->playMusic(file, true);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(audio->isPlaying(id));
        EXPECT_FALSE(audio->isMusicPlaying());
        return err;
    }

    TempDir dir;
    std::unique_ptr<ck::sdl::MixerAudio> audio;
};

TEST_F(MixerAudioTest, gives_every_effect_its_own_non_zero_id_also_past_the_first_channels) {
    std::set<ck::EffectId> ids;
    constexpr int kOverlapping = 40;
    for (int i = 0; i < kOverlapping; ++i) {
        const ck::EffectId id = audio->playEffect("hum.wav", i % 2 == 0, 1.0f, 0.0f, 1.0f);
        EXPECT_NE(id, 0u);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), std::size_t(kOverlapping));
    for (ck::EffectId id : ids) EXPECT_TRUE(audio->isPlaying(id)) << "effect " << id << " was cut off";
}

TEST_F(MixerAudioTest, stops_only_the_effect_whose_id_it_is_given) {
    const ck::EffectId first = audio->playEffect("hum.wav", true, 1.0f, 0.0f, 1.0f);
    const ck::EffectId second = audio->playEffect("hum.wav", false, 1.0f, -1.0f, 0.5f);
    audio->stopEffect(0);
    EXPECT_TRUE(audio->isPlaying(first));
    EXPECT_TRUE(audio->isPlaying(second));
    audio->stopEffect(first);
    EXPECT_FALSE(audio->isPlaying(first));
    EXPECT_TRUE(audio->isPlaying(second));
    audio->stopEffect(first);  // twice is harmless
    EXPECT_TRUE(audio->isPlaying(second));
}

TEST_F(MixerAudioTest, an_ended_effects_id_never_stops_the_newer_effect_on_its_channel) {
    const ck::EffectId blip = audio->playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f);
    ASSERT_TRUE(endsBySelf(blip));
    // The freed channel is the first free one, so the next effect takes it over.
    const ck::EffectId hum = audio->playEffect("hum.wav", true, 1.0f, 0.0f, 1.0f);
    audio->stopEffect(blip);
    EXPECT_TRUE(audio->isPlaying(hum));
}

TEST_F(MixerAudioTest, stops_every_effect_at_once) {
    std::vector<ck::EffectId> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(audio->playEffect("hum.wav", i % 2 == 0, 1.0f, 0.0f, 1.0f));
    audio->stopAllEffects();
    for (ck::EffectId id : ids) EXPECT_FALSE(audio->isPlaying(id));
    EXPECT_TRUE(audio->isPlaying(audio->playEffect("hum.wav", false, 1.0f, 0.0f, 1.0f)));
}

TEST_F(MixerAudioTest, plays_nothing_for_a_missing_sound_and_warns_once_naming_it) {
    testing::internal::CaptureStderr();
    const ck::EffectId a = audio->playEffect("nowhere.mp3", false, 1.0f, 0.0f, 1.0f);
    const ck::EffectId b = audio->playEffect("nowhere.mp3", false, 1.0f, 0.0f, 1.0f);
    audio->playMusic("no_music.mp3", true);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    EXPECT_FALSE(audio->isPlaying(a));
    EXPECT_FALSE(audio->isMusicPlaying());
    const auto first = err.find("\"nowhere.mp3\"");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("\"nowhere.mp3\"", first + 1), std::string::npos) << err;
    EXPECT_NE(err.find("\"no_music.mp3\""), std::string::npos) << err;
}

TEST_F(MixerAudioTest, plays_nothing_for_a_named_pipe_and_says_it_is_not_a_regular_file) {
    ASSERT_EQ(::mkfifo((dir.path / "pipe.mp3").c_str(), 0600), 0);
    const std::string err = refusedBoth("pipe.mp3");
    EXPECT_NE(err.find("\"pipe.mp3\": not a regular file"), std::string::npos) << err;
}

TEST_F(MixerAudioTest, plays_nothing_for_a_sound_bigger_than_any_of_ours_and_says_how_big) {
    writeWav(dir.path / "huge.wav", 0.05);
    std::filesystem::resize_file(dir.path / "huge.wav", 200 << 20);  // sparse: no disk spent
    const std::string err = refusedBoth("huge.wav");
    EXPECT_NE(err.find("\"huge.wav\": too large a file, 209715200 bytes (at most 1048576)"), std::string::npos) << err;
    EXPECT_TRUE(audio->isPlaying(audio->playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f))) << "the game plays on";
}

TEST_F(MixerAudioTest, loops_music_until_it_is_stopped) {
    audio->playMusic("hum.wav", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(MixerAudioTest, a_device_opened_late_starts_the_music_asked_for_before_unless_it_was_stopped) {
    for (const bool stoppedBefore : {false, true}) {
        audio.reset();  // one mixer at a time
        ck::sdl::MixerAudio late(dir.path.string(), ck::sdl::MixerAudio::Device::OpenLater);
        EXPECT_FALSE(late.hasDevice());
        late.playMusic("hum.wav", true);
        EXPECT_NE(late.playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f), 0u)
            << "an effect before the device still has an id";
        if (stoppedBefore) late.stopMusic();
        EXPECT_FALSE(late.isMusicPlaying());
        late.openDevice();
        ASSERT_TRUE(late.hasDevice());
        EXPECT_EQ(late.isMusicPlaying(), !stoppedBefore) << "stopped before: " << stoppedBefore;
        late.openDevice();  // a second call changes nothing
        EXPECT_EQ(late.isMusicPlaying(), !stoppedBefore);
    }
}

// Headphones plugged in or out: the device opens again, the music goes on, a looping effect (a stage's
// cooking sound) sounds again under its own id, paused if the sound was; a short effect is not replayed.
TEST_F(MixerAudioTest, an_audio_device_change_opens_the_device_again_with_the_music_and_the_looping_effects) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        if (paused) audio->pauseAll();
        audio->playMusic("hum.wav", true);
        const ck::EffectId cooking = audio->playEffect("hum.wav", true, 1.0f, 0.0f, 0.5f);
        const ck::EffectId click = audio->playEffect("hum.wav", false, 1.0f, 0.0f, 1.0f);
        const int opened = audio->devicesOpened();
        audio->deviceChanged(0);
        EXPECT_EQ(audio->devicesOpened(), opened) << "a device SDL listed as the sound opened is no change";
        audio->deviceChanged(SDL_GetTicks() + 1);
        EXPECT_EQ(audio->devicesOpened(), opened + 1);
        EXPECT_TRUE(audio->isMusicPlaying());
        EXPECT_TRUE(audio->isPlaying(cooking));
        EXPECT_FALSE(audio->isPlaying(click));
        EXPECT_EQ(Mix_PausedMusic(), paused ? 1 : 0);
        audio->stopEffect(cooking);
        EXPECT_FALSE(audio->isPlaying(cooking)) << "its id still stops it";
        audio->resumeAll();
    }
}

TEST_F(MixerAudioTest, music_and_effects_started_while_paused_wait_paused_until_the_sound_resumes) {
    audio->pauseAll();
    audio->playMusic("hum.wav", true);
    const ck::EffectId hum = audio->playEffect("hum.wav", true, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio->resumeAll();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(audio->isPlaying(hum));
    EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(MixerAudioTest, the_level_lowers_the_music_and_the_effects_alike_also_on_a_device_opened_late) {
    audio->setLevel(0.25f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio.reset();
    ck::sdl::MixerAudio late(dir.path.string(), ck::sdl::MixerAudio::Device::OpenLater);
    late.setLevel(0.5f);
    late.openDevice();
    ASSERT_TRUE(late.hasDevice());
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

}  // namespace
}  // namespace rendertest
