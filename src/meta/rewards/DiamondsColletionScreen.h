#pragma once

#include "meta/rewards/CountUp.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

/// Diamonds burst out of the middle of the screen and fly into a counter. It closes by itself after about a second.
class DiamondsColletionScreen : public ScreenOf<DiamondsColletionScreenData> {
protected:
    void build() override { setTouch(Touch::Block); }
    void onOpen() override;
    void onClose() override { destroyChildren(); }

private:
    void startAnim();
    void onCoinsAnimCompleted();
    void flyToCounter(Node& coin, float delay, float shrinkSeconds, float shrinkDelay);
    void endAnim();
    /// The first call remembers where the small coins stand; later ones show them there again. Nothing calls it; a
    /// control may.
    void initPos();

    Node* mainGlow = nullptr;
    Node* mainCoin = nullptr;
    std::vector<Node*> coinList;
    std::vector<Node*> starsList;
    std::vector<Vec2> coinsOrgPosList;
    CountUp counter;
};

}  // namespace solvary
