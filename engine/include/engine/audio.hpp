// Audio: one looping streamed music channel with fade-in and volume, and short
// sounds on channels. Falls back to silence when no audio device opens; the
// fallback is counted so tests can assert that nothing fell back.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

using SoundId = int;  // 0 = none

class Audio {
public:
    virtual ~Audio() = default;
    // `path` relative to the resource folder. 0 when it cannot be loaded.
    virtual SoundId loadStream(const std::string& path) = 0;
    virtual SoundId loadSound(const std::string& path) = 0;
    // Plays music (loops: -1 forever) with a fade-in of `fadeInMs`.
    virtual bool playMusic(SoundId stream, int loops, std::int64_t fadeInMs) = 0;
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
    virtual void setMusicVolume(double volume) = 0;  // 0..1
    virtual bool playSound(SoundId sound) = 0;
    virtual void stopAll() = 0;
    virtual void dispose(SoundId id) = 0;
    // True when no device opened and every call is silent.
    virtual bool isSilent() const = 0;
};

}  // namespace engine
