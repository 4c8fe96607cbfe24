#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

/// Every sound and haptic of the game, each played only while its setting is on.
class SoundController : public Singleton<SoundController>, private Owner {
public:
    SoundController();

    void playClickEffects();
    void playPowerupClickSfx();

    void playBlockTapSfx();
    void playBlockBackToDockSfx();
    void playBlockPlaceSfx();
    /// Takes the merge sounds in turn.
    void playBlockMergeSfx();
    void playMergeTextSfx();
    /// A sound that an effect names for itself, such as one of "combo_word_0" to "combo_word_4".
    void playEffect(std::string_view name);
    void playBlockEliminationSfx();
    void playTileUnlockedSfx();
    void playBoardFillAlertSfx();

    void playBombSfx();
    void playSmashSfx();
    void playBlock2xSfx();
    void playDoubleupAnimSfx();

    void playGameOpenSfx();
    void playConfettiSfx();
    void playNewBlockOpenSfx();
    void playNewBlockAddedSfx();
    void playBlockEliminatedSfx();
    void playOMMSfx();
    void playAdBreakSfx();
    void playGameOverSfx();

    void playOfferSfx();
    void playDiamondCollectSfx();
    /// The pulse that goes with a notable event.
    void playEventHaptic();

    /// Plays the music from its beginning, or stops it, as the setting says.
    void setupMusic();
    void playMusic();
    void stopMusic();

    /// Adverts mute the music; the settings are read again shortly after one closes.
    void onAdClosed();

    /// The effects that a developer has turned down in this run, by the preference that keeps their volume.
    std::map<std::string, float> effectVolumes;

private:
    int mergeClipIndex = 0;
};

inline SoundController& sounds() {
    return SoundController::instance();
}

}  // namespace solvary
