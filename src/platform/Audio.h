#pragma once

#include <string_view>

#include "platform/Singleton.h"

namespace solvary {

/// Plays assets/sounds/NAME.wav. Volumes run from 0 to 1.
class Audio : public Singleton<Audio> {
public:
    virtual ~Audio() = default;

    virtual void play(std::string_view name, float volume) = 0;
    /// Loops until stopped; starting the music that already plays only sets its volume.
    virtual void playMusic(std::string_view name, float volume) = 0;
    virtual void stopMusic() = 0;
    /// For the time that something else has the player's ear. It holds for music started meanwhile too.
    virtual void setMusicMuted(bool muted) = 0;
};

}  // namespace solvary
