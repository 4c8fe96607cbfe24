/*
 * Builds one tile in its constructor from a face, a day label and a prize, and lets the state pick
 * the rest: a claimed day sits in a well with a tick, the others show their quantity, and the
 * current one also glows and twinkles.
 */
#include "meta/rewards/DailyRewardTile.h"

#include <algorithm>

#include "foundation/kit/Kit.h"
#include "foundation/widgets/SpriteAnimController.h"

namespace solvary {

namespace {

void addTwinkle(Node& prize) {
    // The first picture is blank, for the pauses.
    auto& twinkle = prize.add<SpriteAnimController>(
        std::vector<Sprite>{"fx/twinkle_0", "fx/twinkle_1", "fx/twinkle_2", "fx/twinkle_3", "fx/twinkle_4",
                            "fx/twinkle_5", "fx/twinkle_6", "fx/twinkle_7", "fx/twinkle_0"});
    twinkle.setSize(prize.size() * 1.3f);
    twinkle.frameTime = 0.07f;
    // Nine pictures at 0.07 seconds make a run of 0.63, followed by a rest of 0.6.
    twinkle.startUpDelay = twinkle.repeatDelay = 0.6f;
    twinkle.startAnim();
}

}  // namespace

DailyRewardTile::DailyRewardTile(Vec2 size, const DailyReward& reward, State state) {
    using namespace kit;
    constexpr int firstDayOfPiles = 4;
    constexpr Vec2 prizeAt{0, 6};

    setSize(size);
    Node& face = state == State::Claimed
                     ? well(*this, {}, size)
                     : card(*this, {}, size, state == State::Current ? palette::orange : palette::card);
    // Measured by the shorter side, so a tile of 378 by 290 gets a halo of 290.
    if (state == State::Current) halo(face, std::min(size.x, size.y), prizeAt, Color::white());
    label(face, "DAY " + std::to_string(reward.itemOrder), type::heading.sized(42)).pin(anchor::top, {0, -44});
    const bool isPile = reward.itemOrder >= firstDayOfPiles;
    Image& prize = icon(face, isPile ? "icons/diamonds" : "icons/diamond", isPile ? 150 : 120, prizeAt);

    // The tick takes the quantity's place at the bottom, so a claimed tile returns before the
    // quantity and the twinkle are added.
    if (state == State::Claimed) {
        prize.setAlpha(0.4f);
        Image& tick = icon(face, "ui/circle", 76);
        tick.setColor(palette::green);
        tick.pin(anchor::bottom, {0, 58});
        icon(tick, "icons/check", 50);
        return;
    }
    label(face, std::to_string(reward.itemQty), type::heading).pin(anchor::bottom, {0, 54});
    if (state == State::Current) addTwinkle(prize);
}

}  // namespace solvary
