#pragma once

#include "meta/rewards/CountUp.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

/// Six diamonds fly on two curves from something on screen to a counter. It closes when the last has arrived.
class DiamondsAnimScreen : public ScreenOf<DiamondsAnimScreenData> {
protected:
    void build() override { setTouch(Touch::Block); }
    void onOpen() override;
    void onClose() override { destroyChildren(); }

private:
    void startAnim(const Rect& source, const Rect& destination);
    void onFinalPosReached(int index);
    /// Fills the two point lists with the first `totalPoints` / 2 points of the parabola y = x * x, x being
    /// (org.x + k) / div, and its mirror image. Nothing calls it; a control may.
    void setPoints(Vec2 org, int totalPoints, float div);

    std::vector<Node*> diamondList;
    std::vector<Vec2> pointsPositive;
    std::vector<Vec2> pointsNegative;
    CountUp counter;
};

}  // namespace solvary
