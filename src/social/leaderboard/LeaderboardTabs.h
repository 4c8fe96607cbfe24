#pragma once

#include <vector>

#include "foundation/kit/Kit.h"

namespace solvary {

/// A strip of tabs, one for each kind of leaderboard that is offered. The selected one cannot be pressed.
class LeaderboardTabs : public kit::Stack {
public:
    LeaderboardTabs() : Stack(Axis::Across, kit::space::xs) {}

    void addTab(int type, Handler handler);
    void setCaption(int type, const std::string& text, const Sprite& icon, Vec2 iconSize = {64, 64});
    void updateButtonColors(int type);

private:
    struct Tab {
        int type;
        Button* button;
        Image* face;
        Image* icon;
        Label* caption;
    };

    std::vector<Tab> tabs;
};

}  // namespace solvary
