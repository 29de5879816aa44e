// Audio: one looping streamed music channel with fade-in and volume, and short
// sounds on numbered channels. Falls back to silence when no audio device
// opens; isSilent() reports the fallback so tests can assert that nothing fell back.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

using SoundId = int;  // 0 = none

class Audio {
public:
    // Sound channels are numbered 1..SoundChannels; the music has its own.
    static constexpr int SoundChannels = 8;

    virtual ~Audio() = default;
    // `path` relative to the resource folder. 0 when it cannot be loaded.
    virtual SoundId loadStream(const std::string& path) = 0;
    virtual SoundId loadSound(const std::string& path) = 0;
    // Plays music with a fade-in of `fadeInMs`; `loops` counts the repeats
    // after the first play (0 plays once, -1 repeats until stopped). One
    // music plays at a time: starting another stops the first.
    virtual bool playMusic(SoundId stream, int loops, std::int64_t fadeInMs) = 0;
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
    virtual void setMusicVolume(double volume) = 0;  // 0..1
    // Plays a sound once on `channel` (1..SoundChannels, or 0 for any free
    // one), fading in over `fadeInMs`. False when it could not be played.
    virtual bool playSound(SoundId sound, int channel, std::int64_t fadeInMs) = 0;
    virtual void stopChannel(int channel) = 0;
    // Stops the music and every sound channel.
    virtual void stopAll() = 0;
    // Releases a loaded stream or sound (stopping it first); the id becomes invalid.
    virtual void dispose(SoundId id) = 0;
    // True when no device opened and every call is silent.
    virtual bool isSilent() const = 0;
};

}  // namespace engine
