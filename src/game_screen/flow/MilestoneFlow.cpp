/*
 * Runs the screens for a new best block, for doubling the second best and for a moved block
 * window, then hands control back to the board's progression. A milestone goes through a timed
 * celebration, its screen and the payment, with the merge cycle held from start to end. The offers
 * share milestoneObj, which is filled when an offer begins and read when its screen closes. A
 * block without a due offer is treated like an ordinary merge.
 */
#include "game_screen/flow/MilestoneFlow.h"

#include "board/GameCore.h"
#include "foundation/records/DailyQuestData.h"
#include "foundation/state/Globals.h"
#include "game_screen/GameUIManager.h"
#include "game_screen/effects/NewBlockCelebration.h"
#include "game_screen/hud/ScoreDisplay.h"
#include "shell/Economy.h"
#include "shell/SoundController.h"
#include "shell/ports/Quests.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/GameScreenData.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {
namespace {

constexpr float celebrationSeconds = 1;
/// Doubling a higher block would make infinity, which has to be earned.
constexpr int highestDoubleUpExp = 998;

}  // namespace

void MilestoneFlow::OnMilestoneAchieved(bool showInterstitialOnPop, int currentExp, const Cascade& cascade) {
    // Counted here because CheckAndShowDialogsAndAnimation, used as the fallback below, does not
    // update quests.
    Quests::instance().updateDailyQuestData(DailyQuestTypes::Merge, cascade.mergeCount);
    const auto record = Economy::instance().getMileStoneDef(currentExp);
    // A missing record and one already offered both end here, before anything is held.
    if (!record || record->offers != 0) return ui.merges.CheckAndShowDialogsAndAnimation(cascade);

    milestoneObj = *record;
    // Navigation refuses taps while this is set, so no button can open a screen during the
    // one-second celebration.
    celebrating = true;
    ui.core.cycle.hold();
    ui.bottomStripBtnClickConfig();
    Quests::instance().updateDailyQuestData(DailyQuestTypes::Block, currentExp);
    ui.newBlockCelebration.play(cascade.lastBlockRect.worldPosition());
    sounds().playConfettiSfx();
    // The lambda takes copies of the number and the flag. The cascade must not be used in it, as
    // its references may no longer be valid when the delay ends.
    tween::after(*this, celebrationSeconds, [=, this] { showMilestoneScreen(currentExp, showInterstitialOnPop); });
}

void MilestoneFlow::showMilestoneScreen(int exp, bool doShowInter) {
    constexpr auto type = ScreenType::NewMileStoneAchievedScreen;
    // Cleared before the push, so the buttons work again even if the screen is refused.
    celebrating = false;
    // A developer may have it open with sample data, which would keep this record out.
    screens().popScreen(type);
    screens().pushScreen(type, NewMileStoneAchievedScreenData{
                                   .newBlockExp = exp,
                                   .milestoneObj = milestoneObj,
                                   .onPop = guarded([this](bool multiplied) { onNextGoalScreenPop(multiplied); }),
                                   .doShowInter = doShowInter,
                               });
    // A locked stack refuses the screen. The player is paid all the same, and the game goes on.
    if (!screens().isOpen(type)) onNextGoalScreenPop(false);
}

void MilestoneFlow::onNextGoalScreenPop(bool isMultiplierUsed) {
    // Every milestone must end here exactly once, by the screen's close or by its refusal, because
    // this is where the hold from OnMilestoneAchieved is released.
    ui.hud.score.resetDigits();
    // Uses the copy taken when the milestone began, so the reward belongs to the block that was
    // celebrated.
    Economy::instance().MileStoneOffered(milestoneObj, isMultiplierUsed);
    // As in the stored row: a record that has had no offer would pay its reward again.
    ++milestoneObj.offers;
    ui.core.progression.onMilestoneDialogPop(false);
    ui.onScreenPop();
    // The cycle's end waited for the hold; pieces dropped meanwhile merge now.
    ui.core.cycle.release();
    // Merging starts only after the payment and the progression update, so a new outcome cannot
    // overwrite milestoneObj too early.
    ui.core.cycle.EvaluateAndMerge();
}

void MilestoneFlow::onSecondLastExpAchieved(int currentExp, const Cascade& cascade) {
    auto& economy = Economy::instance();
    auto record = economy.getSecondLastMAXExpDUDef(currentExp);
    // The null test has to come first, as the next one dereferences the record. Exp 998 may still
    // be doubled; 999 goes on as an ordinary merge.
    if (!record || !economy.doShowSecondLastMAXExpDUOffer(*record) || currentExp > highestDoubleUpExp) {
        return ui.merges.CheckAndShowDialogsAndAnimation(cascade);
    }
    milestoneObj = *record;
    ui.savePlayerProgress(false);
    // Interstitials stay blocked while the offer is open; onSecondLastExpDuPop lifts the block.
    globals().blockInterstitialAds = true;
    screens().pushScreen(ScreenType::DoubleUpScreen,
                         DoubleUpScreenData{
                             .blockExp = currentExp,
                             .milestoneObj = milestoneObj,
                             .onPop = guarded([this](int cost, bool doubled) { onSecondLastExpDuPop(cost, doubled); }),
                         });
}

void MilestoneFlow::onSecondLastExpDuPop(int cost, bool isBlockDouble) {
    globals().blockInterstitialAds = false;
    Economy::instance().SecondLastMAXExpDUAvailed(cost, isBlockDouble);
    resumeAfterOffer(isBlockDouble);
}

// Settles whatever milestoneObj holds, so the record must have been set by an earlier offer.
void MilestoneFlow::onMiniMilestonePop(bool isBlockDouble) {
    globals().blockInterstitialAds = false;
    Economy::instance().MileStoneOffered(milestoneObj, isBlockDouble);
    resumeAfterOffer(isBlockDouble);
}

// Called after Economy has settled the offer, so the coin display is refreshed from the final
// state. The merge cycle is not released here, since these offers do not hold it.
void MilestoneFlow::resumeAfterOffer(bool isBlockDouble) {
    ui.core.progression.onMilestoneDialogPop(isBlockDouble);
    ui.updateUserCoins();
}

void MilestoneFlow::OnExpWindowUpdate(int eliminatedBlockExp, int newBlockExp, bool showInterstitialOnPop) {
    screens().pushScreen(ScreenType::NewBlockUnlockScreen, NewBlockUnlockScreenData{
                                                               .eliminatedBlockExp = eliminatedBlockExp,
                                                               .addedBockExp = newBlockExp,
                                                               .onPop = guarded([this] { onExpWindowPop(); }),
                                                               .doShowInterstial = showInterstitialOnPop,
                                                           });
}

void MilestoneFlow::onExpWindowPop() {
    ui.core.progression.onWinExpWinPop();
}

}  // namespace solvary
