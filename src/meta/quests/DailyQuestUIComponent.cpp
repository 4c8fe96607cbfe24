/*
 * Lays out one quest row in three parts: the picture on the left, title and progress in the
 * middle, and the reward on the right. Everything is built once in the constructor from the quest
 * passed in, so a changed quest needs a new row.
 */
#include "meta/quests/DailyQuestUIComponent.h"

#include "foundation/kit/Kit.h"
#include "foundation/widgets/BlockDummy.h"

namespace solvary {
namespace {

using namespace kit;

// The middle part spans -260 to 210, between the picture frame, which ends at -286, and the claim
// button, which starts at 242.
constexpr float middleX = -25;
constexpr float middleWidth = 470;

Sprite getSprite(int type) {
    switch (type) {
        case DailyQuestTypes::Merge: return "icons/merge";
        case DailyQuestTypes::hammer: return "icons/hammer";
        case DailyQuestTypes::Swap: return "icons/swap";
        case DailyQuestTypes::Reshuffle: return "icons/restart";
        case DailyQuestTypes::Video: return "icons/video_badge";
        case DailyQuestTypes::powerups: return "icons/bomb";
        // Serves the All quest. A Block quest does not get here, as `addPicture` draws the block
        // itself.
        default: return "icons/trophy";
    }
}

}  // namespace

DailyQuestUIComponent::DailyQuestUIComponent(const DailyQuestData& quest, bool isClaimable, Handler onClaim) {
    setSize(rowSize);
    card(*this, {}, rowSize, quest.type == DailyQuestTypes::All ? palette::violet : palette::card);
    label(*this, quest.title, type::heading.sized(50).plain().aligned(TextAnchor::MiddleLeft), {middleX, 48},
          {middleWidth, 70});
    addPicture(quest);
    addProgress(quest);
    addReward(quest, isClaimable, std::move(onClaim));
}

void DailyQuestUIComponent::addPicture(const DailyQuestData& quest) {
    constexpr float side = 140;
    Node& frame = well(*this, {-378, 4}, {184, 184});
    if (quest.type == DailyQuestTypes::Block) {
        frame.add<BlockDummy>(side, quest.target);
    } else {
        icon(frame, getSprite(quest.type), side);
    }
}

void DailyQuestUIComponent::addProgress(const DailyQuestData& quest) {
    // A block is made or it is not.
    const bool isBlock = quest.type == DailyQuestTypes::Block;
    // The comparison gives 1 or 0, so a Block quest at 14 of 14 reads 1/1 and one at 12 of 14
    // reads 0/1.
    const int progress = isBlock ? quest.progress == quest.target : quest.progress;
    const int target = isBlock ? 1 : quest.target;

    auto& bar = add<ProgressBar>(Vec2{middleWidth, 60}, palette::green);
    bar.setPosition({middleX, -40});
    // Reaching the target gives a full bar without dividing, which also covers a target of zero
    // with zero progress. Otherwise the casts keep the fraction: 300 of 800 gives 0.375, where
    // whole numbers would give 0.
    bar.setProgress(progress >= target ? 1 : static_cast<float>(progress) / static_cast<float>(target));
    label(bar, fmt::format("{}/{}", progress, target), type::heading.sized(40).outlined(palette::ink));
}

void DailyQuestUIComponent::addReward(const DailyQuestData& quest, bool isClaimable, Handler onClaim) {
    Stack& right = column(*this, space::xs);
    right.setPosition({356, 4});
    if (quest.status == DailyQuestStatus::Collected) {
        Image& tick = icon(right, "ui/circle", 120);
        tick.setColor(palette::green);
        icon(tick, "icons/check", 78);
        // A collected quest ends here, with neither reward nor button, even if `isClaimable` is
        // set.
        return;
    }

    Stack& prize = row(right, space::xs);
    icon(prize, "icons/diamond", 72);
    label(prize, std::to_string(quest.reward), type::heading, {}, {110, 72});
    // The handler is handed on only with a button; otherwise it is dropped with the parameter.
    if (isClaimable) button(right, "CLAIM", std::move(onClaim), palette::green, {228, 108});
}

}  // namespace solvary
