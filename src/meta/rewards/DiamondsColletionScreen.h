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

    Node* mainGlow = nullptr;
    Node* mainCoin = nullptr;
    std::vector<Node*> coinList;
    CountUp counter;
};

}  // namespace solvary
