#include "meta/rewards/DailyRewardTile.h"

#include <algorithm>

#include "foundation/kit/Kit.h"

namespace solvary {

DailyRewardTile::DailyRewardTile(Vec2 size, const DailyReward& reward, State state) {
    using namespace kit;
    constexpr int firstDayOfPiles = 4;
    constexpr Vec2 prizeAt{0, 6};

    setSize(size);
    Node& face = state == State::Claimed
                     ? well(*this, {}, size)
                     : card(*this, {}, size, state == State::Current ? palette::orange : palette::card);
    if (state == State::Current) halo(face, std::min(size.x, size.y), prizeAt, Color::white());
    label(face, "DAY " + std::to_string(reward.itemOrder), type::heading.sized(42)).pin(anchor::top, {0, -44});
    const bool isPile = reward.itemOrder >= firstDayOfPiles;
    Image& prize = icon(face, isPile ? "icons/diamonds" : "icons/diamond", isPile ? 150 : 120, prizeAt);

    if (state == State::Claimed) {
        prize.setAlpha(0.4f);
        Image& tick = icon(face, "ui/circle", 76);
        tick.setColor(palette::green);
        tick.pin(anchor::bottom, {0, 58});
        icon(tick, "icons/check", 50);
        return;
    }
    label(face, std::to_string(reward.itemQty), type::heading).pin(anchor::bottom, {0, 54});
    if (state == State::Current) pulse(prize, 1.12f);
}

}  // namespace solvary
