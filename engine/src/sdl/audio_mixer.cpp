// Audio over SDL2_mixer: the music is a Mix_Music stream, sounds are chunks on
// the mixer's channels 0..SoundChannels-1 (our channels 1..SoundChannels).
// When the audio subsystem or the device does not open, the backend stays
// silent: loads still check that the file exists, plays report false.
#include <engine/desktop.hpp>
#include <engine/log.hpp>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

namespace engine {

namespace {

constexpr int Frequency = 44100;
constexpr int ChunkBytes = 2048;

int toSdlVolume(double volume) {
    double v = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

int toMs(std::int64_t ms) { return static_cast<int>(std::clamp<std::int64_t>(ms, 0, 600000)); }

class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::filesystem::path resourceDir) : resources_(std::move(resourceDir)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            goSilent(std::string("audio subsystem: ") + SDL_GetError());
            return;
        }
        subsystem_ = true;
        // Decoders are loaded on demand; a missing one only fails that format's loads.
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, 2, ChunkBytes) != 0) {
            goSilent(std::string("audio device: ") + Mix_GetError());
            return;
        }
        opened_ = true;
        Mix_AllocateChannels(SoundChannels);
    }

    ~MixerAudio() override {
        if (opened_) {
            Mix_HaltMusic();
            Mix_HaltChannel(-1);
            for (auto& [id, item] : items_) freeItem(item);
            Mix_CloseAudio();
        }
        if (subsystem_) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    SoundId loadStream(const std::string& path) override { return load(path, true); }
    SoundId loadSound(const std::string& path) override { return load(path, false); }

    bool playMusic(SoundId stream, int loops, std::int64_t fadeInMs) override {
        auto it = items_.find(stream);
        if (silent_ || it == items_.end() || !it->second.music) return false;
        // Ours counts repeats after the first play; the mixer counts plays.
        int plays = loops < 0 ? -1 : loops + 1;
        if (Mix_FadeInMusic(it->second.music, plays, toMs(fadeInMs)) != 0) {
            log::warn("music did not start: " + it->second.path + ": " + Mix_GetError());
            return false;
        }
        currentMusic_ = stream;
        return true;
    }

    void stopMusic() override {
        if (!silent_) Mix_HaltMusic();
        currentMusic_ = 0;
    }

    bool musicPlaying() const override { return !silent_ && Mix_PlayingMusic() != 0; }

    void setMusicVolume(double volume) override {
        if (!silent_) Mix_VolumeMusic(toSdlVolume(volume));
    }

    bool playSound(SoundId sound, int channel, std::int64_t fadeInMs) override {
        auto it = items_.find(sound);
        if (silent_ || it == items_.end() || !it->second.chunk) return false;
        if (channel < 0 || channel > SoundChannels) return false;
        int mixChannel = channel == 0 ? -1 : channel - 1;
        int ms = toMs(fadeInMs);
        int used = ms > 0 ? Mix_FadeInChannel(mixChannel, it->second.chunk, 0, ms)
                          : Mix_PlayChannel(mixChannel, it->second.chunk, 0);
        if (used < 0) {
            log::warn("sound did not play: " + it->second.path + ": " + Mix_GetError());
            return false;
        }
        return true;
    }

    void stopChannel(int channel) override {
        if (!silent_ && channel >= 1 && channel <= SoundChannels) Mix_HaltChannel(channel - 1);
    }

    void stopAll() override {
        if (silent_) return;
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        currentMusic_ = 0;
    }

    void dispose(SoundId id) override {
        auto it = items_.find(id);
        if (it == items_.end()) return;
        if (!silent_) {
            if (id == currentMusic_) Mix_HaltMusic();
            if (it->second.chunk) {
                // A chunk must not be freed while a channel still plays it.
                for (int c = 0; c < SoundChannels; ++c) {
                    if (Mix_GetChunk(c) == it->second.chunk) Mix_HaltChannel(c);
                }
            }
        }
        if (id == currentMusic_) currentMusic_ = 0;
        freeItem(it->second);
        items_.erase(it);
    }

    bool isSilent() const override { return silent_; }

private:
    struct Item {
        std::string path;
        Mix_Music* music = nullptr;
        Mix_Chunk* chunk = nullptr;
    };

    void goSilent(const std::string& why) {
        silent_ = true;
        log::warn("no audio, playing silently (" + why + ")");
    }

    static void freeItem(Item& item) {
        if (item.music) Mix_FreeMusic(item.music);
        if (item.chunk) Mix_FreeChunk(item.chunk);
        item.music = nullptr;
        item.chunk = nullptr;
    }

    SoundId load(const std::string& path, bool stream) {
        std::filesystem::path full = resources_ / path;
        std::error_code ec;
        if (path.empty() || !std::filesystem::is_regular_file(full, ec)) {
            log::warn("sound not found: " + path);
            return 0;
        }
        Item item;
        item.path = path;
        if (!silent_) {
            if (stream) {
                item.music = Mix_LoadMUS(full.c_str());
            } else {
                item.chunk = Mix_LoadWAV(full.c_str());
            }
            if (!item.music && !item.chunk) {
                log::warn("sound could not be decoded: " + path + ": " + Mix_GetError());
                return 0;
            }
        }
        SoundId id = nextId_++;
        items_.emplace(id, item);
        return id;
    }

    std::filesystem::path resources_;
    bool subsystem_ = false;
    bool opened_ = false;
    bool silent_ = false;
    SoundId nextId_ = 1;
    SoundId currentMusic_ = 0;
    std::map<SoundId, Item> items_;
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(const std::filesystem::path& resourceDir) {
    return std::make_unique<MixerAudio>(resourceDir);
}

}  // namespace engine
