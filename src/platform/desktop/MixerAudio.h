#pragma once

#include <memory>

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

    /// Holds all sound where it is while the application is paused.
    void setPaused(bool paused);

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer;
};

}  // namespace solvary
