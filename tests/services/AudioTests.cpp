#include "test_support.hpp"

#include <engine/desktop.hpp>
#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using harness::LogCapture;
using qftest::ScopedEnv;
using harness::TempDir;

// A short 16-bit mono PCM WAV tone.
std::string wavTone(int ms) {
    const int rate = 22050;
    const int samples = rate * ms / 1000;
    auto le = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::string s = "RIFF";
    le(s, 36 + samples * 2, 4);
    s += "WAVEfmt ";
    le(s, 16, 4);
    le(s, 1, 2);  // PCM
    le(s, 1, 2);  // mono
    le(s, rate, 4);
    le(s, rate * 2, 4);
    le(s, 2, 2);
    le(s, 16, 2);
    s += "data";
    le(s, samples * 2, 4);
    for (int i = 0; i < samples; ++i) {
        auto v = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        le(s, static_cast<std::uint16_t>(v), 2);
    }
    return s;
}

class AudioTest : public ::testing::Test {
protected:
    TempDir data;
    void SetUp() override {
        data.write("sound/win1.wav", wavTone(300));
        data.write("sound/music.wav", wavTone(2000));
        data.write("sound/broken.wav", "RIFF not really a sound");
    }
};

TEST_F(AudioTest, NoAudioDeviceFallsBackToSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    auto audio = engine::makeMixerAudio(data.path());
    EXPECT_TRUE(audio->isSilent());
    EXPECT_TRUE(log.contains("no audio"));
    // Loads still tell an existing file from a missing one.
    engine::SoundId sound = audio->loadSound("sound/win1.wav");
    engine::SoundId music = audio->loadStream("sound/music.wav");
    EXPECT_NE(sound, 0);
    EXPECT_NE(music, 0);
    EXPECT_EQ(audio->loadSound("sound/missing.wav"), 0);
    EXPECT_FALSE(audio->playSound(sound, 2, 750));
    EXPECT_FALSE(audio->playMusic(music, -1, 500));
    EXPECT_FALSE(audio->musicPlaying());
    audio->setMusicVolume(0.75);
    audio->stopChannel(2);
    audio->stopAll();
    audio->dispose(sound);
    audio->dispose(music);
}

TEST_F(AudioTest, DummyDriverPlaysMusicAndSoundsOnChannels) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto audio = engine::makeMixerAudio(data.path());
    ASSERT_FALSE(audio->isSilent());

    engine::SoundId music = audio->loadStream("sound/music.wav");
    ASSERT_NE(music, 0);
    audio->setMusicVolume(0.75);
    EXPECT_TRUE(audio->playMusic(music, -1, 500));
    EXPECT_TRUE(audio->musicPlaying());

    engine::SoundId win = audio->loadSound("sound/win1.wav");
    ASSERT_NE(win, 0);
    EXPECT_TRUE(audio->playSound(win, 2, 750));
    EXPECT_TRUE(audio->playSound(win, 3, 0));
    EXPECT_TRUE(audio->playSound(win, 0, 0));  // any free channel
    EXPECT_FALSE(audio->playSound(win, engine::Audio::SoundChannels + 1, 0));
    EXPECT_FALSE(audio->playSound(win, -1, 0));
    EXPECT_FALSE(audio->playSound(music, 2, 0));  // a stream is no sound
    EXPECT_FALSE(audio->playMusic(win, 0, 0));    // and a sound no stream
    audio->stopChannel(2);
    audio->stopChannel(3);

    LogCapture log;
    EXPECT_EQ(audio->loadSound("sound/broken.wav"), 0);
    EXPECT_EQ(audio->loadStream("sound/missing.ogg"), 0);
    EXPECT_TRUE(log.contains("sound not found: sound/missing.ogg"));

    // Releasing the playing music stops it; the id is gone afterwards.
    audio->dispose(music);
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_FALSE(audio->playMusic(music, -1, 0));
    audio->stopAll();
    audio->dispose(win);
}

TEST(FakeAudio, RecordsWhatPlaysWhere) {
    engine::FakeAudio audio;
    audio.missing.insert("sound/absent.ogg");
    engine::SoundId music = audio.loadStream("sound/backgroundMusic-mini.ogg");
    engine::SoundId win = audio.loadSound("sound/win1.mp3");
    EXPECT_EQ(audio.loadStream("sound/absent.ogg"), 0);
    audio.setMusicVolume(0.75);
    EXPECT_TRUE(audio.playMusic(music, -1, 500));
    EXPECT_TRUE(audio.playSound(win, 2, 750));
    EXPECT_EQ(audio.channels.at(2), win);
    audio.stopChannel(2);
    EXPECT_FALSE(audio.channels.count(2));
    audio.dispose(music);
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(audio.count("playMusic"), 1);
    EXPECT_EQ(audio.calls[3].what, "setMusicVolume");
    EXPECT_DOUBLE_EQ(audio.calls[3].volume, 0.75);
    EXPECT_EQ(audio.calls[4].path, "sound/backgroundMusic-mini.ogg");
    EXPECT_EQ(audio.calls[4].loops, -1);
    EXPECT_EQ(audio.calls[4].fadeInMs, 500);
}

}  // namespace
