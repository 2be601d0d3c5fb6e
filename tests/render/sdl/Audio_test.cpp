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
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

// The game's own sounds stand in: a short click and the long music, each an MP3 as every sound of the game.
void copySound(const char* built, const std::filesystem::path& to) {
    std::filesystem::copy_file(std::filesystem::path(support::builtAssets()) / built, to);
}

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        copySound("click.mp3", dir.path / "blip.mp3");
        copySound("bg_music.mp3", dir.path / "hum.mp3");  // 17 s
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
        const ck::EffectId id = audio->playEffect("hum.mp3", i % 2 == 0, 1.0f, 0.0f, 1.0f);
        EXPECT_NE(id, 0u);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), std::size_t(kOverlapping));
    for (ck::EffectId id : ids) EXPECT_TRUE(audio->isPlaying(id)) << "effect " << id << " was cut off";
}

TEST_F(MixerAudioTest, stops_only_the_effect_whose_id_it_is_given) {
    const ck::EffectId first = audio->playEffect("hum.mp3", true, 1.0f, 0.0f, 1.0f);
    const ck::EffectId second = audio->playEffect("hum.mp3", false, 1.0f, -1.0f, 0.5f);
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
    const ck::EffectId blip = audio->playEffect("blip.mp3", false, 1.0f, 0.0f, 1.0f);
    ASSERT_TRUE(endsBySelf(blip));
    // The freed channel is the first free one, so the next effect takes it over.
    const ck::EffectId hum = audio->playEffect("hum.mp3", true, 1.0f, 0.0f, 1.0f);
    audio->stopEffect(blip);
    EXPECT_TRUE(audio->isPlaying(hum));
}

TEST_F(MixerAudioTest, stops_every_effect_at_once) {
    std::vector<ck::EffectId> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(audio->playEffect("hum.mp3", i % 2 == 0, 1.0f, 0.0f, 1.0f));
    audio->stopAllEffects();
    for (ck::EffectId id : ids) EXPECT_FALSE(audio->isPlaying(id));
    EXPECT_TRUE(audio->isPlaying(audio->playEffect("hum.mp3", false, 1.0f, 0.0f, 1.0f)));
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
    copySound("click.mp3", dir.path / "huge.mp3");
    std::filesystem::resize_file(dir.path / "huge.mp3", 200 << 20);  // sparse: no disk spent
    const std::string err = refusedBoth("huge.mp3");
    EXPECT_NE(err.find("\"huge.mp3\": too large a file, 209715200 bytes (at most 1048576)"), std::string::npos) << err;
    EXPECT_TRUE(audio->isPlaying(audio->playEffect("blip.mp3", false, 1.0f, 0.0f, 1.0f))) << "the game plays on";
}

// 20 bytes starting "MThd" went to the MIDI decoder, which printed a line a microsecond and hung the mixer.
TEST_F(MixerAudioTest, a_sound_that_is_not_an_mp3_is_refused_with_one_warning_naming_it_as_music_and_as_an_effect) {
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"midi.mp3", std::string("MThd\0\0\0\6\0\1\0\1\0\x60MTrk\0\0", 20)},
        {"wave.mp3", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20)},
        {"ogg.mp3", std::string("OggS\0\2\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20)},
        {"empty.mp3", ""},
    };
    for (const auto& c : cases) {
        std::ofstream(dir.path / c.file, std::ios::binary) << c.bytes;
        testing::internal::CaptureStdout();
        const std::string err = refusedBoth(c.file) + refusedBoth(c.file);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(err, "cookaboo: cannot play sound \"" + std::string(c.file) + "\": not an MP3 file\n")
            << c.file << ": one line for the file, however often it is asked for";
        EXPECT_EQ(out, "") << c.file;
    }
}

TEST_F(MixerAudioTest, loops_music_until_it_is_stopped) {
    audio->playMusic("hum.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(MixerAudioTest, a_device_opened_late_starts_the_music_asked_for_before_unless_it_was_stopped) {
    for (const bool stoppedBefore : {false, true}) {
        audio.reset();  // one mixer at a time
        ck::sdl::MixerAudio late(dir.path.string(), ck::sdl::MixerAudio::Device::OpenLater);
        EXPECT_FALSE(late.hasDevice());
        late.playMusic("hum.mp3", true);
        EXPECT_NE(late.playEffect("blip.mp3", false, 1.0f, 0.0f, 1.0f), 0u)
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
        audio->playMusic("hum.mp3", true);
        const ck::EffectId cooking = audio->playEffect("hum.mp3", true, 1.0f, 0.0f, 0.5f);
        const ck::EffectId click = audio->playEffect("blip.mp3", false, 1.0f, 0.0f, 1.0f);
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
    audio->playMusic("hum.mp3", true);
    const ck::EffectId hum = audio->playEffect("hum.mp3", true, 1.0f, 0.0f, 1.0f);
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
