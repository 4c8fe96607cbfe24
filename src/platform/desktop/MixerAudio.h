#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"

namespace solvary {

/// Plays through the system's audio device; where there is none, the game plays on in silence.
class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void play(std::string_view name, float volume) override;
    void playMusic(std::string_view name, float volume) override;
    void stopMusic() override;
    void setMusicMuted(bool muted) override;

    /// It starts closed. Opening takes a while and an open device keeps a thread busy, so it is open only while the
    /// game is in sight. Sounds played while it is closed are dropped; the music waits where it was.
    void setOpen(bool open);

private:
    struct Mixer;
    void startMusic();

    std::unique_ptr<Mixer> mixer;
    std::string musicName;
    float musicVolume = 0;
    bool isMusicMuted = false;
    double musicPosition = 0;
};

}  // namespace solvary
