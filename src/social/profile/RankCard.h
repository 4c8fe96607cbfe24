#pragma once

#include "foundation/widgets/DotsLoaderController.h"
#include "platform/engine/Label.h"

namespace solvary {

/// The player's rank on one leaderboard.
class RankCard : public Node {
public:
    RankCard(Vec2 size, int type, std::string caption, Vec2 iconSize);

    Image& icon() { return *icon_; }
    /// From the leaderboards' cache while that applies, else from the cloud. Until a rank comes, and when none does,
    /// the text is empty and the loader turns.
    void load();
    /// An empty text and a running loader: no rank is counted for another player.
    void loadOthers();
    /// Stops the loader, and drops an answer that is still to come.
    void close();

private:
    void show(const std::string& rank);

    const int type;
    Image* icon_;
    Label* rankText;
    DotsLoaderController* rankLoader;
    Owner request;
};

}  // namespace solvary
