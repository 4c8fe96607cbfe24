#pragma once

#include <string>

#include "platform/Audio.h"

namespace solvary {

/// Reports sounds instead of playing them.
class VirtualAudio : public Audio {
public:
    void play(std::string_view name, float volume) override;
    void playMusic(std::string_view name, float volume) override;
    void stopMusic() override { music.clear(); }
    void setMusicMuted(bool muted) override { isMusicMuted = muted; }

    /// What is playing; empty for silence.
    std::string music;
    bool isMusicMuted = false;
};

}  // namespace solvary
