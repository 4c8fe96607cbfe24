#pragma once

#include "foundation/widgets/DotsLoaderController.h"
#include "platform/engine/Label.h"

namespace solvary {

/// The player's rank on one leaderboard.
class RankCard : public Node {
public:
    RankCard(Vec2 size, int type, std::string caption, Vec2 iconSize);

    Image& icon() { return *icon_; }
    /// From the leaderboards' cache while that applies, else from the cloud.
    void load();
    /// An empty text and a running loader: no rank is counted for another player.
    void loadOthers();
    /// Shows no rank, and drops an answer that is still to come.
    void clear();

private:
    void show(const std::string& rank);

    const int type;
    Image* icon_;
    Label* rankText;
    DotsLoaderController* rankLoader;
    Owner request;
};

}  // namespace solvary
