#include "platform/desktop/MixerAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/Sdl.h"

namespace solvary {
namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
/// 23 ms: short enough for a tap to sound at once.
constexpr int bufferFrames = 1024;
constexpr int voices = 24;
constexpr int everyVoice = -1;
constexpr int forEver = -1;
constexpr int musicFadeMs = 300;

int level(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

std::string pathOf(std::string_view name) {
    return assetPath(fmt::format("sounds/{}.wav", name));
}

/// A sound that still plays starts again on its own voice: copies on top of each other would add up and clip.
int voiceFor(const Mix_Chunk* sound) {
    for (int voice = 0; voice < voices; ++voice)
        if (Mix_Playing(voice) != 0 && Mix_GetChunk(voice) == sound) return voice;
    const int idle = Mix_GroupAvailable(everyVoice);
    return idle >= 0 ? idle : Mix_GroupOldest(everyVoice);
}

struct OpenDevice {
    OpenDevice() = default;
    OpenDevice(const OpenDevice&) = delete;
    ~OpenDevice() {
        if (opened) Mix_CloseAudio();
    }

    sdl::Subsystem audio{SDL_INIT_AUDIO};
    bool opened = audio && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferFrames) == 0;
};

}  // namespace

struct MixerAudio::Mixer {
    OpenDevice device;
    std::map<std::string, sdl::Handle<Mix_Chunk, Mix_FreeChunk>, std::less<>> sounds;
    sdl::Handle<Mix_Music, Mix_FreeMusic> music;

    Mix_Chunk* sound(std::string_view name) {
        const auto [entry, isNew] = sounds.try_emplace(std::string(name));
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(pathOf(name).c_str()));
            if (!entry->second) log::error("The sound \"{}\" cannot be loaded: {}", name, SDL_GetError());
        }
        return entry->second.get();
    }
};

MixerAudio::MixerAudio() = default;
MixerAudio::~MixerAudio() = default;

void MixerAudio::play(std::string_view name, float volume) {
    Mix_Chunk* sound = mixer ? mixer->sound(name) : nullptr;
    if (!sound) return;
    const int voice = voiceFor(sound);
    Mix_Volume(voice, level(volume));
    Mix_PlayChannel(voice, sound, 0);
}

void MixerAudio::playMusic(std::string_view name, float volume) {
    musicVolume = volume;
    if (musicName != name) stopMusic();
    musicName = name;
    startMusic();
}

void MixerAudio::stopMusic() {
    musicName.clear();
    musicPosition = 0;
    if (mixer) mixer->music.reset();
}

void MixerAudio::setMusicMuted(bool muted) {
    isMusicMuted = muted;
    startMusic();
}

void MixerAudio::startMusic() {
    if (!mixer || musicName.empty()) return;
    Mix_VolumeMusic(isMusicMuted ? 0 : level(musicVolume));
    if (mixer->music) return;
    mixer->music.reset(Mix_LoadMUS(pathOf(musicName).c_str()));
    if (!mixer->music || Mix_FadeInMusicPos(mixer->music.get(), forEver, musicFadeMs, musicPosition) != 0) {
        log::error("The music \"{}\" cannot be played: {}", musicName, SDL_GetError());
    }
}

void MixerAudio::setOpen(bool open) {
    if (open == (mixer != nullptr)) return;
    if (!open) {
        if (mixer->music) musicPosition = std::max(0.0, Mix_GetMusicPosition(mixer->music.get()));
        return mixer.reset();
    }
    mixer = std::make_unique<Mixer>();
    if (!mixer->device.opened) {
        log::warn("Playing without sound: {}", SDL_GetError());
        return mixer.reset();
    }
    Mix_AllocateChannels(voices);
    startMusic();
}

}  // namespace solvary
