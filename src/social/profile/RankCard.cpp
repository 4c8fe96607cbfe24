/*
 * Lays out one rank on a card that shows either a turning loader with empty text or a rank with
 * the loader hidden. Both loading methods first drop the fetch in flight, so a late answer cannot
 * overwrite what the card has since been told to show.
 */
#include "social/profile/RankCard.h"

#include "foundation/kit/Kit.h"
#include "social/leaderboard/LeaderboardCache.h"
#include "social/leaderboard/LeaderboardFetch.h"

namespace solvary {

RankCard::RankCard(Vec2 size, int type, std::string caption, Vec2 iconSize) : type(type) {
    constexpr Vec2 valuePosition{56, -24};
    setSize(size);
    kit::card(*this, {}, size);
    // The x counts from the card's middle: on a card 600 wide the icon sits at 90 - 300 = -210.
    icon_ = &kit::image(*this, {}, {90 - size.x / 2, 4}, iconSize);
    kit::label(*this, std::move(caption), kit::type::caption, {valuePosition.x, 44});
    rankText = &kit::label(*this, "", kit::type::title, valuePosition, {size.x - 200, 90});
    rankLoader = &add<DotsLoaderController>();
    rankLoader->setPosition(valuePosition);
}

void RankCard::load() {
    request.dropPending();
    // While the cache applies but holds no own row, the fetch below still runs.
    const auto cached = leaderboards::isOfflineLBApplied() ? leaderboards::getSavedOwnRow(type) : std::nullopt;
    if (cached) return show(std::to_string(cached->rank));

    rankText->setText("");
    rankLoader->showLoader();
    // Without a rank the loader keeps turning.
    leaderboards::FetchOwnRank(type, request.guarded([this](int, const std::optional<LeaderBoard>& row) {
        if (row) show(std::to_string(row->rank));
    }));
}

void RankCard::loadOthers() {
    // Only the player's own ranks are counted: another player's keep loading while their profile is shown.
    request.dropPending();
    rankText->setText("");
    rankLoader->showLoader();
}

void RankCard::close() {
    request.dropPending();
    rankLoader->hideLoader();
}

void RankCard::show(const std::string& rank) {
    rankLoader->hideLoader();
    rankText->setText(rank);
}

}  // namespace solvary
