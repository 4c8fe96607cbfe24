#pragma once

#include "foundation/records/MilestoneDef.h"
#include "platform/Owner.h"

namespace solvary {

class GameUIManager;
struct Cascade;

/// The screens that mark the player's progress: a new best block, the offer to double the second best, and a raised
/// window.
///
/// From a milestone's celebration to the close of its screen the merge cycle is held. A piece dropped meanwhile
/// merges afterwards, so no second outcome can come between a milestone and its reward.
class MilestoneFlow : private Owner {
public:
    explicit MilestoneFlow(GameUIManager& ui) : ui(ui) {}

    /// The milestone screen is about to open, and no other may.
    bool isCelebrating() const { return celebrating; }

    void OnMilestoneAchieved(bool showInterstitialOnPop, int currentExp, const Cascade& cascade);
    void onSecondLastExpAchieved(int currentExp, const Cascade& cascade);
    void OnExpWindowUpdate(int eliminatedBlockExp, int newBlockExp, bool showInterstitialOnPop);

    /// The close of the small milestone dialog, for the record that was offered last.
    void onMiniMilestonePop(bool isBlockDouble);

private:
    void showMilestoneScreen(int exp, bool doShowInter);
    void onNextGoalScreenPop(bool isMultiplierUsed);
    void onSecondLastExpDuPop(int cost, bool isBlockDouble);
    void resumeAfterOffer(bool isBlockDouble);
    void onExpWindowPop();

    GameUIManager& ui;
    /// The record of the latest offer.
    MilestoneDef milestoneObj;
    bool celebrating = false;
};

}  // namespace solvary
