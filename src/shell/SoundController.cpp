/*
 * Turns game moments into sounds, haptics and music. The effect methods go through two local
 * helpers, play and vibrate, which read the player's settings at the moment of the call, so a
 * changed setting needs no further step there. Music keeps running by itself and therefore has to
 * be restarted through setupMusic, which the constructor ties to the settings event. A closed
 * advert leads to a delayed reload of the settings through SchedulerManager, which must exist by
 * then.
 */
#include "shell/SoundController.h"

#include <string>

#include "foundation/events/EventBusManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/Utillites.h"
#include "platform/Audio.h"
#include "platform/engine/Tween.h"
#include "shell/SchedulerManager.h"

namespace solvary {
namespace {

// Must match the clips named merge_0 to merge_7.
constexpr int mergeClipCount = 8;
constexpr float musicVolume = 0.5f;
constexpr float boardFillAlertDelay = 0.6f;
constexpr double settingsReloadDelay = 2;

void play(std::string_view name, const std::string& volumeKey = {}) {
    if (!globals().gameSettings.sounds) return;
    const auto& volumes = sounds().effectVolumes;
    // A key with an entry in effectVolumes scales the common volume, so 0.5 plays at half of
    // SfxVolume. Without an entry the factor is 1.
    Audio::instance().play(name, Constants::SfxVolume * (volumes.contains(volumeKey) ? volumes.at(volumeKey) : 1));
}

void vibrate(HapticKind kind) {
    if (globals().gameSettings.vibrate) device().vibrate(kind);
}

}  // namespace

SoundController::SoundController() {
    EventBusManager::subscribe(EvtType::MusicSettingChange, *this, [this] { setupMusic(); });
    EventBusManager::subscribe(EvtType::OnInterstitialClosed, *this, [this] { onAdClosed(); });
    EventBusManager::subscribe(EvtType::OnRvClosed, *this, [this] { onAdClosed(); });
    setupMusic();
}

void SoundController::playClickEffects() {
    play("click", UIGlobals::dev_clickKey);
    vibrate(HapticKind::LightImpact);
}

void SoundController::playPowerupClickSfx() {
    play("powerup_click");
}

void SoundController::playBlockTapSfx() {
    play("block_tap");
}

void SoundController::playBlockBackToDockSfx() {
    play("block_back_to_dock");
}

void SoundController::playBlockPlaceSfx() {
    play("block_place", UIGlobals::dev_placedKey);
}

void SoundController::playBlockMergeSfx() {
    // play makes the same check, but returning here also keeps the index still, so silent merges
    // do not use up a turn.
    if (!globals().gameSettings.sounds) return;
    play("merge_" + std::to_string(mergeClipIndex), UIGlobals::dev_mergKey);
    // Wraps after the last clip: from 7 the index goes back to 0.
    mergeClipIndex = (mergeClipIndex + 1) % mergeClipCount;
}

void SoundController::playMergeTextSfx() {
    play("merge_text");
}

void SoundController::playEffect(std::string_view name) {
    play(name);
}

void SoundController::playBlockEliminationSfx() {
    play("block_elimination");
}

void SoundController::playTileUnlockedSfx() {
    play("tile_unlock");
}

void SoundController::playBoardFillAlertSfx() {
    // The haptic fires at once and the sound follows 0.6 seconds later. The sound setting is read
    // when the delay ends, so switching sounds off in between silences it.
    tween::after(*this, boardFillAlertDelay, [] { play("board_fill_alert"); });
    vibrate(uiGlobals().hapticType);
}

void SoundController::playBombSfx() {
    play("bomb");
}

void SoundController::playSmashSfx() {
    play("smash");
}

void SoundController::playBlock2xSfx() {
    play("block_2x");
}

void SoundController::playDoubleupAnimSfx() {
    play("double_up");
}

void SoundController::playGameOpenSfx() {
    play("game_open", UIGlobals::dev_openKey);
}

void SoundController::playConfettiSfx() {
    play("confetti");
}

void SoundController::playNewBlockOpenSfx() {
    play("new_block_open");
    vibrate(uiGlobals().hapticType);
}

void SoundController::playNewBlockAddedSfx() {
    play("block_added");
    vibrate(uiGlobals().hapticType);
}

void SoundController::playBlockEliminatedSfx() {
    play("block_eliminated");
    vibrate(uiGlobals().hapticType);
}

void SoundController::playOMMSfx() {
    play("out_of_moves");
}

void SoundController::playAdBreakSfx() {
    play("ad_break");
}

void SoundController::playGameOverSfx() {
    play("game_over", UIGlobals::dev_overKey);
}

void SoundController::playOfferSfx() {
    play("offer");
    playEventHaptic();
}

void SoundController::playDiamondCollectSfx() {
    play("diamond_collect");
}

void SoundController::playEventHaptic() {
    vibrate(uiGlobals().hapticType);
}

// The stop runs regardless of the setting, as playMusic does nothing while music is off and could
// not end a running track.
void SoundController::setupMusic() {
    stopMusic();
    playMusic();
}

void SoundController::playMusic() {
    if (globals().gameSettings.music) Audio::instance().playMusic("music", musicVolume);
}

void SoundController::stopMusic() {
    Audio::instance().stopMusic();
}

void SoundController::onAdClosed() {
    // The fixed key makes a second advert replace the waiting reload: closings at 0 and 1 seconds
    // give one reload, due at 3. The scheduler looks once a second, so it may run slightly later
    // than due.
    SchedulerManager::instance().addNewEvent(Utillites::loadSettings, settingsReloadDelay, false, "loadSettings");
}

}  // namespace solvary
