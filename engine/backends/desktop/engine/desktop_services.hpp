// The desktop's own services over its libraries: audio over SDL2_mixer and
// programs started with posix_spawnp. The desktop backend owns them and hands
// them to the Runtime.
#pragma once

#include <engine/audio.hpp>
#include <engine/shell.hpp>

#include <filesystem>
#include <memory>

namespace engine {

// Music and sounds over SDL2_mixer; silent when no audio device opens.
// One instance per process (the mixer is process-wide).
std::unique_ptr<Audio> makeMixerAudio(const std::filesystem::path& resourceDir);

// Programs started with posix_spawnp and an argument vector, waited for.
std::unique_ptr<Shell> makePosixShell();

}  // namespace engine
