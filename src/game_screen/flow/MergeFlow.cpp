/*
 * Decides what follows an ordinary merge: the prompt queue is asked first, then an ad break is
 * considered, and praise for a combo comes last. Quest progress and the save counters are updated
 * after that. The ad break runs through a short delay, its own screen and, from that screen's
 * callback, the interstitial.
 */
#include "game_screen/flow/MergeFlow.h"

#include "board/GameCore.h"
#include "foundation/records/DailyQuestData.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/GameUIManager.h"
#include "game_screen/effects/GoodJobAnim.h"
#include "game_screen/hud/DiamondRewardAnim.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Quests.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {
namespace {

constexpr int completionsPerLocalSave = 51;
constexpr int completionsPerServerSave = 201;
constexpr float adBreakDelay = 0.5f;
constexpr Vec2 praiseOffset{0, 0.6f * worldUnit};

}  // namespace

// Local saves fall on completions 51, 102 and 153, the first server save on 201. When both are due
// at once the local one returns first; the server counter stays at its limit and wins on the next
// completion.
SaveCadence::Save SaveCadence::countCompletion() {
    ++profileUpdateServerCounter;
    if (++profileUpdateLocalCounter >= completionsPerLocalSave) {
        profileUpdateLocalCounter = 0;
        return Save::Local;
    }
    if (profileUpdateServerCounter < completionsPerServerSave) return Save::None;
    profileUpdateServerCounter = 0;
    return Save::OnServer;
}

void MergeFlow::OnMergeCompletion(const Cascade& cascade) {
    CheckAndShowDialogsAndAnimation(cascade);
    Quests::instance().updateDailyQuestData(DailyQuestTypes::Merge, cascade.mergeCount);
    checkDoSaveGameAndProfile();
}

void MergeFlow::checkDoSaveGameAndProfile() {
    const auto save = cadence.countCompletion();
    if (save != SaveCadence::Save::None) ui.savePlayerProgress(save == SaveCadence::Save::OnServer);
}

void MergeFlow::CheckAndShowDialogsAndAnimation(const Cascade& cascade) {
    // Asked on every call, even when an ad break is due, because the queue counts merges here.
    const bool prompted = ui.popups.onMergeCheckAndShowPopup(cascade.mergeCount);
    if (!prompted && ui.clock.doShowAdbreak && cascade.mergeCount >= globals().adBreakMinMergeCount) {
        return takeAdBreak();
    }
    // A combo of 2 is praised whatever the configured minimum; a minimum of 1 or less extends the
    // praise to smaller combos.
    if (cascade.comboCount > 1 || cascade.comboCount >= uiGlobals().minComboCountForAnim) {
        ui.goodJobAnim.playTextAnim(ui.core.getGameboardPositon() + praiseOffset, cascade.comboCount,
                                    cascade.lastBlockRect);
    }
}

void MergeFlow::takeAdBreak() {
    // Restarted before the permission is checked, so a refusal also costs a full wait instead of
    // being retried on the next merge.
    ui.clock.restartAdBreakWait();
    // The permission may be some seconds old.
    if (!Adverts::instance().doShowIntersialForGame(AdPlacements::OnAdBreak)) return;
    ui.savePlayerProgress(false);
    tween::after(*this, adBreakDelay, [this] { showAdBreakScreen(); });
}

void MergeFlow::showAdBreakScreen() {
    screens().pushScreen(ScreenType::AdBreakScreen,
                         AdBreakScreenData{
                             .showInterstial = guarded([this] { showIntersialInGamePlay(); }),
                             .onPop = guarded([this] { ui.diamondReward.showAdbreakRewardAnim(); }),
                         });
}

void MergeFlow::showIntersialInGamePlay() {
    // The wait begins again here, since the player may have spent time on the ad break screen.
    ui.clock.restartAdBreakWait();
    Adverts::instance().showInterstitial(AdPlacements::OnAdBreak);
}

}  // namespace solvary
