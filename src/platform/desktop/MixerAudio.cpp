/*
 * Plays sounds and looping music through SDL_mixer, which is loaded at run time. All that depends
 * on the audio device lives in a Mixer, which exists only between setOpen(true) and
 * setOpen(false). The wanted music, its volume, muting and position are kept outside it, so music
 * asked for while closed starts on opening, and music cut off by closing resumes where it was.
 * Sounds asked for while closed are dropped.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/LoadedLibrary.h"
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

// Volumes outside 0 to 1 are clamped: 0.5 gives 64 of 128, and 3 gives 128.
int level(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

std::string pathOf(std::string_view name) {
    return assetPath(fmt::format("sounds/{}.wav", name));
}

/// The mixer, and the score of decoders behind it, are loaded as the device first opens rather than at every start:
/// loading them takes a share of the time to the first frame, and the device opens only after it.
struct Library {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_GetChunk) getChunk = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_GroupOldest) groupOldest = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_LoadMUS) loadMus = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_FadeInMusicPos) fadeInMusicPos = nullptr;
    decltype(&Mix_GetMusicPosition) getMusicPosition = nullptr;

    /// Null when the library or one of its functions is missing, and then `why` tells which.
    static const Library* load() {
        // The outcome is kept for the whole process, failure included, so reopening the device
        // does not search for the library again. The pointers outlast the local LoadedLibrary
        // because it never closes its handle.
        static const std::optional<Library> loaded = []() -> std::optional<Library> {
            LoadedLibrary library("libSDL2_mixer-2.0.so.0");
            Library mix;
            const auto find = [&](auto& function, const char* name) { return library.find(function, name); };
            // The chain stops at the first function that is missing, and that is the one `why`
            // names.
            const bool complete =
                find(mix.openAudio, "Mix_OpenAudio") && find(mix.closeAudio, "Mix_CloseAudio") &&
                find(mix.allocateChannels, "Mix_AllocateChannels") && find(mix.playing, "Mix_Playing") &&
                find(mix.getChunk, "Mix_GetChunk") && find(mix.groupAvailable, "Mix_GroupAvailable") &&
                find(mix.groupOldest, "Mix_GroupOldest") && find(mix.loadWav, "Mix_LoadWAV") &&
                find(mix.freeChunk, "Mix_FreeChunk") && find(mix.volume, "Mix_Volume") &&
                find(mix.playChannel, "Mix_PlayChannel") && find(mix.loadMus, "Mix_LoadMUS") &&
                find(mix.freeMusic, "Mix_FreeMusic") && find(mix.volumeMusic, "Mix_VolumeMusic") &&
                find(mix.fadeInMusicPos, "Mix_FadeInMusicPos") && find(mix.getMusicPosition, "Mix_GetMusicPosition");
            if (!complete) {
                why() = library.why();
                return std::nullopt;
            }
            return mix;
        }();
        return loaded ? &*loaded : nullptr;
    }

    static std::string& why() {
        static std::string reason;
        return reason;
    }
};

/// A sound that still plays starts again on its own voice: copies on top of each other would add up and clip.
int voiceFor(const Library& mix, const Mix_Chunk* sound) {
    // Comparing pointers is enough, as Mixer::sound loads a name once and hands out the same chunk
    // afterwards. A voice remembers its chunk after it has ended, hence the test for playing.
    for (int voice = 0; voice < voices; ++voice)
        if (mix.playing(voice) != 0 && mix.getChunk(voice) == sound) return voice;
    // With all 24 voices busy there is no idle one, and the sound that has played longest is cut
    // off.
    const int idle = mix.groupAvailable(everyVoice);
    return idle >= 0 ? idle : mix.groupOldest(everyVoice);
}

// The members start in the order they are declared, each relying on the one before. The destructor
// closes the mixer first, and only then does the audio subsystem go.
struct OpenDevice {
    OpenDevice() = default;
    OpenDevice(const OpenDevice&) = delete;
    ~OpenDevice() {
        if (opened) mix->closeAudio();
    }

    sdl::Subsystem audio{SDL_INIT_AUDIO};
    const Library* mix = audio ? Library::load() : nullptr;
    bool opened = mix && mix->openAudio(sampleRate, AUDIO_S16SYS, stereo, bufferFrames) == 0;
};

// Frees a handle through the loaded table, since the release function has no address until run
// time. A unique_ptr skips its deleter when it holds null, so `mix` may be null as long as nothing
// is held.
template <class T, auto Library::*release>
struct Releaser {
    const Library* mix;
    void operator()(T* handle) const { (mix->*release)(handle); }
};

}  // namespace

// The device is declared first and so destroyed last: music and sounds are freed while the mixer
// is still open.
struct MixerAudio::Mixer {
    using Sound = std::unique_ptr<Mix_Chunk, Releaser<Mix_Chunk, &Library::freeChunk>>;
    using Music = std::unique_ptr<Mix_Music, Releaser<Mix_Music, &Library::freeMusic>>;

    OpenDevice device;
    /// Null unless the device is open.
    const Library* mix = device.opened ? device.mix : nullptr;
    std::map<std::string, Sound, std::less<>> sounds;
    Music music{nullptr, {mix}};

    Mix_Chunk* sound(std::string_view name) {
        // The entry is made before loading, so a sound that fails is logged once and stays silent
        // until the device is reopened. The map owns the chunk; callers only borrow it.
        const auto [entry, isNew] = sounds.try_emplace(std::string(name), nullptr, Sound::deleter_type{mix});
        if (isNew) {
            entry->second.reset(mix->loadWav(pathOf(name).c_str()));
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
    const Library& mix = *mixer->mix;
    const int voice = voiceFor(mix, sound);
    // A voice keeps the volume of its last sound, so it is set anew for each one, before playing
    // starts.
    mix.volume(voice, level(volume));
    mix.playChannel(voice, sound, 0);
}

void MixerAudio::playMusic(std::string_view name, float volume) {
    musicVolume = volume;
    // Asking for the music that already plays only changes its volume. Another name frees the old
    // track and sets the position back to 0.
    if (musicName != name) stopMusic();
    musicName = name;
    startMusic();
}

void MixerAudio::stopMusic() {
    musicName.clear();
    musicPosition = 0;
    if (mixer) mixer->music.reset();
}

// Muted music plays on at volume 0, so unmuting does not start it over.
void MixerAudio::setMusicMuted(bool muted) {
    isMusicMuted = muted;
    startMusic();
}

void MixerAudio::startMusic() {
    if (!mixer || musicName.empty()) return;
    const Library& mix = *mixer->mix;
    // The volume is set before the early return, so that a track already loaded takes a new level
    // or muting without a restart.
    mix.volumeMusic(isMusicMuted ? 0 : level(musicVolume));
    if (mixer->music) return;
    mixer->music.reset(mix.loadMus(pathOf(musicName).c_str()));
    if (!mixer->music || mix.fadeInMusicPos(mixer->music.get(), forEver, musicFadeMs, musicPosition) != 0) {
        log::error("The music \"{}\" cannot be played: {}", musicName, SDL_GetError());
    }
}

void MixerAudio::setOpen(bool open) {
    // After a failed opening there is no mixer, so a later setOpen(true) tries the device again.
    if (open == (mixer != nullptr)) return;
    if (!open) {
        // The position must be read while the track exists. SDL_mixer gives -1 where it cannot
        // tell, which becomes 0, the beginning.
        if (mixer->music) musicPosition = std::max(0.0, mixer->mix->getMusicPosition(mixer->music.get()));
        return mixer.reset();
    }
    mixer = std::make_unique<Mixer>();
    if (!mixer->mix) {
        const OpenDevice& device = mixer->device;
        // If audio started but the table is null, the library is at fault and SDL knows nothing of
        // it; otherwise SDL holds the reason.
        log::warn("Playing without sound: {}", device.audio && !device.mix ? Library::why() : SDL_GetError());
        return mixer.reset();
    }
    // SDL_mixer opens with 8 channels, fewer than the voices that voiceFor goes through.
    mixer->mix->allocateChannels(voices);
    startMusic();
}

}  // namespace solvary
